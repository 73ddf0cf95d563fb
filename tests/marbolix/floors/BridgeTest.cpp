/*
 * Checks a bridge that can be switched on and off: it starts absent, fades by 0.001 per ms between
 * zero and the limit given at construction, and carries a ball until the fade has run out. The
 * tests either step a whole level through LevelFixture, so that the ball's fate shows the result,
 * or call update() directly with a chosen time. An absent bridge parks its shape at x = 10000,
 * while its rectangle stays put.
 */
#include "marbolix/floors/Bridge.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/LevelFixture.h"
#include "support/RecordingSound.h"

namespace lumenfell::marbolix {
namespace {

using test::LevelFixture;

Bridge& addBridge(LevelFixture& f, float x, float y, float width, float height) {
    // The level takes ownership. The cast is unchecked and holds because addFloor gives back the
    // Bridge just handed in.
    return static_cast<Bridge&>(
        f.level->addFloor(std::make_unique<Bridge>(std::nullopt, x, y, width, height, 0.3F)));
}

TEST(BridgeTest, ABridgeCarriesTheBallOnlyWhileItCanBeSeen) {
    struct Case {
        const char* what;
        bool onBeforeFirstStep;
        int offAfterMs;  // -1: never switched off
        int lostAtMs;    // -1: never lost
    };
    for (const Case c : {Case{"never switched on", false, -1, 5}, Case{"standing", true, -1, -1},
                         // It holds the ball until its fade has run out: 300 ms, and
                         // a step for what the float sums leave over.
                         Case{"switched off", true, 1000, 1305}}) {
        LevelFixture f;
        f.floor(0, 0, 2, 4);
        Bridge& bridge = addBridge(f, 2, 0, 6, 4);
        Ball& ball = f.ball(5, 2);
        f.create();
        if (c.onBeforeFirstStep) {
            bridge.setPresent(true);
        }
        int lostAt = -1;
        for (int ms = LevelFixture::kStep; ms <= 2000 && lostAt < 0; ms += LevelFixture::kStep) {
            // An offAfterMs of -1 gives 4 here, which no multiple of 5 ms meets, so those cases
            // never switch. With 1000 the switch comes just before the step to 1005, and the 61st
            // step from there ends at 1305.
            if (ms == c.offAfterMs + LevelFixture::kStep) {
                bridge.setPresent(false);
            }
            f.step();
            if (ball.isDead()) {
                lostAt = ms;
            }
        }
        EXPECT_EQ(lostAt, c.lostAtMs) << c.what;
    }
}

TEST(BridgeTest, SwitchingFadesFromWhereverTheFadeIsAndSoundsOncePerChange) {
    test::SoundSlot noise(Bridge::noise);
    LevelFixture f;
    Bridge& bridge = addBridge(f, 0, 0, 4, 1);
    f.create();
    EXPECT_EQ(bridge.getShape()->getX(), 10000.0F);

    bridge.setPresent(false);
    EXPECT_EQ(noise.count(), 0U);
    bridge.setPresent(true);
    bridge.setPresent(true);
    ASSERT_EQ(noise.count(), 1U);
    EXPECT_FLOAT_EQ(noise.recorder.plays[0].pitch, 1.7F);
    EXPECT_FLOAT_EQ(noise.recorder.plays[0].gain, 0.15F);

    f.step();
    EXPECT_FLOAT_EQ(bridge.getFade(), 0.005F);
    EXPECT_EQ(bridge.getShape()->getX(), 0.0F);
    f.steps(19);
    EXPECT_NEAR(bridge.getFade(), 0.1F, 1e-5F);
    // Back from a tenth, not from full.
    bridge.setPresent(false);
    f.steps(10);
    EXPECT_NEAR(bridge.getFade(), 0.05F, 1e-5F);
    bridge.setPresent(true);
    EXPECT_EQ(noise.count(), 3U);
    // A long step is held at full.
    GlobalEmitter hub(nullptr);
    bridge.update(hub, 1000, 0.0F, 0.0F);
    EXPECT_FLOAT_EQ(bridge.getFade(), 0.3F);
    bridge.setPresent(false);
    // 0.3 less 1.0 would be negative, so the lower end is clamped too.
    bridge.update(hub, 1000, 0.0F, 0.0F);
    EXPECT_FLOAT_EQ(bridge.getFade(), 0.0F);
    EXPECT_EQ(bridge.getShape()->getX(), 10000.0F);
}

TEST(BridgeTest, TheTextureScrollsAtOneRateHoweverLongTheLevelRuns) {
    Bridge bridge(std::nullopt, 0, 0, 4, 1, 0.3F);
    GlobalEmitter hub(nullptr);
    bridge.update(hub, 5, 0.0F, 0.0F);
    EXPECT_FLOAT_EQ(bridge.getScroll(), -0.0025F);
    // Eleven hours of steps, absent all along: each step still moves it by the same
    // amount, where an offset left to grow would have lost the small steps.
    for (int i = 0; i < 8'000'000; ++i) {
        // Left to grow, the offset would reach about -20000, where neighbouring floats lie almost
        // 0.002 apart, too coarse for a step of 0.0025.
        bridge.update(hub, 5, 0.0F, 0.0F);
    }
    const float before = bridge.getScroll();
    bridge.update(hub, 5, 0.0F, 0.0F);
    // Adding 1 before the fmod copes with a wrap between the two readings: from -0.999 to -0.0015
    // the difference is -0.9975, which becomes 0.0025.
    const float moved = std::fmod(before - bridge.getScroll() + 1.0F, 1.0F);
    EXPECT_NEAR(moved, 0.0025F, 1e-6F);
    EXPECT_GT(bridge.getScroll(), -1.0F);
    EXPECT_LE(bridge.getScroll(), 0.0F);
}

TEST(BridgeTest, ACopyIsAbsentWithTheSameRectangle) {
    LevelFixture f;
    Bridge& bridge = addBridge(f, 1, 2, 3, 4);
    bridge.setPresent(true);
    f.steps(100);
    Map other(0, 0);
    const std::unique_ptr<MapElement> copied = bridge.copy(other);
    auto& copy = dynamic_cast<Bridge&>(*copied);
    EXPECT_FALSE(copy.isPresent());
    EXPECT_EQ(copy.getFade(), 0.0F);
    // The source is present and the copy absent, yet the boxes must agree: absence does not show
    // in the rectangle.
    EXPECT_EQ(copy.getBox().toString(), bridge.getBox().toString());
    EXPECT_TRUE(copy.hit(nullptr, 0.0F));
    EXPECT_EQ(copy.getLastMoveX(), 0.0F);
}

}  // namespace
}  // namespace lumenfell::marbolix
