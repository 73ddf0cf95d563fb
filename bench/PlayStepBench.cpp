// One whole play step of the play screen (InGameState::update through the headless play
// driver: the wall-clock timer and target beeps, the level's step with its physics, the
// input turned into the board's angles, and the particles) on a busy level: a 24 by 24
// board of 72 floor slabs with 15 raised steps and 16 slabs travelling over it (103
// floors, more than a level drawing lays out), walls round the edge
// and across, four powered balls rolling about under a board that keeps leaning another
// way, cubits and closed exits in the way, a pair of teleports and a pool of particles
// that stays full.
//
// Every run of kSteps steps starts from a fresh copy of the level with the same random
// seed and the same input, so every iteration does the same work and two runs compare.
// The copy and the click through the start banner are left out of the timing and out of
// the allocation count.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "marbolix/Configuration.h"
#include "marbolix/effect/GlobalEmitter.h"
#include "marbolix/floors/Block.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/items/CubitItem.h"
#include "marbolix/items/ExitItem.h"
#include "marbolix/items/Teleport.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "marbolix/play/InGameState.h"
#include "marbolix/play/PlayDriver.h"
#include "platform/Keyboard.h"
#include "support/CountingAllocator.h"

namespace {

using namespace lumenfell::marbolix;
using lumenfell::platform::Keyboard;

constexpr const char* kKey = "maps/level-9-9.svg";
// Steps from a fresh level; every one of them is timed.
constexpr int kSteps = 2000;
constexpr float kSide = 24.0F;

std::unique_ptr<Map> busyLevel() {
    auto level = std::make_unique<Map>(9, 9);
    level->setName("Busy");
    level->setTargetTime(60.0F);
    Map& map = *level;
    const auto floor = [&map](float x, float y, float w, float h, std::optional<std::string> id,
                              std::optional<std::string> data) {
        map.addFloor(std::make_unique<Floor>(std::move(id), x, y, w, h, 0.4F, FloorStyle::marble(),
                                             std::move(data)));
    };
    // The board in slabs of 4 by 2, as level drawings lay floors out, a raised step on
    // some of them, and slabs that travel over the board, which stays whole under them.
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 12; ++j) {
            const float x = 4.0F * static_cast<float>(i);
            const float y = 2.0F * static_cast<float>(j);
            floor(x, y, 4.0F, 2.0F, std::nullopt, std::nullopt);
            if ((i + j) % 5 == 0) {
                floor(x + 1.0F, y + 0.5F, 2.0F, 1.0F, std::nullopt, std::string("step,0.3"));
            }
        }
    }
    for (int i = 1; i < 24; i += 3) {
        const auto x = static_cast<float>(i);
        floor(x, 3.0F, 1.0F, 1.0F, std::string("right,1,wait,1,left,1"), std::nullopt);
        floor(x, 20.0F, 1.0F, 1.0F, std::string("up,1,wait,2,down,1"), std::nullopt);
    }
    const auto wall = [&map](float x, float y, float w, float h) {
        map.addItem(std::make_unique<Block>(map, x, y, w, h, 0.5F, Block::Type::WOOD, false));
    };
    wall(-0.5F, -0.5F, kSide + 1.0F, 0.5F);
    wall(-0.5F, kSide, kSide + 1.0F, 0.5F);
    wall(-0.5F, 0.0F, 0.5F, kSide);
    wall(kSide, 0.0F, 0.5F, kSide);
    wall(6.0F, 11.5F, 12.0F, 0.5F);
    wall(11.5F, 6.0F, 0.5F, 4.0F);
    for (const float x : {4.0F, 8.0F, 16.0F, 20.0F}) {
        map.addItem(std::make_unique<CubitItem>(map, x, 8.0F));
        map.addItem(std::make_unique<CubitItem>(map, x, 16.0F));
    }
    map.addItem(std::make_unique<ExitItem>(map, 2.0F, 22.0F, std::nullopt));
    map.addItem(std::make_unique<ExitItem>(map, 22.0F, 2.0F, std::nullopt));
    map.addItem(std::make_unique<Teleport>(map, "teleport,1", 12.0F, 4.0F));
    map.addItem(std::make_unique<Teleport>(map, "teleport,1", 12.0F, 20.0F));
    for (const float x : {5.0F, 9.0F, 15.0F, 19.0F}) {
        map.addItem(std::make_unique<Ball>(map, x, x < 12.0F ? 6.0F : 18.0F));
    }
    level->setBounds(kSide, kSide, 0.0F, 0.0F);
    return level;
}

// A fresh copy, past the start banner and the settling, its balls powered.
void freshLevel(PlayDriver& d) {
    Ball::seedRandom(1);
    d.enter();
    d.click(0);
    d.step(80);
    for (MapElement* item : d.level()->getItems()) {
        if (Ball* ball = item->asBall()) {
            ball->powerOn();
        }
    }
}

constexpr int kKeys[] = {Keyboard::KEY_RIGHT, Keyboard::KEY_DOWN, Keyboard::KEY_LEFT,
                         Keyboard::KEY_UP};

// The key held at step n of a run: a quarter second each of right, down, left and up.
int keyFor(int n) {
    return kKeys[(n / 50) % 4];
}

void BM_PlayStep(benchmark::State& state) {
    Configuration::openAt(std::filesystem::temp_directory_path() / "marbolix-playstep-bench");
    Ball::initTypes();
    PlayDriver d;
    d.play(busyLevel(), kKey);
    int n = kSteps;
    std::uint64_t stepAllocations = 0;
    std::int64_t steps = 0;
    std::int64_t phaseChanges = 0;
    for (auto _ : state) {
        if (n == kSteps) {
            state.PauseTiming();
            for (const int key : kKeys) {
                d.releaseKey(key);
            }
            freshLevel(d);
            n = 0;
            state.ResumeTiming();
        }
        const std::uint64_t before = benchsupport::allocations.load(std::memory_order_relaxed);
        if (n % 50 == 0) {
            if (n > 0) {
                d.releaseKey(keyFor(n - 1));
            }
            d.holdKey(keyFor(n));
        }
        const InGameState::Phase phase = d.phase();
        d.step();
        if (d.phase() != phase) {
            ++phaseChanges;
        }
        stepAllocations += benchsupport::allocations.load(std::memory_order_relaxed) - before;
        ++steps;
        ++n;
    }
    state.counters["allocations_per_step"] =
        benchmark::Counter(static_cast<double>(stepAllocations) / static_cast<double>(steps));
    state.counters["phase_changes"] = benchmark::Counter(static_cast<double>(phaseChanges));
    state.counters["particles"] = benchmark::Counter(
        static_cast<double>(d.screen().getEmitter().getEngine().getParticleCount()));
}
BENCHMARK(BM_PlayStep)->Unit(benchmark::kMicrosecond);

}  // namespace
