// Bouncers kicking the ball, bumpers knocked down and the energy bridges they raise.
#include <gtest/gtest.h>

#include <stdexcept>

#include "marbolix/floors/Bridge.h"
#include "marbolix/items/Bouncer.h"
#include "marbolix/items/Bumper.h"
#include "marbolix/play/Ball.h"
#include "support/ItemTestSupport.h"

namespace lumenfell::marbolix {
namespace {

using test::LevelFixture;
using test::SoundSlot;

// The ball rolls in along x, so a kick shows as a negative x velocity. stepUntil gives the number
// of steps taken, or -1 when the limit runs out, hence the checks for more than 0.
TEST(BouncerBumperTest, ABouncerKicksTheBallAwayFasterThanItCame) {
    SoundSlot rebound(Bouncer::rebound);
    LevelFixture f;
    f.floor(0, 0, 12, 4);
    Ball& ball = f.ball(1, 2);
    Bouncer& bouncer = f.item<Bouncer>(*f.level, 6.0F, 2.0F, std::string("bouncer"));
    f.create();
    // A gentle roll in, the board then left level.
    float before = 0.0F;
    ASSERT_GT(f.stepUntil(
                  [&] {
                      // Sampled on each call, so it ends up holding the speed at the moment the
                      // ball passes x = 3, before the bouncer at 6.
                      before = ball.getVelocityX();
                      return ball.getX() > 3.0F;
                  },
                  2000, 0, 3),
              0);
    ASSERT_GT(f.stepUntil([&] { return rebound.count() > 0; }, 2000), 0);
    EXPECT_LT(ball.getVelocityX(), 0.0F);
    EXPECT_GT(-ball.getVelocityX(), before * 1.5F);
    EXPECT_GE(rebound.last().pitch, 0.9F);
    EXPECT_LT(rebound.last().pitch, 1.0F);
    // The step that brings the hit has already taken its own 0.005 off the full swell.
    EXPECT_FLOAT_EQ(bouncer.getSwell(), 0.3F - 0.005F);
    // The swell fades in 300 ms.
    f.steps(59);
    EXPECT_GT(bouncer.getSwell(), 0.0F);
    f.steps(1);
    EXPECT_FLOAT_EQ(bouncer.getSwell(), 0.0F);
}

// The bridges need both bumpers down at the same time. The first stays down for 3000 ms, and the
// 50 + 400 steps allowed below take at most 2250 ms, so the second is always hit in time.
TEST(BouncerBumperTest, KnockingDownEveryBumperRaisesTheBridgesUntilTheFirstPopsUp) {
    SoundSlot thud(Bumper::thud);
    LevelFixture f;
    f.floor(0, 0, 8, 5);
    Bridge& bridge = static_cast<Bridge&>(
        f.level->addFloor(std::make_unique<Bridge>(std::nullopt, 8.0F, 0.0F, 4.0F, 5.0F, 0.3F)));
    Ball& ball = f.ball(1, 1);
    Bumper& first = f.item<Bumper>(*f.level, 4.0F, 1.0F, Bumper::VERTICAL, std::string("3000"));
    Bumper& second = f.item<Bumper>(*f.level, 4.0F, 4.0F, Bumper::VERTICAL, std::nullopt);
    f.create();
    // Without an id a bumper stays down for 10000 ms.
    EXPECT_EQ(second.getInterval(), 10000);

    ASSERT_GT(f.stepUntil([&] { return first.isDown(); }, 400, 0, 10), 0);
    ASSERT_EQ(thud.count(), 1U);
    EXPECT_FLOAT_EQ(thud.last().pitch, 2.0F);
    EXPECT_FALSE(bridge.isPresent());
    // Down, and still solid.
    f.steps(50, 0, 10);
    // The bar's near side is at 4.0 - 0.1 and the ball's centre stays 0.4 short of it, at about
    // 3.5; the last 0.02 is slack.
    EXPECT_LT(ball.getX(), 4.0F - 0.1F - 0.4F + 0.02F);
    // Leaning on a bumper that is already down makes no further thud.
    EXPECT_EQ(thud.count(), 1U);

    test::placeBall(ball, 1.0F, 4.0F);
    ASSERT_GT(f.stepUntil([&] { return second.isDown(); }, 400, 0, 10), 0);
    EXPECT_TRUE(bridge.isPresent());

    // The first pops up 3000 ms after it went down: every bridge fades away.
    ASSERT_GT(f.stepUntil([&] { return !first.isDown(); }, 1000), 0);
    EXPECT_FALSE(bridge.isPresent());
    EXPECT_TRUE(second.isDown());
    // The limit of 2000 steps is not checked here; the thud count below fails if the second bumper
    // never came up.
    f.stepUntil([&] { return !second.isDown(); }, 2000);
    EXPECT_FALSE(bridge.isPresent());
    // Each bumper thuds once going down and once popping up.
    EXPECT_EQ(thud.count(), 4U);
}

// The id is the time down in milliseconds, and "0" means it never comes up again.
TEST(BouncerBumperTest, ABumperStaysDownForItsIntervalAndTremblesInTheLastQuarter) {
    struct Case {
        std::optional<std::string> id;
        int down;  // ms; -1 for good
    };
    for (const Case& c : {Case{std::string("15000"), 15000}, Case{std::nullopt, 10000},
                          Case{std::string("0"), -1}}) {
        SCOPED_TRACE(c.id.value_or("(none)"));
        LevelFixture f;
        Bumper& bumper = f.item<Bumper>(*f.level, 4.0F, 1.0F, Bumper::HORIZONTAL, c.id);
        f.create();
        // Hit directly, without a ball, so that the timing starts before the first step.
        bumper.hit(nullptr, 0.0F);
        ASSERT_TRUE(bumper.isDown());
        int shakingFrom = -1;
        // 4000 steps are 20000 ms, longer than the longest interval in the table.
        const int up = f.stepUntil(
            [&] {
                if (shakingFrom < 0 && bumper.isShaking()) {
                    shakingFrom = bumper.getTimeLeft();
                }
                return !bumper.isDown();
            },
            4000);
        if (c.down < 0) {
            EXPECT_EQ(up, -1);
            EXPECT_FALSE(bumper.isShaking());
            continue;
        }
        EXPECT_EQ(up * LevelFixture::kStep, c.down);
        // Trembling starts strictly below a quarter of the interval: for 15000 it is first seen
        // with 3745 ms left, not at 3750.
        EXPECT_EQ(shakingFrom, c.down / 4 - LevelFixture::kStep);
    }
}

// Both bars are centred on the given position, so the 0.8 side starts 0.4 before it: 4.0 - 0.4 =
// 3.6 across and 1.0 - 0.4 = 0.6 along.
TEST(BouncerBumperTest, ABumpersBarLiesAlongItsType) {
    Map level(0, 0);
    Bumper across(level, 4.0F, 1.0F, Bumper::HORIZONTAL, std::nullopt);
    Bumper along(level, 4.0F, 1.0F, Bumper::VERTICAL, std::nullopt);
    const auto& h = static_cast<const AABox&>(*across.getShape());
    const auto& v = static_cast<const AABox&>(*along.getShape());
    EXPECT_FLOAT_EQ(h.getWidth(), 0.8F);
    EXPECT_FLOAT_EQ(h.getHeight(), 0.2F);
    EXPECT_FLOAT_EQ(h.getX(), 3.6F);
    EXPECT_FLOAT_EQ(v.getWidth(), 0.2F);
    EXPECT_FLOAT_EQ(v.getHeight(), 0.8F);
    EXPECT_FLOAT_EQ(v.getY(), 0.6F);
    // An id that is not a number is refused in the constructor.
    EXPECT_THROW(Bumper(level, 1, 1, Bumper::VERTICAL, std::string("soon")), std::invalid_argument);
}

}  // namespace
}  // namespace lumenfell::marbolix
