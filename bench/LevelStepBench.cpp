// One whole level step (the physics space, the colliders, every floor and item, the
// particle hub) on a 40 by 40 level, with the allocations of each step counted.
//
// Every iteration plays the same fixed run from a fresh copy of the level: the board
// leans along a set course for kSteps steps, so two runs of the benchmark do the same
// work and their figures compare. The copy is made outside the timing.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "marbolix/Configuration.h"
#include "marbolix/effect/GlobalEmitter.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/items/CubitItem.h"
#include "marbolix/items/Stud.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "support/CountingAllocator.h"

namespace {

using namespace lumenfell::marbolix;

constexpr int kStep = 5;
constexpr int kSteps = 2000;

// The board's lean at step i: a slow circle, so the ball keeps rolling about the
// level, meeting walls and floors of every kind.
void leanAt(int i, float& rx, float& ry) {
    const float a = static_cast<float>(i) * 0.004F;
    rx = 12.0F * std::sin(a);
    ry = 12.0F * std::cos(a * 1.3F);
}

// A 40 by 40 board of 2 by 2 slabs, every fifth one falling, fading or moving, with
// studs and cubits about it and the ball in the middle.
std::unique_ptr<Map> plainLevel() {
    auto level = std::make_unique<Map>(0, 0);
    int n = 0;
    for (int gx = 0; gx < 20; ++gx) {
        for (int gy = 0; gy < 20; ++gy, ++n) {
            std::optional<std::string> id;
            if (n % 23 == 5) {
                id = "fade," + std::to_string(400 + 100 * (n % 5));
            } else if (n % 29 == 7) {
                id = "left,0.5,wait,1,right,0.5,wait,1";
            }
            level->addFloor(std::make_unique<Floor>(id, gx * 2.0F, gy * 2.0F, 2.0F, 2.0F, 0.4F,
                                                    FloorStyle::marble(), id));
        }
    }
    for (int i = 0; i < 100; ++i) {
        const float x = 1.0F + static_cast<float>((i * 7) % 38);
        const float y = 1.0F + static_cast<float>((i * 13) % 38);
        if (std::fabs(x - 20.0F) < 3.0F && std::fabs(y - 20.0F) < 3.0F) {
            continue;
        }
        level->addItem(std::make_unique<Stud>(*level, x + 0.5F, y + 0.5F, std::nullopt));
    }
    for (int i = 0; i < 50; ++i) {
        level->addItem(std::make_unique<CubitItem>(*level, 2.5F + static_cast<float>((i * 11) % 35),
                                                   2.5F + static_cast<float>((i * 17) % 35)));
    }
    level->addItem(std::make_unique<Ball>(*level, 20.0F, 20.0F));
    level->setBounds(40.0F, 40.0F, 0.0F, 0.0F);
    return level;
}

void runLevel(benchmark::State& state, const std::function<std::unique_ptr<Map>()>& make) {
    Configuration::openAt(std::filesystem::temp_directory_path() / "marbolix-bench");
    Ball::initTypes();
    const std::unique_ptr<Map> levelTemplate = make();
    GlobalEmitter hub(nullptr);
    std::uint64_t allocationsInSteps = 0;
    std::uint64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Ball::seedRandom(7);
        hub.reset();
        std::unique_ptr<Map> level = levelTemplate->copy();
        level->create();
        state.ResumeTiming();
        const std::uint64_t before = benchsupport::allocations.load();
        for (int i = 0; i < kSteps; ++i) {
            float rx = 0.0F;
            float ry = 0.0F;
            leanAt(i, rx, ry);
            level->update(hub, kStep, rx, ry);
            hub.update(kStep);
        }
        allocationsInSteps += benchsupport::allocations.load() - before;
        steps += kSteps;
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
    state.counters["time_per_step"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_step"] =
        static_cast<double>(allocationsInSteps) / static_cast<double>(steps);
}

void BM_PlainLevelStep(benchmark::State& state) {
    runLevel(state, plainLevel);
}
BENCHMARK(BM_PlainLevelStep)->Unit(benchmark::kMillisecond);

}  // namespace
