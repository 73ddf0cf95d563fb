// One physics step of a level-sized space: 400 boxes, 50 posts and 50 rails,
// with one ball, or with a board of ten moving bodies, rolling under a board
// that keeps leaning a different way.
//
// Every iteration plays the same fixed run from a fresh level: kSteps steps with the
// board leaning along a set course, so the work per step does not depend on how many
// iterations the library chooses, and two runs of the benchmark compare. The level is
// built outside the timing.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "marbolix/geom/AABox.h"
#include "marbolix/geom/Capsule.h"
#include "marbolix/geom/Circle.h"
#include "marbolix/physics/Body.h"
#include "marbolix/physics/DynamicBody.h"
#include "marbolix/physics/Space.h"
#include "marbolix/physics/SpaceListener.h"
#include "support/CountingAllocator.h"

namespace {

using namespace lumenfell::marbolix;
using lumenfell::render::Tuple2;

constexpr int kSteps = 2000;  // ten seconds of play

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
    std::uint64_t steps = 0;
    std::uint64_t contacts = 0;
    std::uint64_t allocationsInSteps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<Level>(movers);
        state.ResumeTiming();
        const std::uint64_t before = benchsupport::allocations.load();
        for (int n = 0; n < kSteps; ++n) {
            level->step(n);
        }
        allocationsInSteps += benchsupport::allocations.load() - before;
        steps += kSteps;
        contacts += level->listener.contacts;
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
    const auto perStep = [&](std::uint64_t count) {
        return benchmark::Counter(static_cast<double>(count) / static_cast<double>(steps));
    };
    state.counters["time_per_step"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["contacts_per_step"] = perStep(contacts);
    state.counters["allocations_per_step"] = perStep(allocationsInSteps);
}

void BM_SpaceStepOneBall(benchmark::State& state) {
    runSteps(state, 1);
}
BENCHMARK(BM_SpaceStepOneBall)->Unit(benchmark::kMillisecond);

void BM_SpaceStepTenBodies(benchmark::State& state) {
    runSteps(state, 10);
}
BENCHMARK(BM_SpaceStepTenBodies)->Unit(benchmark::kMillisecond);

}  // namespace
