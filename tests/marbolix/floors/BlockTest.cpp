#include "marbolix/floors/Block.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "marbolix/Configuration.h"
#include "support/LevelFixture.h"
#include "support/RecordingSound.h"

namespace lumenfell::marbolix {
namespace {

using test::LevelFixture;
using Type = Block::Type;

// Steps until the ball, rolled at `speed` along +x, first turns back; the speed it met
// the wall with and the speed it left with.
struct Rebound {
    float in = 0.0F;
    float out = 0.0F;
};
Rebound rollInto(LevelFixture& f, Ball& ball, float speed) {
    ball.getPhysicsBody().setVelocity(speed, 0.0F);
    Rebound r;
    for (int i = 0; i < 400 && ball.getVelocityX() >= 0.0F; ++i) {
        r.in = ball.getVelocityX();
        f.step();
    }
    r.out = ball.getVelocityX();
    return r;
}

TEST(BlockTest, WallsStopTheBallWithTheBounceOfItsType) {
    struct Case {
        Type type;
        float h;
        int ballType;
    };
    const std::vector<Case> cases = {
        {Type::WOOD, 0.6F, 3}, {Type::METAL, 1.5F, 3}, {Type::INVISIBLE, 0.05F, 3},
        {Type::RED, 0.6F, 3},  {Type::BLUE, 0.6F, 3},  {Type::YELLOW, 0.6F, 3},
        {Type::WOOD, 0.6F, 4}, {Type::METAL, 3.0F, 0},
    };
    for (const Case& c : cases) {
        LevelFixture f;
        Configuration::setBallAvailable(c.ballType);
        Configuration::setBallInUse(c.ballType);
        f.floor(0, 0, 10, 4);
        Ball& ball = f.ball(2, 2);
        f.item<Block>(*f.level, 6.0F, 0.0F, 1.0F, 4.0F, c.h, c.type, false);
        f.create();
        const Rebound r = rollInto(f, ball, 1.0F);
        const float bounce = ball.getType().getBounce() * ball.getType().getSpeedFriction();
        EXPECT_GT(r.in, 0.3F);
        EXPECT_NEAR(r.out, -r.in * bounce, 0.02F * r.in)
            << static_cast<int>(c.type) << " ball " << c.ballType;
        f.steps(200);
        EXPECT_LT(ball.getX() + ball.getBounds().getRadius(), 6.02F);
    }
}

TEST(BlockTest, ASoftBlockLetsTheBallThroughAndFadesAroundIt) {
    LevelFixture f;
    f.floor(0, 0, 12, 4);
    Ball& ball = f.ball(2, 2);
    Block& soft = f.item<Block>(*f.level, 4.0F, 0.0F, 3.0F, 4.0F, 0.6F, Type::WOOD, true,
                                std::string("soft"));
    EXPECT_EQ(soft.getBody(), nullptr);
    f.create();
    float least = 1.0F;
    f.stepUntil(
        [&] {
            least = std::min(least, soft.getFadeValue());
            return ball.getX() > 8.0F;
        },
        2000, 0.0F, 5.0F);
    EXPECT_GT(ball.getX(), 8.0F);
    EXPECT_GT(ball.getVelocityX(), 0.2F);
    // Half transparent while the ball was inside, clear again once it has left.
    EXPECT_FLOAT_EQ(least, 0.5F);
    f.steps(60);
    EXPECT_FLOAT_EQ(soft.getFadeValue(), 1.0F);
}

TEST(BlockTest, ASoftBlockStaysFadedWhileEitherOfTwoBallsIsInside) {
    LevelFixture f;
    f.floor(0, 0, 12, 4);
    Ball& first = f.ball(5, 1);
    Ball& second = f.ball(5, 3);
    Block& soft = f.item<Block>(*f.level, 4.0F, 0.0F, 2.0F, 4.0F, 0.6F, Type::WOOD, true);
    f.create();
    // 250 ms, and a step for what the float sums leave over.
    f.steps(51);
    EXPECT_FLOAT_EQ(soft.getFadeValue(), 0.5F);
    // The first ball leaves; the second still holds the fade.
    first.getBounds().setX(10.0F);
    f.steps(50);
    EXPECT_FLOAT_EQ(soft.getFadeValue(), 0.5F);
    second.getBounds().setX(10.0F);
    f.steps(125);
    EXPECT_FLOAT_EQ(soft.getFadeValue(), 1.0F);
}

TEST(BlockTest, DoorsRiseOutOfTheBallsWayAndComeDownBehindIt) {
    struct Case {
        Type type;
        float raised;
        int msUp;
    };
    test::SoundSlot slide(Block::slide);
    for (const Case& c : {Case{Type::RED, 2.0F, 2000}, Case{Type::BLUE, 2.0F, 2000},
                          Case{Type::YELLOW, 3.0F, 3000}}) {
        slide.reset();
        LevelFixture f;
        f.floor(0, 0, 20, 4);
        Ball& ball = f.ball(2, 2);
        Block& door = f.item<Block>(*f.level, 6.0F, 0.0F, 1.0F, 4.0F, 0.6F, c.type, false);
        f.create();
        f.step();
        door.setTargetZ(c.raised);
        EXPECT_EQ(slide.count(), 1U);
        // The body goes as the door passes half a unit.
        f.steps(490 / LevelFixture::kStep);
        EXPECT_TRUE(door.getBody()->isActive());
        f.steps(20 / LevelFixture::kStep);
        EXPECT_FALSE(door.getBody()->isActive());
        // Sums of float steps may need one step more to reach the top.
        f.steps((c.msUp - 510) / LevelFixture::kStep + 1);
        EXPECT_FLOAT_EQ(door.getOffset(), c.raised) << static_cast<int>(c.type);

        // The ball rolls on underneath.
        f.stepUntil([&] { return ball.getX() > 8.0F; }, 2000, 0.0F, 10.0F);
        EXPECT_GT(ball.getX(), 8.0F);
        ball.getPhysicsBody().stop();

        door.setTargetZ(0.0F);
        EXPECT_EQ(slide.count(), 2U);
        f.steps(c.msUp / LevelFixture::kStep + 1);
        EXPECT_FLOAT_EQ(door.getOffset(), 0.0F);
        EXPECT_TRUE(door.getBody()->isActive());

        // Closed again, it stops the ball coming back.
        f.steps(400, 0.0F, -10.0F);
        EXPECT_GT(ball.getX() - ball.getBounds().getRadius(), 6.99F - 0.02F);
        EXPECT_LT(ball.getX(), 8.0F);
    }
}

TEST(BlockTest, ALoweringDoorHoversOverABallAndClosesOnceItHasGone) {
    LevelFixture f;
    f.floor(0, 0, 12, 4);
    Block& door = f.item<Block>(*f.level, 5.0F, 0.0F, 2.0F, 4.0F, 0.6F, Type::RED, false);
    f.create();
    door.setTargetZ(2.0F);
    f.steps(401);
    ASSERT_FLOAT_EQ(door.getOffset(), 2.0F);
    Ball& ball = f.ball(6, 2);

    door.setTargetZ(0.0F);
    f.steps(600);
    EXPECT_FLOAT_EQ(door.getOffset(), 0.5F);
    EXPECT_FALSE(door.getBody()->isActive());
    EXPECT_NEAR(ball.getX(), 6.0F, 1e-3F);

    // The ball leaves; the first step after its shape is clear of the footprint the
    // door goes on down, solid again below half a unit, and rests 500 ms later.
    const int out = f.stepUntil([&] { return ball.getX() - 0.4F > 7.0F; }, 2000, 0.0F, 10.0F);
    ASSERT_GT(out, 0);
    const float left = door.getOffset();
    f.step(0.0F, 10.0F);
    EXPECT_LT(door.getOffset(), left);
    EXPECT_TRUE(door.getBody()->isActive());
    f.steps(500 / LevelFixture::kStep);
    EXPECT_FLOAT_EQ(door.getOffset(), 0.0F);
}

TEST(BlockTest, ABallRollingIntoAClosingDoorIsPushedBackOut) {
    LevelFixture f;
    f.floor(0, 0, 12, 4);
    Block& door = f.item<Block>(*f.level, 6.0F, 0.0F, 1.0F, 4.0F, 0.6F, Type::BLUE, false);
    Ball& ball = f.ball(2, 2);
    f.create();
    door.setTargetZ(2.0F);
    f.steps(400);
    door.setTargetZ(0.0F);
    // Below half a unit it is solid again, though not yet down.
    f.steps(1700 / LevelFixture::kStep);
    ASSERT_GT(door.getOffset(), 0.0F);
    ASSERT_TRUE(door.getBody()->isActive());
    const Rebound r = rollInto(f, ball, 1.0F);
    EXPECT_LT(r.out, 0.0F);
    EXPECT_LT(ball.getX() + 0.4F, 6.01F + 0.02F);
}

TEST(BlockTest, AnUpDownWallRisesAndSinksOnItsTimerButNotIntoABall) {
    test::SoundSlot slide(Block::slide);
    LevelFixture f;
    f.floor(0, 0, 12, 4);
    Block& wall = f.item<Block>(*f.level, 6.0F, 0.0F, 1.0F, 4.0F, 1.0F, Type::METAL, false,
                                std::string("1,metal,updown,1000,100"));
    EXPECT_TRUE(wall.isUpDown());
    EXPECT_FLOAT_EQ(wall.getOffset(), -0.95F);
    f.create();
    f.step();
    EXPECT_FALSE(wall.getBody()->isActive());
    // It turns at 100 ms and rises 0.004 a millisecond: 237.5 ms to the top.
    f.steps(95 / LevelFixture::kStep);
    EXPECT_FLOAT_EQ(wall.getTargetZ(), 0.0F);
    f.steps(240 / LevelFixture::kStep);
    EXPECT_FLOAT_EQ(wall.getOffset(), 0.0F);
    EXPECT_TRUE(wall.getBody()->isActive());
    // Next turn at 1100 ms: down again, its body off once sunk.
    f.steps(1000 / LevelFixture::kStep);
    EXPECT_FLOAT_EQ(wall.getTargetZ(), -0.95F);
    f.steps(300 / LevelFixture::kStep);
    EXPECT_FLOAT_EQ(wall.getOffset(), -0.95F);
    EXPECT_FALSE(wall.getBody()->isActive());
    EXPECT_EQ(slide.count(), 2U);

    // A ball over it keeps it sunk at every attempt; it rises once the ball has gone.
    Ball& ball = f.ball(6.5F, 2.0F);
    f.steps(1000 / LevelFixture::kStep);
    EXPECT_FLOAT_EQ(wall.getOffset(), -0.95F);
    EXPECT_FLOAT_EQ(wall.getTargetZ(), 0.0F);
    ball.getBounds().setX(10.0F);
    f.steps(250 / LevelFixture::kStep);
    EXPECT_FLOAT_EQ(wall.getOffset(), 0.0F);
}

// An up-down wall's numbers come from the drawing and may lie anywhere in the int
// range; each extreme id moves step for step as an ordinary id of the same meaning.
TEST(BlockTest, AnUpDownWallWithExtremeNumbersMovesAsItsOrdinaryTwin) {
    struct Case {
        const char* extreme;
        const char* ordinary;
        bool rises;  // within the 20 s stepped
    };
    const std::vector<Case> cases = {
        // A first turn at or before 0 comes on the first step.
        {"1,metal,updown,1000,-2147483648", "1,metal,updown,1000,0", true},
        // One later than any play never comes.
        {"1,metal,updown,1000,2147483647", "1,metal,updown,1000,100000", false},
        // An interval of 0 or less turns on every step, as one of 1 ms does.
        {"1,metal,updown,-2147483648,0", "1,metal,updown,1,0", true},
        {"1,metal,updown,-2147483648,-2147483648", "1,metal,updown,1,0", true},
        {"1,metal,updown,-2147483648,2147483647", "1,metal,updown,1,100000", false},
        // One longer than any play turns once.
        {"1,metal,updown,2147483647,0", "1,metal,updown,100000,0", true},
        {"1,metal,updown,2147483647,-2147483648", "1,metal,updown,100000,0", true},
    };
    for (const Case& c : cases) {
        LevelFixture f;
        f.floor(0, 0, 12, 4);
        Block& extreme = f.item<Block>(*f.level, 2.0F, 0.0F, 1.0F, 4.0F, 1.0F, Type::METAL, false,
                                       std::string(c.extreme));
        Block& ordinary = f.item<Block>(*f.level, 8.0F, 0.0F, 1.0F, 4.0F, 1.0F, Type::METAL, false,
                                        std::string(c.ordinary));
        f.create();
        bool rose = false;
        for (int i = 1; i <= 4000; ++i) {
            f.step();
            ASSERT_EQ(extreme.getOffset(), ordinary.getOffset()) << c.extreme << " step " << i;
            ASSERT_EQ(extreme.getTargetZ(), ordinary.getTargetZ()) << c.extreme << " step " << i;
            ASSERT_EQ(extreme.getBody()->isActive(), ordinary.getBody()->isActive())
                << c.extreme << " step " << i;
            ASSERT_GE(extreme.getOffset(), -0.95F) << c.extreme;
            ASSERT_LE(extreme.getOffset(), 0.0F) << c.extreme;
            rose = rose || extreme.getOffset() == 0.0F;
        }
        EXPECT_EQ(rose, c.rises) << c.extreme;
    }
}

TEST(BlockTest, TheSlideSoundPlaysAtMostOnceIn600ms) {
    test::SoundSlot slide(Block::slide);
    LevelFixture f;
    Block& door = f.item<Block>(*f.level, 6.0F, 0.0F, 1.0F, 4.0F, 0.6F, Type::RED, false);
    f.create();
    // Never before the first step.
    door.setTargetZ(1.0F);
    EXPECT_EQ(slide.count(), 0U);
    f.step();
    door.setTargetZ(2.0F);
    door.setTargetZ(2.0F);
    f.steps(400 / LevelFixture::kStep);
    door.setTargetZ(0.0F);
    EXPECT_EQ(slide.count(), 1U);
    f.steps(700 / LevelFixture::kStep);
    door.setTargetZ(2.0F);
    EXPECT_EQ(slide.count(), 2U);
    EXPECT_FLOAT_EQ(slide.recorder.plays[0].pitch, 1.0F);
    EXPECT_FLOAT_EQ(slide.recorder.plays[0].gain, 1.0F);

    // However long the level has run, the gate stays open: its count stops once it
    // has run out instead of wrapping round the int range.
    GlobalEmitter hub(nullptr);
    for (int i = 0; i < 8; ++i) {
        door.update(hub, INT_MAX / 4, 0.0F, 0.0F);
    }
    door.setTargetZ(1.0F);
    EXPECT_EQ(slide.count(), 3U);
}

TEST(BlockTest, SolidityFollowsTheHeightAndTheOffset) {
    LevelFixture f;
    Block& low = f.item<Block>(*f.level, 0.0F, 0.0F, 1.0F, 1.0F, 0.05F, Type::WOOD, false);
    Block& invisible =
        f.item<Block>(*f.level, 2.0F, 0.0F, 1.0F, 1.0F, 0.05F, Type::INVISIBLE, false);
    Block& wall = f.item<Block>(*f.level, 4.0F, 0.0F, 1.0F, 1.0F, 0.6F, Type::WOOD, false);
    f.create();
    f.step();
    // Lower than 0.1 a block is never solid; an invisible one always is.
    EXPECT_FALSE(low.getBody()->isActive());
    EXPECT_TRUE(invisible.getBody()->isActive());
    EXPECT_TRUE(wall.getBody()->isActive());
    EXPECT_FALSE(wall.hit(nullptr, 0.0F));
    invisible.setTargetZ(2.0F);
    f.steps(1000);
    EXPECT_EQ(invisible.getOffset(), 0.0F);
    EXPECT_TRUE(invisible.getBody()->isActive());
}

TEST(BlockTest, ADoorIsInsetFromItsRectangleAndCopiedFromIt) {
    LevelFixture f;
    const Block door(*f.level, 2.0F, 3.0F, 1.0F, 2.0F, 0.6F, Type::YELLOW, false);
    EXPECT_FLOAT_EQ(door.getBox().getX(), 2.01F);
    EXPECT_FLOAT_EQ(door.getBox().getY(), 3.01F);
    EXPECT_FLOAT_EQ(door.getBox().getWidth(), 0.98F);
    EXPECT_FLOAT_EQ(door.getBox().getHeight(), 1.98F);
    Map other(0, 0);
    const std::unique_ptr<MapElement> copied = door.copy(other);
    const auto& copy = dynamic_cast<const Block&>(*copied);
    EXPECT_EQ(copy.getBox().toString(), door.getBox().toString());
    EXPECT_EQ(copy.getType(), Type::YELLOW);

    const std::string text = door.toString();
    EXPECT_EQ(text.rfind("[Block (", 0), 0U);
    EXPECT_NE(text.find(") " + door.getBox().toString() + " 5)"), std::string::npos) << text;

    const Block wood(*f.level, 2.0F, 3.0F, 1.0F, 2.0F, 0.6F, Type::WOOD, false);
    EXPECT_FLOAT_EQ(wood.getBox().getX(), 2.0F);
}

TEST(BlockTest, AnUpDownIdThatDoesNotReadFailsTheBlock) {
    LevelFixture f;
    for (const char* id : {"updown", "1,updown", "1,metal,updown,soon", "1,metal,updown,1000,x",
                           "1,metal,updown,99999999999"}) {
        EXPECT_THROW(Block(*f.level, 0, 0, 1, 1, 1, Type::METAL, false, id), std::invalid_argument)
            << id;
    }
    const Block defaults(*f.level, 0, 0, 1, 1, 1, Type::METAL, false, "1,metal,updown");
    EXPECT_TRUE(defaults.isUpDown());
}

}  // namespace
}  // namespace lumenfell::marbolix
