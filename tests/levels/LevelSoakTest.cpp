// Every shipped level played for two simulated minutes by a restless player: the pad
// thrown about at random (a fixed seed per level), the level started again after every
// fall and every finish. Nothing may crash, and no ball or element may ever stand at a
// position that is not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "levels/proof/ShippedLevels.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/geom/Shape.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "marbolix/play/PlayDriver.h"

namespace lumenfell::test::levels {
namespace {

using marbolix::PlayDriver;
using Phase = marbolix::InGameState::Phase;

constexpr int kSteps = 2 * 60 * 1000 / PlayDriver::kStep;
// Every element is looked at this often; the balls at every step.
constexpr int kElementCheckSteps = 20;

bool finite(const marbolix::Shape* shape) {
    return shape == nullptr || (std::isfinite(shape->getX()) && std::isfinite(shape->getY()));
}

class LevelSoak : public ShippedLevelTest {};

TEST_P(LevelSoak, TwoMinutesOfRandomInputLeaveEveryPositionANumber) {
    const Cell cell = GetParam();
    PlayDriver driver;
    driver.play(key(cell));
    useCalibratedPad(driver);
    std::mt19937 random(static_cast<std::uint32_t>(1 + cell.x + 100 * cell.y));
    std::uniform_real_distribution<float> axis(-1.0F, 1.0F);
    std::uniform_int_distribution<int> hold(20, 160);
    std::bernoulli_distribution hard(0.4);

    int restarts = 0;
    int finishes = 0;
    int changeIn = 0;
    for (int i = 0; i < kSteps; ++i) {
        switch (driver.phase()) {
            case Phase::StartBanner:
                // The start, and the start again after a fall.
                driver.click(0);
                ++restarts;
                break;
            case Phase::Complete:
                ++finishes;
                driver.play(key(cell));
                useCalibratedPad(driver);
                break;
            case Phase::Paused:
                driver.click(0);
                break;
            case Phase::Settling:
            case Phase::Live:
                break;
        }
        if (--changeIn <= 0) {
            changeIn = hold(random);
            if (hard(random)) {
                driver.setPad(axis(random) < 0.0F ? -1.0F : 1.0F,
                              axis(random) < 0.0F ? -1.0F : 1.0F);
            } else {
                driver.setPad(axis(random), axis(random));
            }
        }
        driver.step();

        marbolix::Map* level = driver.level();
        for (marbolix::Ball* ball : level->getBalls()) {
            ASSERT_TRUE(std::isfinite(ball->getX()) && std::isfinite(ball->getY()))
                << "a ball's position is no number at step " << i;
        }
        if (i % kElementCheckSteps == 0) {
            for (marbolix::Floor* floor : level->getFloors()) {
                ASSERT_TRUE(finite(floor->getShape())) << "a floor's position at step " << i;
            }
            for (marbolix::MapElement* item : level->getItems()) {
                ASSERT_TRUE(finite(item->getShape())) << "an item's position at step " << i;
            }
        }
    }
    RecordProperty("starts", restarts);
    RecordProperty("finishes", finishes);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelSoak, testing::ValuesIn(shippedLevels()), cellName);

}  // namespace
}  // namespace lumenfell::test::levels
