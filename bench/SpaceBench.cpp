// One physics step of a level-sized space: 400 boxes, 50 posts and 50 rails,
// with one ball, or with a board of ten moving bodies, rolling under a board
// that keeps leaning a different way.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "marbolix/geom/AABox.h"
#include "marbolix/geom/Capsule.h"
#include "marbolix/geom/Circle.h"
#include "marbolix/physics/Body.h"
#include "marbolix/physics/DynamicBody.h"
#include "marbolix/physics/Space.h"
#include "marbolix/physics/SpaceListener.h"

// Counts every allocation, so the run can show that a step makes none. The
// replacements pair malloc with free, which the compiler cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<std::uint64_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace lumenfell::marbolix;
using lumenfell::render::Tuple2;

// Posts let balls through now and then, as pickups do; everything else is solid.
class LevelListener : public SpaceListener {
public:
    bool hit(DynamicBody&, Body& other, float) override {
        ++contacts;
        return other.getShape().kind() == ShapeKind::Circle && (contacts & 7) == 0;
    }
    std::uint64_t contacts = 0;
};

class Level {
public:
    explicit Level(int movers) : space(listener) {
        // A 40 by 40 board: a lattice of short walls, posts and rails between them.
        std::uint32_t seed = 12345;
        const auto next = [&seed]() {
            seed = seed * 1664525U + 1013904223U;
            return static_cast<float>(seed >> 8) / static_cast<float>(1U << 24);
        };
        for (int i = 0; i < 20; ++i) {
            for (int j = 0; j < 20; ++j) {
                const float x = 2.0F * static_cast<float>(i);
                const float y = 2.0F * static_cast<float>(j);
                if ((i + j) % 2 == 0) {
                    addStatic(std::make_unique<AABox>(x, y, 1.4F, 0.3F));
                } else {
                    addStatic(std::make_unique<AABox>(x, y, 0.3F, 1.4F));
                }
            }
        }
        for (int k = 0; k < 50; ++k) {
            addStatic(std::make_unique<Circle>(40.0F * next(), 40.0F * next(), 0.25F));
        }
        for (int k = 0; k < 50; ++k) {
            const float x = 40.0F * next();
            const float y = 40.0F * next();
            addStatic(std::make_unique<Capsule>(Tuple2(x, y), Tuple2(x + 1.0F, y + 0.7F), 0.1F));
        }
        for (int m = 0; m < movers; ++m) {
            const float x = 1.0F + 4.0F * static_cast<float>(m % 5);
            const float y = 1.0F + 4.0F * static_cast<float>(m / 5);
            auto shape = std::make_unique<Circle>(x, y, 0.4F);
            balls.push_back(std::make_unique<DynamicBody>(*shape, 0.4F, 0.95F));
            shapes.push_back(std::move(shape));
            space.add(*balls.back());
        }
    }

    // A play step: lean the board, step the space, let the ball's own friction act.
    void step(int n) {
        const float a = 0.002F * static_cast<float>(n);
        space.setGravity(4.0F * std::cos(a), 4.0F * std::sin(a));
        space.update(5);
        for (auto& b : balls) {
            b->scaleVelocity(0.995F);
        }
    }

    LevelListener listener;
    Space space;
    std::vector<std::unique_ptr<Shape>> shapes;
    std::vector<std::unique_ptr<Body>> statics;
    std::vector<std::unique_ptr<DynamicBody>> balls;

private:
    void addStatic(std::unique_ptr<Shape> shape) {
        statics.push_back(std::make_unique<Body>(*shape));
        shapes.push_back(std::move(shape));
        space.add(*statics.back());
    }
};

void runSteps(benchmark::State& state, int movers) {
    Level level(movers);
    int n = 0;
    const std::uint64_t allocationsBefore = allocations.load();
    for (auto _ : state) {
        level.step(n++);
    }
    const std::uint64_t made = allocations.load() - allocationsBefore;
    state.counters["contacts_per_step"] =
        benchmark::Counter(static_cast<double>(level.listener.contacts) / static_cast<double>(n));
    state.counters["allocations_per_step"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(n));
}

void BM_SpaceStepOneBall(benchmark::State& state) {
    runSteps(state, 1);
}
BENCHMARK(BM_SpaceStepOneBall);

void BM_SpaceStepTenBodies(benchmark::State& state) {
    runSteps(state, 10);
}
BENCHMARK(BM_SpaceStepTenBodies);

}  // namespace
