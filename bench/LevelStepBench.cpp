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
#include <vector>

#include "marbolix/Configuration.h"
#include "marbolix/effect/GlobalEmitter.h"
#include "marbolix/floors/Block.h"
#include "marbolix/floors/Bridge.h"
#include "marbolix/floors/CapsuleBlock.h"
#include "marbolix/floors/CapsuleFloor.h"
#include "marbolix/floors/CircleFloor.h"
#include "marbolix/floors/Cylinder.h"
#include "marbolix/floors/FallingBridge.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/floors/MovingBlock.h"
#include "marbolix/floors/OneWayTile.h"
#include "marbolix/floors/Roof.h"
#include "marbolix/floors/Tube.h"
#include "marbolix/items/CubitItem.h"
#include "marbolix/items/Stud.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapLoader.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/play/Ball.h"
#include "support/CountingAllocator.h"
#include "util/ResourceLoader.h"
// The tests' level of every item, built from the game's own headers.
#include "../tests/support/EveryItemLevel.h"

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

// Said to a played copy once it is created, outside the timing, and before each step.
using Prepare = std::function<void(Map&)>;
using Drive = std::function<void(int step)>;

void runLevel(benchmark::State& state, const std::function<std::unique_ptr<Map>()>& make,
              const Prepare& prepare = {}, const Drive& drive = {}, bool lean = true) {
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
        if (prepare) {
            prepare(*level);
        }
        state.ResumeTiming();
        const std::uint64_t before = benchsupport::allocations.load();
        for (int i = 0; i < kSteps; ++i) {
            float rx = 0.0F;
            float ry = 0.0F;
            if (lean) {
                leanAt(i, rx, ry);
            }
            if (drive) {
                drive(i);
            }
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

// The board of the plain level walled in, with every kind of floor and wall on it: walls
// of wood and metal, soft and up-down walls, doors of the three colours, energy
// bridges, drawbridges, capsule and circle floors, tubes, one-way tiles, sliding
// blocks, rails, posts and roofs. The special floors lie over the slabs, so the ball
// rolls about the whole run and every floor is tested each step.
std::unique_ptr<Map> floorsAndWallsLevel() {
    auto level = std::make_unique<Map>(0, 0);
    Map& l = *level;
    using Type = Block::Type;
    for (int gx = 0; gx < 20; ++gx) {
        for (int gy = 0; gy < 20; ++gy) {
            l.addFloor(std::make_unique<Floor>(std::nullopt, gx * 2.0F, gy * 2.0F, 2.0F, 2.0F, 0.4F,
                                               FloorStyle::marble(), std::nullopt));
        }
    }
    // Every special floor in the ring of cells around the middle, with room to meet.
    const auto cell = [](int i, float& x, float& y) {
        x = 3.0F + static_cast<float>((i * 7) % 11) * 3.2F;
        y = 3.0F + static_cast<float>((i * 5) % 11) * 3.2F;
    };
    const auto nearMiddle = [](float x, float y) {
        return std::fabs(x - 20.0F) < 4.0F && std::fabs(y - 20.0F) < 4.0F;
    };
    for (int i = 0; i < 30; ++i) {
        float x = 0.0F;
        float y = 0.0F;
        cell(i, x, y);
        switch (i % 5) {
            case 0:
                l.addFloor(std::make_unique<Bridge>(std::nullopt, x, y, 2.5F, 1.5F, 0.3F));
                break;
            case 1:
                l.addFloor(std::make_unique<FallingBridge>(std::nullopt, l, x, y,
                                                           i % 2 == 0 ? 2.5F : 1.5F, 2.0F, 0.3F));
                break;
            case 2:
                l.addFloor(std::make_unique<CapsuleFloor>(std::nullopt, x, y, x + 2.0F, y + 1.0F,
                                                          0.7F, 0.4F, FloorStyle::marble()));
                break;
            case 3:
                l.addFloor(std::make_unique<CircleFloor>(std::nullopt, x + 1.0F, y + 1.0F, 1.2F,
                                                         0.4F, FloorStyle::marble()));
                break;
            default:
                l.addFloor(std::make_unique<Tube>(std::nullopt, l, x, y, i % 2 == 0 ? 3.0F : 1.0F,
                                                  i % 2 == 0 ? 1.0F : 3.0F, 0.3F));
                break;
        }
    }
    // The rim.
    l.addItem(std::make_unique<Block>(l, -1.0F, -1.0F, 42.0F, 1.0F, 1.0F, Type::METAL, false));
    l.addItem(std::make_unique<Block>(l, -1.0F, 40.0F, 42.0F, 1.0F, 1.0F, Type::METAL, false));
    l.addItem(std::make_unique<Block>(l, -1.0F, 0.0F, 1.0F, 40.0F, 1.0F, Type::METAL, false));
    l.addItem(std::make_unique<Block>(l, 40.0F, 0.0F, 1.0F, 40.0F, 1.0F, Type::METAL, false));
    for (int i = 0; i < 120; ++i) {
        const float x = 1.0F + static_cast<float>((i * 7) % 37);
        const float y = 1.0F + static_cast<float>((i * 13) % 37);
        if (nearMiddle(x, y)) {
            continue;
        }
        switch (i % 12) {
            case 0:
                l.addItem(std::make_unique<Block>(l, x, y, 1.0F, 0.6F, 0.8F, Type::WOOD, false));
                break;
            case 1:
                l.addItem(std::make_unique<Block>(l, x, y, 0.6F, 1.0F, 1.5F, Type::METAL, false));
                break;
            case 2:
                l.addItem(
                    std::make_unique<Block>(l, x, y, 1.0F, 1.0F, 0.6F, Type::WOOD, true, "soft"));
                break;
            case 3:
            case 4:
            case 5:
                l.addItem(std::make_unique<Block>(l, x, y, 1.0F, 0.5F, 0.6F,
                                                  i % 12 == 3   ? Type::RED
                                                  : i % 12 == 4 ? Type::BLUE
                                                                : Type::YELLOW,
                                                  false));
                break;
            case 6:
                l.addItem(std::make_unique<Block>(l, x, y, 1.0F, 1.0F, 1.0F, Type::METAL, false,
                                                  "1,metal,updown,1000," + std::to_string(i * 10)));
                break;
            case 7:
                l.addItem(std::make_unique<OneWayTile>(l, x, y, 2.0F, 2.0F,
                                                       std::string(i % 2 == 0 ? "up" : "left")));
                break;
            case 8:
                l.addItem(std::make_unique<MovingBlock>(x, y, 1.0F, 1.0F, i % 2 == 0, i % 2 != 0,
                                                        0.97F, 0.4F));
                break;
            case 9:
                l.addItem(std::make_unique<CapsuleBlock>(x, y, x + 1.5F, y + 0.8F, 0.1F));
                break;
            case 10:
                l.addItem(std::make_unique<Cylinder>(x + 0.5F, y + 0.5F, 0.4F, 0.0F, 1.0F));
                break;
            default:
                l.addItem(std::make_unique<Roof>(l, x, y, 3.0F, 2.0F, 0.1F));
                break;
        }
    }
    l.addItem(std::make_unique<Ball>(l, 20.0F, 20.0F));
    l.setBounds(40.0F, 40.0F, 0.0F, 0.0F);
    return level;
}

// The doors go up and down and the bridges come and go as switches and bumpers would
// make them.
std::vector<Block*> doors;
std::vector<Bridge*> bridges;

void findSwitched(Map& level) {
    doors.clear();
    for (MapElement* item : level.getItems()) {
        auto* block = dynamic_cast<Block*>(item);
        if (block != nullptr && block->getType() != Block::Type::WOOD &&
            block->getType() != Block::Type::METAL && block->getType() != Block::Type::INVISIBLE) {
            doors.push_back(block);
        }
    }
    level.getElements(bridges);
}

void switchAt(int step) {
    if (step % 400 == 0) {
        const float target = (step / 400) % 2 == 0 ? 2.0F : 0.0F;
        for (Block* door : doors) {
            door->setTargetZ(door->getType() == Block::Type::YELLOW ? target * 1.5F : target);
        }
    }
    if (step % 600 == 0) {
        for (Bridge* bridge : bridges) {
            bridge->setPresent((step / 600) % 2 == 0);
        }
    }
}

void BM_FloorsAndWallsLevelStep(benchmark::State& state) {
    runLevel(state, floorsAndWallsLevel, findSwitched, switchAt);
}
BENCHMARK(BM_FloorsAndWallsLevelStep)->Unit(benchmark::kMillisecond);

// One of every item on a walled board, the creatures walking: cubits, exits, pickups,
// teleports, switches, plates and their doors, bouncer, bumpers and their bridge, pegs,
// stud, spikes, fan, gravity well, a fence and three creatures.
void BM_EveryItemLevelStep(benchmark::State& state) {
    runLevel(state, lumenfell::test::EveryItemLevel::build);
}
BENCHMARK(BM_EveryItemLevelStep)->Unit(benchmark::kMillisecond);

// The shipped level with the most elements, read as the level store reads it. Its board
// stays flat: a lean course made for the open boards above would roll the ball off a
// real level at once, and the steps would measure a lost ball. Flat, every element of
// the level works (creatures walk, fans blow, floors fall, fade and move) with the ball
// where the level puts it.
struct Busiest {
    std::string name;
    std::size_t elements = 0;
};

Busiest busiestShippedLevel() {
    Configuration::openAt(std::filesystem::temp_directory_path() / "marbolix-bench");
    Ball::initTypes();
    Busiest busiest;
    for (int x = 0; x < MapStore::kLevelColumns; ++x) {
        for (int y = 0; y < MapStore::kGridSize; ++y) {
            const std::string& name = MapStore::getMapName(x, y);
            if (!lumenfell::util::ResourceLoader::exists(name)) {
                continue;
            }
            const std::unique_ptr<Map> level = MapLoader::loadMap(name, x, y);
            const std::size_t elements = level->getFloors().size() + level->getItems().size();
            if (elements > busiest.elements) {
                busiest = {name, elements};
            }
        }
    }
    return busiest;
}

void BM_BusiestShippedLevelStep(benchmark::State& state) {
    const Busiest busiest = busiestShippedLevel();
    if (busiest.elements == 0) {
        state.SkipWithError("no shipped level");
        return;
    }
    state.SetLabel(busiest.name + ", " + std::to_string(busiest.elements) + " elements");
    runLevel(
        state,
        [&] {
            const std::string& name = busiest.name;
            // "maps/level-<x>-<y>.svg"
            const std::size_t dash = name.find('-', 11);
            const int x = std::stoi(name.substr(11, dash - 11));
            const int y = std::stoi(name.substr(dash + 1));
            return MapLoader::loadMap(name, x, y);
        },
        {}, {}, false);
}
BENCHMARK(BM_BusiestShippedLevelStep)->Unit(benchmark::kMillisecond);

}  // namespace
