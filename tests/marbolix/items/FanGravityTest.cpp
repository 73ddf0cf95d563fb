// Fans and gravity wells moving a ball without touching it.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "marbolix/items/Fan.h"
#include "marbolix/items/GravityProducer.h"
#include "marbolix/items/Teleport.h"
#include "marbolix/play/Ball.h"
#include "support/ItemTestSupport.h"

namespace lumenfell::marbolix {
namespace {

using test::LevelFixture;

// The fields after the direction are interval, delay before the first switch, length and power;
// those left out become 2000, 0, 2.5 and 0.008. The box begins 0.5 from the fan's centre, so
// "down" with length 3 covers y - 3.5 to y - 0.5.
TEST(FanGravityTest, AFanReadsItsFacingBoxAndTimesFromItsId) {
    struct Case {
        std::optional<std::string> id;
        float facing;
        AABox box;
        int interval;
        float power;
    };
    const float x = 10.0F;
    const float y = 10.0F;
    const Case cases[] = {
        {"fan,down,1500,150,3", 0.0F, AABox(x - 0.5F, y - 3.5F, 1, 3), 1500, 0.008F},
        {"fan,up,2000,0,11,0.01", 180.0F, AABox(x - 0.5F, y + 0.5F, 1, 11), 2000, 0.01F},
        {"fan,left,1800,0", 270.0F, AABox(x - 3.0F, y - 0.5F, 2.5F, 1), 1800, 0.008F},
        {"fan,right", 90.0F, AABox(x + 0.5F, y - 0.5F, 2.5F, 1), 2000, 0.008F},
        // The last word found wins: "up" anywhere faces up.
        {"fan,upright", 180.0F, AABox(x - 0.5F, y + 0.5F, 1, 2.5F), 2000, 0.008F},
        {std::nullopt, 0.0F, AABox(x - 0.5F, y - 3.0F, 1, 2.5F), 2000, 0.008F},
    };
    Map level(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.value_or("(none)"));
        const Fan fan(level, x, y, c.id);
        EXPECT_EQ(fan.getFacing(), c.facing);
        EXPECT_FLOAT_EQ(fan.getBlowArea().getX(), c.box.getX());
        EXPECT_FLOAT_EQ(fan.getBlowArea().getY(), c.box.getY());
        EXPECT_FLOAT_EQ(fan.getBlowArea().getWidth(), c.box.getWidth());
        EXPECT_FLOAT_EQ(fan.getBlowArea().getHeight(), c.box.getHeight());
        EXPECT_EQ(fan.getInterval(), c.interval);
        EXPECT_FLOAT_EQ(fan.getPower(), c.power);
    }
    // Once there is an id it must name a direction; only a fan with no id at all falls back to
    // facing down.
    EXPECT_THROW(Fan(level, x, y, std::string("fan")), std::invalid_argument);
    // An interval that is not a number is refused as well.
    EXPECT_THROW(Fan(level, x, y, std::string("fan,up,often")), std::invalid_argument);
}

// A switch comes on the first step that goes past the time, not on the one that reaches it: with 5
// ms steps, 150 becomes 155 and each later 1500 becomes 1505.
TEST(FanGravityTest, AFanSwitchesOnAndOffInTurn) {
    LevelFixture f;
    Fan& fan = f.item<Fan>(*f.level, 5.0F, 5.0F, std::string("fan,down,1500,150,3"));
    f.create();
    int switches[3] = {};
    int found = 0;
    bool on = false;
    // Stopping at three switches also keeps the index inside the array.
    for (int step = 1; step <= 2000 && found < 3; ++step) {
        f.step();
        if (fan.isOn() != on) {
            on = fan.isOn();
            switches[found++] = step * LevelFixture::kStep;
        }
    }
    EXPECT_EQ(switches[0], 155);
    EXPECT_EQ(switches[1], 155 + 1505);
    EXPECT_EQ(switches[2], 155 + 2 * 1505);
}

// The board is level, so only the fan can set the ball moving, and exact zeros can be expected
// until it does.
TEST(FanGravityTest, AFanBlowsTheBallOnlyWhileOnSpunUpAndInsideItsBox) {
    struct Case {
        const char* id;
        float bx;
        float by;
        float wantX;  // direction of the push
        float wantY;
    };
    for (const Case c :
         {Case{"fan,down,4000", 10.0F, 8.0F, 0, -1}, Case{"fan,up,4000", 10.0F, 12.0F, 0, 1},
          Case{"fan,left,4000", 8.0F, 10.0F, -1, 0}, Case{"fan,right,4000", 12.0F, 10.0F, 1, 0}}) {
        SCOPED_TRACE(c.id);
        LevelFixture f;
        f.floor(0, 0, 20, 20);
        Ball& ball = f.ball(c.bx, c.by);
        Fan& fan = f.item<Fan>(*f.level, 10.0F, 10.0F, std::string(c.id));
        f.create();
        // On at once, but not blowing until the blades pass half speed (500 ms).
        f.steps(100);
        EXPECT_TRUE(fan.isOn());
        EXPECT_EQ(test::speedOf(ball), 0.0F);
        f.step();
        // Positive when the ball moves the way the fan faces; the next check swaps the components
        // to pick out the sideways speed, which must be nothing.
        EXPECT_GT(ball.getVelocityX() * c.wantX + ball.getVelocityY() * c.wantY, 0.0F);
        EXPECT_EQ(ball.getVelocityX() * c.wantY + ball.getVelocityY() * c.wantX, 0.0F);
    }
}

// The blades gain 0.1 every 100 ms, so 80 steps bring them to 0.4, where no particles appear yet,
// and two more carry them past it.
TEST(FanGravityTest, TheWindStopsAtOnceWhenTheFanSwitchesOffWhileTheBladesRunDown) {
    LevelFixture f;
    f.floor(0, 0, 20, 20);
    Ball& ball = f.ball(10.0F, 8.0F);
    Fan& fan = f.item<Fan>(*f.level, 10.0F, 10.0F, std::string("fan,down,2000"));
    f.create();
    // Wind particles once the blades pass 0.4.
    f.steps(80);
    EXPECT_EQ(f.hub.getEngine().getParticleCount(), 0);
    f.steps(2);
    EXPECT_GT(f.hub.getEngine().getParticleCount(), 0);
    f.steps(120);
    ASSERT_TRUE(fan.isOn());
    ASSERT_LT(ball.getVelocityY(), 0.0F);
    // From the switch-off a ball at rest in the box stays at rest.
    f.stepUntil([&] { return !fan.isOn(); }, 200);
    ASSERT_FALSE(fan.isOn());
    const int made = f.hub.getEngine().getParticleCount();
    // Back into the box and at rest, so that a leftover push would show as speed after one step.
    test::placeBall(ball, 10.0F, 8.0F);
    f.step();
    EXPECT_EQ(ball.getVelocityY(), 0.0F);
    // The blades still turn faster than the speeds needed for wind and for particles, so it is the
    // switch that stops both and not the slowing down.
    EXPECT_GT(fan.getSpeed(), 0.7F);
    EXPECT_LE(f.hub.getEngine().getParticleCount(), made);
    f.steps(160);
    EXPECT_EQ(fan.getSpeed(), 0.0F);
}

// Both balls stand inside the box, which reaches from x 9.5 to 10.5 and y 7 to 9.5. They are about
// 1.25 apart and the blown one moves away from the other, so no knock can pass the motion on.
TEST(FanGravityTest, OnlyTheLevelsLastBallIsBlown) {
    LevelFixture f;
    f.floor(0, 0, 20, 20);
    Ball& first = f.ball(9.7F, 8.6F);
    Ball& last = f.ball(10.3F, 7.5F);
    f.item<Fan>(*f.level, 10.0F, 10.0F, std::string("fan,down,4000"));
    f.create();
    f.steps(120);
    EXPECT_EQ(test::speedOf(first), 0.0F);
    EXPECT_LT(last.getVelocityY(), 0.0F);
}

// The range is strict: a ball exactly 5 away is left alone. One ball lies along x and the other
// along y, so each shows the pull on its own axis.
TEST(FanGravityTest, AGravityWellPullsEveryBallWithinFiveUnits) {
    struct Case {
        float distance;
        bool pulled;
    };
    for (const Case c : {Case{4.99F, true}, Case{5.0F, false}, Case{1.5F, true}}) {
        LevelFixture f;
        f.floor(0, 0, 30, 30);
        Ball& ball = f.ball(15.0F - c.distance, 15.0F);
        Ball& other = f.ball(15.0F, 15.0F + c.distance);
        f.item<GravityProducer>(*f.level, 15.0F, 15.0F, std::string("gravity"));
        f.create();
        f.step();
        EXPECT_EQ(ball.getVelocityX() > 0.0F, c.pulled) << c.distance;
        EXPECT_EQ(other.getVelocityY() < 0.0F, c.pulled) << c.distance;
        if (c.distance == 1.5F) {
            // 0.006 × delta / distance.
            EXPECT_FLOAT_EQ(ball.getVelocityX(), 0.02F);
        }
    }
}

// The ball starts about 6.7 from the well, out of its range, and moves along x only, so a rise in
// y can only be the well's doing.
TEST(FanGravityTest, ABallRollingPastAWellIsDrawnIn) {
    LevelFixture f;
    f.floor(0, 0, 30, 30);
    Ball& ball = f.ball(4.0F, 12.0F);
    f.item<GravityProducer>(*f.level, 10.0F, 15.0F, std::string("gravity"));
    f.create();
    // Set after create(), with no tilt afterwards.
    ball.getPhysicsBody().setVelocity(0.5F, 0.0F);
    f.steps(300);
    EXPECT_GT(ball.getY(), 12.5F);
}

// The teleport drops the ball on the very centre of the well, where the distance is 0 and dividing
// by it would give infinities or NaN.
TEST(FanGravityTest, ABallArrivingOnAWellsCentreIsNotFlungToNowhere) {
    LevelFixture f;
    f.floor(0, 0, 20, 20);
    Ball& ball = f.ball(2.0F, 2.0F);
    f.item<Teleport>(*f.level, std::string("teleport,1"), 2.0F, 2.0F);
    f.item<Teleport>(*f.level, std::string("teleport,1"), 10.0F, 10.0F);
    // The partner pad lies under the well's post.
    f.item<GravityProducer>(*f.level, 10.0F, 10.0F, std::string("gravity"));
    f.create();
    for (int i = 0; i < 600; ++i) {
        f.step();
        // Checked after each step, so a failure names the step in which the position was lost.
        ASSERT_TRUE(std::isfinite(ball.getX()) && std::isfinite(ball.getY())) << i;
        ASSERT_TRUE(std::isfinite(ball.getVelocityX())) << i;
    }
    // Finite is not enough: the ball must also stay near the well.
    EXPECT_LT(std::hypot(ball.getX() - 10.0F, ball.getY() - 10.0F), 2.0F);
}

// The delay is the lowest 32-bit int, which has no positive counterpart in that type, so clock
// arithmetic on it overflows easily. Being long past, it must switch the fan on in the very first
// step.
TEST(FanGravityTest, AFanStartingAtTheFarEndOfTheClockStillSwitches) {
    LevelFixture f;
    Fan& fan = f.item<Fan>(*f.level, 5.0F, 5.0F, std::string("fan,down,2000,-2147483648"));
    f.create();
    f.step();
    EXPECT_TRUE(fan.isOn());
}

}  // namespace
}  // namespace lumenfell::marbolix
