// Teleports sending a rolling ball to their partners.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "marbolix/items/Teleport.h"
#include "marbolix/play/Ball.h"
#include "support/ItemTestSupport.h"

namespace lumenfell::marbolix {
namespace {

using test::LevelFixture;
using test::SoundSlot;

// The exact float comparison works because an arriving ball is put on the pad's very centre. It
// holds only until the ball moves on, so callers test it after each step through stepUntil.
bool at(const Ball& ball, const Teleport& pad) {
    return !ball.isTeleporting() && ball.getX() == pad.getX() && ball.getY() == pad.getY();
}

TEST(TeleportTest, ARollingBallIsCaughtAndArrivesOnThePartner) {
    SoundSlot noise(Teleport::noise);
    LevelFixture f;
    f.floor(0, 0, 12, 12);
    // The ball rolls along y = 1.2, 0.2 beside the pad's centre. With a radius of 0.4 it reaches
    // that centre at about x = 3.65, and the 0.1 in the check below allows for the distance
    // covered in one step.
    Ball& ball = f.ball(1, 1.2F);
    Teleport& from = f.item<Teleport>(*f.level, std::string("teleport,1"), 4.0F, 1.0F);
    // Pads are partners when their numbers match; the extra field does not keep this one from
    // being found.
    Teleport& to = f.item<Teleport>(*f.level, std::string("teleport,1,extra"), 8.0F, 8.0F);
    f.create();

    ASSERT_GT(f.stepUntil([&] { return ball.isTeleporting(); }, 2000, 0, 10), 0);
    // Caught once the pad's centre is within the ball, grazing as it is.
    EXPECT_LE(std::hypot(ball.getX() - 4.0F, ball.getY() - 1.0F), 0.4F + 0.1F);
    EXPECT_EQ(ball.getLastTeleport(), &from);
    ASSERT_EQ(noise.count(), 1U);
    EXPECT_FLOAT_EQ(noise.last().gain, 0.2F);

    ASSERT_GT(f.stepUntil([&] { return at(ball, to); }, 2000, 0, 10), 0);
    EXPECT_EQ(ball.getLastTeleport(), &to);
    EXPECT_FLOAT_EQ(ball.getSize(), 1.0F);
    // Arriving is silent.
    EXPECT_EQ(noise.count(), 1U);
}

TEST(TeleportTest, TheBallMayRollBackOverThePartnerUntilItHasBeenAwayByMoreThanEightTenths) {
    SoundSlot noise(Teleport::noise);
    LevelFixture f;
    f.floor(0, 0, 12, 12);
    Ball& ball = f.ball(4, 1);
    Teleport& from = f.item<Teleport>(*f.level, std::string("teleport,3"), 4.0F, 1.0F);
    Teleport& to = f.item<Teleport>(*f.level, std::string("teleport,3"), 8.0F, 8.0F);
    f.create();
    ASSERT_GT(f.stepUntil([&] { return at(ball, to); }, 2000), 0);

    // 0.7 away and back: the partner is still the last teleport, nothing happens.
    test::placeBall(ball, 8.7F, 8.0F);
    // The distance to the last teleport is looked at during a step, so moving the ball away and
    // back without one would go unnoticed.
    f.step();
    EXPECT_EQ(ball.getLastTeleport(), &to);
    test::placeBall(ball, 8.0F, 8.0F);
    f.steps(50);
    EXPECT_FALSE(ball.isTeleporting());
    EXPECT_EQ(noise.count(), 1U);

    // 0.9 away: forgotten, and coming back sends the ball again.
    test::placeBall(ball, 8.9F, 8.0F);
    f.step();
    EXPECT_EQ(ball.getLastTeleport(), nullptr);
    // 8.1 is only 0.1 from the pad's centre, well within the ball's radius, so a single step is
    // enough to catch it.
    test::placeBall(ball, 8.1F, 8.0F);
    f.step();
    EXPECT_TRUE(ball.isTeleporting());
    EXPECT_EQ(noise.count(), 2U);
    ASSERT_GT(f.stepUntil([&] { return at(ball, from); }, 2000), 0);
}

TEST(TeleportTest, WithTwoPartnersEachJourneyEndsOnOneOfThem) {
    LevelFixture f;
    f.floor(0, 0, 12, 12);
    Ball& ball = f.ball(1, 1);
    Teleport& from = f.item<Teleport>(*f.level, std::string("teleport,1"), 1.0F, 1.0F);
    Teleport& b = f.item<Teleport>(*f.level, std::string("teleport,1"), 6.0F, 6.0F);
    Teleport& c = f.item<Teleport>(*f.level, std::string("teleport,1"), 10.0F, 2.0F);
    f.create();
    int toB = 0;
    int toC = 0;
    for (int journey = 0; journey < 20; ++journey) {
        // A step at 3,3, more than 0.8 from all three pads, clears the last teleport, so each
        // journey starts from the same state.
        test::placeBall(ball, 3.0F, 3.0F);
        f.step();
        test::placeBall(ball, from.getX(), from.getY());
        ASSERT_GT(f.stepUntil([&] { return at(ball, b) || at(ball, c); }, 2000), 0);
        toB += at(ball, b) ? 1 : 0;
        toC += at(ball, c) ? 1 : 0;
    }
    EXPECT_EQ(toB + toC, 20);
    // If the choice is even, a given partner gets two or fewer of twenty journeys in only about
    // one run in 5000.
    EXPECT_GT(toB, 2);
    EXPECT_GT(toC, 2);
}

TEST(TeleportTest, ATeleportWithoutAPartnerKeepsTheBallOnItsPad) {
    SoundSlot noise(Teleport::noise);
    LevelFixture f;
    f.floor(0, 0, 12, 12);
    Ball& ball = f.ball(1, 1);
    Teleport& lone = f.item<Teleport>(*f.level, std::string("teleport,9"), 3.0F, 1.0F);
    // This pad has another number, so it must not serve as a partner: the ball has to come back to
    // the lone pad.
    f.item<Teleport>(*f.level, std::string("teleport,8"), 9.0F, 9.0F);
    f.create();
    ASSERT_GT(f.stepUntil([&] { return ball.isTeleporting(); }, 2000, 0, 10), 0);
    ASSERT_GT(f.stepUntil([&] { return !ball.isTeleporting(); }, 2000), 0);
    EXPECT_TRUE(at(ball, lone));
    EXPECT_EQ(ball.getLastTeleport(), &lone);
    EXPECT_FALSE(ball.isDead());
    // It rolls off like any ball, and the pad catches it again on its way back.
    f.steps(100, 0, 10);
    // Beyond x = 4 the ball is more than 0.8 from the pad at x = 3, so the pad is forgotten as its
    // last teleport and can catch it again.
    EXPECT_GT(ball.getX(), 4.0F);
    ASSERT_GT(f.stepUntil([&] { return ball.isTeleporting(); }, 2000, 0, -10), 0);
    EXPECT_EQ(noise.count(), 2U);
    ASSERT_GT(f.stepUntil([&] { return !ball.isTeleporting(); }, 2000), 0);
    EXPECT_TRUE(at(ball, lone));
}

TEST(TeleportTest, TwoSparklesCircleThePadEveryFiftyMilliseconds) {
    LevelFixture f;
    Teleport& pad = f.item<Teleport>(*f.level, std::string("teleport,1"), 3.0F, 1.0F);
    f.create();
    f.steps(1);
    // The first pair comes in the very first step. At 5 ms a step, later pairs follow every ten
    // steps, at steps 11, 21 and so on up to 71, which makes eight pairs by step 80, when the
    // first is still alive.
    EXPECT_EQ(f.hub.getEngine().getParticleCount(), 2);
    f.steps(79);
    // One pair each 50 ms, each living 400 ms: eight pairs alive.
    EXPECT_EQ(f.hub.getEngine().getParticleCount(), 16);
    EXPECT_FALSE(pad.finished());
}

TEST(TeleportTest, AnIdWithoutANumberFailsTheLevel) {
    Map level(0, 0);
    // A missing number and one that cannot be read are refused with the same exception.
    EXPECT_THROW(Teleport(level, "teleport", 1.0F, 1.0F), std::invalid_argument);
    EXPECT_THROW(Teleport(level, "teleport,one", 1.0F, 1.0F), std::invalid_argument);
}

}  // namespace
}  // namespace lumenfell::marbolix
