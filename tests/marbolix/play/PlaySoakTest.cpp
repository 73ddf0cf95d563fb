// A long run of the play screen under random input: keys, mouse, pad, frames of any
// length, time away, and things happening to the ball as items make them happen. Run
// with the sanitizers too; nothing may crash, no position may stop being a number, and
// the heap must not grow from one restart of the level to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "marbolix/Configuration.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/items/CubitItem.h"
#include "marbolix/items/Teleport.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "marbolix/play/PlayDriver.h"
#include "marbolix/play/PlayLevels.h"
#include "platform/Keyboard.h"
#include "support/HeapInUse.h"
#include "support/TempDir.h"

namespace lumenfell::marbolix {
namespace {

using platform::Keyboard;
using Phase = InGameState::Phase;
using test::heapInUse;

std::unique_ptr<Map> soakLevel() {
    test::PlayLevel level("Soak", 15.0F);
    level.floor(0, 0, 10, 8).floor(10, 3, 6, 2).ball(3, 4).exit(15, 4);
    Map& map = *level.level;
    map.addFloor(std::make_unique<Floor>(std::nullopt, 3.0F, 8.0F, 3.0F, 2.0F, 0.4F,
                                         FloorStyle::marble(), std::string("fall")));
    map.addFloor(std::make_unique<Floor>(std::nullopt, 6.0F, 8.0F, 2.0F, 2.0F, 0.4F,
                                         FloorStyle::marble(), std::string("fade,700")));
    map.addFloor(std::make_unique<Floor>(std::string("up,2,wait,1,down,2"), 8.0F, -2.0F, 2.0F, 2.0F,
                                         0.4F, FloorStyle::marble(), std::nullopt));
    map.addItem(std::make_unique<CubitItem>(map, 6.0F, 2.0F));
    map.addItem(std::make_unique<Teleport>(map, "teleport,1", 1.0F, 1.0F));
    map.addItem(std::make_unique<Teleport>(map, "teleport,1", 8.0F, 6.0F));
    return level.build(16, 10);
}

TEST(PlaySoakTest, RandomInputForAQuarterOfAnHourOfPlay) {
    const test::TempDir settings;
    Configuration::openAt(settings.path());
    Ball::initTypes();
    Ball::seedRandom(11);
    PlayDriver d;
    d.play(soakLevel(), "maps/level-3-4.svg");
    std::mt19937 random(20261221);
    const auto chance = [&](double p) {
        return std::uniform_real_distribution<double>(0.0, 1.0)(random) < p;
    };
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const int keys[] = {Keyboard::KEY_LEFT, Keyboard::KEY_RIGHT,  Keyboard::KEY_UP,
                        Keyboard::KEY_DOWN, Keyboard::KEY_ESCAPE, Keyboard::KEY_SPACE,
                        Keyboard::KEY_R,    Keyboard::KEY_RETURN};
    bool padMode = false;
    // Room for every sample, so that the samples themselves do not grow the heap.
    std::vector<std::size_t> heapAtRestart;
    heapAtRestart.reserve(4096);
    int restarts = 0;
    int completions = 0;
    Phase last = d.phase();

    constexpr int kSteps = 180000;
    for (int i = 0; i < kSteps; ++i) {
        // Keys come and go; the board-leaning ones are held longest.
        if (chance(0.02)) {
            const int key = keys[pick(0, 7)];
            if (chance(0.5)) {
                d.holdKey(key);
            } else {
                d.releaseKey(key);
            }
        }
        if (chance(0.05)) {
            d.moveMouse(pick(-40, 40), pick(-40, 40));
        }
        if (chance(0.003)) {
            d.click(pick(0, 2));
        }
        if (chance(0.01)) {
            if (chance(0.5)) {
                d.holdButton(0);
            } else {
                d.releaseButton(0);
            }
        }
        if (chance(0.0005)) {
            padMode = !padMode;
            if (padMode) {
                d.usePad();
            } else {
                d.useKeyboard();
            }
        }
        if (padMode && chance(0.05)) {
            const auto axis = [&] { return static_cast<float>(pick(-100, 100)) / 100.0F; };
            d.setPad(axis(), axis());
        }
        if (padMode && chance(0.004)) {
            d.holdPadButton(pick(0, 3));
        }
        if (padMode && chance(0.01)) {
            d.releasePadButton(pick(0, 3));
        }
        // What items do to the ball.
        if (Ball* ball = d.ball(); ball != nullptr && chance(0.0005)) {
            switch (pick(0, 5)) {
                case 0:
                    ball->pop();
                    break;
                case 1:
                    ball->explode();
                    break;
                case 2:
                    ball->shrink(pick(100, 3000));
                    break;
                case 3:
                    ball->speedUp(pick(100, 3000));
                    break;
                case 4:
                    ball->powerOn();
                    break;
                default:
                    ball->adjustVelocity(static_cast<float>(pick(-20, 20)) / 10.0F,
                                         static_cast<float>(pick(-20, 20)) / 10.0F);
            }
        }
        // Frames of every length, now and then time away.
        if (chance(0.01)) {
            d.frame(pick(0, 200));
        } else if (chance(0.0005)) {
            d.away(pick(0, 100000));
        } else {
            d.step();
        }
        // Level select would hand the level over again.
        if (!d.screenChanges().empty() &&
            d.screenChanges().size() > static_cast<std::size_t>(completions)) {
            completions = static_cast<int>(d.screenChanges().size());
            d.enter();
        }

        const Phase now = d.phase();
        if (now == Phase::StartBanner && last != Phase::StartBanner) {
            ++restarts;
            // Past the first restarts every buffer has grown to what play needs.
            if (restarts > 20) {
                heapAtRestart.push_back(heapInUse());
            }
        }
        last = now;
        const Ball* ball = d.ball();
        ASSERT_NE(ball, nullptr);
        ASSERT_TRUE(std::isfinite(ball->getX()) && std::isfinite(ball->getY())) << "step " << i;
        ASSERT_TRUE(std::isfinite(ball->getZ())) << "step " << i;
        ASSERT_TRUE(std::isfinite(ball->getVelocityX()) && std::isfinite(ball->getVelocityY()))
            << "step " << i;
        ASSERT_LE(std::fabs(d.screen().getRX()), 20.0F) << "step " << i;
        ASSERT_LE(std::fabs(d.screen().getRY()), 20.0F) << "step " << i;
        ASSERT_GE(d.time(), 0) << "step " << i;
    }
    // Enough happened to mean something.
    EXPECT_GT(restarts, 40);
    ASSERT_GT(heapAtRestart.size(), 10U);
    const std::size_t first = heapAtRestart.front();
    for (std::size_t k = 0; k < heapAtRestart.size(); ++k) {
        EXPECT_LT(heapAtRestart[k], first + 16 * 1024) << "restart " << k;
    }
}

}  // namespace
}  // namespace lumenfell::marbolix
