// Power pills, shrink and speed tokens collected by a rolling ball.
#include <gtest/gtest.h>

#include <stdexcept>

#include "marbolix/items/PowerPill.h"
#include "marbolix/items/ShrinkToken.h"
#include "marbolix/items/SpeedToken.h"
#include "marbolix/play/Ball.h"
#include "support/ItemTestSupport.h"

namespace lumenfell::marbolix {
namespace {

using test::inLevel;
using test::LevelFixture;
using test::SoundSlot;

// Calling hit directly with no ball stands in for a pickup. The pill counts as finished at once,
// but the hub still holds its effect until the next step, so the effect count is checked only
// after that step.
TEST(PickupTest, APowerPillSparklesUntilItIsCollected) {
    LevelFixture f;
    PowerPill& pill = f.item<PowerPill>(*f.level, 4.0F, 1.0F, std::string("powerpill"));
    f.create();
    // One sparkle a step while it waits.
    f.steps(10);
    EXPECT_EQ(f.hub.getEngine().getParticleCount(), 10);
    EXPECT_EQ(f.hub.getEffectCount(), 1U);
    pill.hit(nullptr, 0.0F);
    EXPECT_TRUE(pill.finished());
    f.step();
    EXPECT_EQ(f.hub.getEffectCount(), 0U);
    // No more; the last ones fade and die within their 600 ms.
    f.steps(120);
    EXPECT_EQ(f.hub.getEngine().getParticleCount(), 0);
}

TEST(PickupTest, APowerPillPowersTheBallForTenSeconds) {
    SoundSlot collect(PowerPill::collect);
    LevelFixture f;
    f.floor(0, 0, 10, 2);
    // The wall stands between the pill and the far end of the floor, so the ball, pushed towards
    // larger x, is stopped before it can roll off.
    f.item<test::TestWall>(6.0F, 0.0F, 0.5F, 2.0F);
    Ball& ball = f.ball(1, 1);
    PowerPill& pill = f.item<PowerPill>(*f.level, 4.0F, 1.0F, std::string("powerpill"));
    f.create();
    ASSERT_GT(f.stepUntil([&] { return !inLevel(*f.level, pill); }, 2000, 0, 10), 0);
    EXPECT_TRUE(ball.isPowerOn());
    ASSERT_EQ(collect.count(), 1U);
    EXPECT_FLOAT_EQ(collect.last().pitch, 1.5F);
    EXPECT_TRUE(pill.finished());

    // 10000 ms from the collection, then the power is gone.
    f.steps(2000 - 2);
    // A step is 5 ms, so 1998 steps make 9990 ms and the power must still be on. The two steps
    // that follow complete the 10000 ms.
    EXPECT_TRUE(ball.isPowerOn());
    f.steps(2);
    EXPECT_FALSE(ball.isPowerOn());
}

TEST(PickupTest, ASecondPillRestartsThePower) {
    LevelFixture f;
    f.floor(0, 0, 10, 2);
    f.item<test::TestWall>(9.5F, 0.0F, 0.5F, 2.0F);
    Ball& ball = f.ball(1, 1);
    f.item<PowerPill>(*f.level, 3.0F, 1.0F, std::string("powerpill"));
    PowerPill& second = f.item<PowerPill>(*f.level, 8.0F, 1.0F, std::string("powerpill"));
    f.create();
    ASSERT_GT(f.stepUntil([&] { return ball.isPowerOn(); }, 2000, 0, 10), 0);
    EXPECT_TRUE(inLevel(*f.level, second));
    // 1000 steps put the ball 5000 ms into the first pill's power before the second one is taken.
    f.steps(1000);
    test::placeBall(ball, 8.0F, 1.0F);
    f.step();
    EXPECT_FALSE(inLevel(*f.level, second));
    f.steps(1900);
    // 1900 steps are 9500 ms after the second pill but about 14500 ms after the first. The power
    // can only still be on if the second pill started the ten seconds anew.
    EXPECT_TRUE(ball.isPowerOn());
    EXPECT_FALSE(ball.isDead());
}

TEST(PickupTest, TokensShrinkOrSpeedTheBallForTheirLength) {
    struct Case {
        const char* id;
        bool shrink;
        int length;
    };
    // The field after the name is the length in milliseconds. Without it the length is 10000, and
    // a further field, as in "shrink,3000,9", leaves it unchanged.
    for (const Case c : {Case{"shrink,7000", true, 7000}, Case{"shrink", true, 10000},
                         Case{"shrink,3000,9", true, 3000}, Case{"speed,2000", false, 2000},
                         Case{"speed", false, 10000}}) {
        SCOPED_TRACE(c.id);
        // Both sounds are recorded in each case, so a token that plays the other kind's sound is
        // noticed as well.
        SoundSlot shrinkSound(ShrinkToken::kind.collect);
        SoundSlot speedSound(SpeedToken::kind.collect);
        LevelFixture f;
        f.floor(0, 0, 30, 30);
        Ball& ball = f.ball(1, 1);
        Token* token = nullptr;
        if (c.shrink) {
            token = &f.item<ShrinkToken>(*f.level, 2.5F, 1.0F, std::string(c.id));
        } else {
            token = &f.item<SpeedToken>(*f.level, 2.5F, 1.0F, std::string(c.id));
        }
        EXPECT_EQ(token->getEffectLength(), c.length);
        f.create();
        ASSERT_GT(f.stepUntil([&] { return !inLevel(*f.level, *token); }, 2000, 0, 10), 0);
        EXPECT_EQ((c.shrink ? shrinkSound : speedSound).count(), 1U);
        EXPECT_EQ((c.shrink ? speedSound : shrinkSound).count(), 0U);
        const auto affected = [&] { return c.shrink ? ball.isShrunk() : ball.isSpedUp(); };
        EXPECT_TRUE(affected());
        if (c.shrink) {
            EXPECT_FLOAT_EQ(ball.getSize(), 0.6F);
        }
        // The middle of the 30 by 30 floor leaves the ball room to go on rolling until the effect
        // ends. The limit of 3000 steps is 15000 ms, well over the longest length of 10000.
        test::placeBall(ball, 15.0F, 15.0F);
        const int lasted = f.stepUntil([&] { return !affected(); }, 3000);
        // Within a step or two of the length, counted from the step of the pickup.
        EXPECT_NEAR(lasted * LevelFixture::kStep, c.length, 15);
        if (c.shrink) {
            EXPECT_FLOAT_EQ(ball.getSize(), 1.0F);
        }
    }
}

// Both runs get the same push for 60 steps (300 ms) and then roll freely for 400 steps (2000 ms),
// so the token is the only difference between the two final x positions.
TEST(PickupTest, ASpedUpBallCoastsFarther) {
    const auto coast = [](bool withToken) {
        LevelFixture f;
        f.floor(0, 0, 60, 4);
        Ball& ball = f.ball(1, 2);
        if (withToken) {
            f.item<SpeedToken>(*f.level, 2.0F, 2.0F, std::string("speed"));
        }
        f.create();
        f.steps(60, 0, 10);
        f.steps(400);
        return ball.getX();
    };
    EXPECT_GT(coast(true), coast(false) + 1.0F);
}

// The casts are to references, so a copy of the wrong class throws std::bad_cast and fails the
// test before any length is compared.
TEST(PickupTest, ATokenCopyCarriesItsLength) {
    LevelFixture f;
    auto& speed = f.item<SpeedToken>(*f.level, 2.0F, 2.0F, std::string("speed"));
    auto& shrink = f.item<ShrinkToken>(*f.level, 3.0F, 2.0F, std::string("shrink,7000,1"));
    Map other(0, 0);
    auto speedCopy = speed.copy(other);
    auto shrinkCopy = shrink.copy(other);
    EXPECT_EQ(dynamic_cast<SpeedToken&>(*speedCopy).getEffectLength(), 10000);
    EXPECT_EQ(dynamic_cast<ShrinkToken&>(*shrinkCopy).getEffectLength(), 7000);
}

TEST(PickupTest, ATokenLengthThatIsNotANumberFailsTheLevel) {
    Map level(0, 0);
    EXPECT_THROW(ShrinkToken(level, 1.0F, 1.0F, "shrink,long"), std::invalid_argument);
    // "1.5" begins with a valid integer, which std::stoi alone would read as 1. The whole field
    // has to be a number for the token to be accepted.
    EXPECT_THROW(SpeedToken(level, 1.0F, 1.0F, "speed,1.5"), std::invalid_argument);
}

}  // namespace
}  // namespace lumenfell::marbolix
