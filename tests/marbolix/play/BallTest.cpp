/*
 * Runs balls through small hand-built levels and checks what the steps do to their motion, sounds,
 * size, fate and particles. A test lays out floors, balls and items in a LevelFixture, calls
 * create(), then steps the level and reads the ball back, counting steps where timing matters. A
 * step is 5 ms, so 200 of them make a second. The sounds are static pointers in Ball, which the
 * fixture aims at recorders of its own for the length of one test.
 */
#include "marbolix/play/Ball.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "marbolix/effect/PoolHog.h"
#include "marbolix/items/ExitItem.h"
#include "marbolix/items/Teleport.h"
#include "support/LevelFixture.h"
#include "support/RecordingSound.h"

namespace lumenfell::marbolix {
namespace {

using test::LevelFixture;
using test::RecordingSound;
using test::TestWall;

// The ball's class sounds, recorded for one test; the types are built again around
// them, since each type keeps the contact sound it was given.
class BallTest : public testing::Test {
protected:
    BallTest() {
        Ball::hitSound = &hit;
        Ball::popSound = &pop;
        Ball::growSound = &grow;
        Ball::fallSound = &fall;
        Ball::leaveSound = &leave;
        Ball::initTypes();
    }
    // The recorders are members and die after this body, so the static pointers are cleared and
    // the types rebuilt while the recorders still exist. Otherwise Ball would be left holding
    // pointers to destroyed objects.
    ~BallTest() override {
        Ball::hitSound = nullptr;
        Ball::popSound = nullptr;
        Ball::growSound = nullptr;
        Ball::fallSound = nullptr;
        Ball::leaveSound = nullptr;
        Ball::initTypes();
    }

    RecordingSound hit, pop, grow, fall, leave;
};

TEST_F(BallTest, OnlyTheBallThatMovedMakesItsContactSoundAndOnlyOverATouch) {
    LevelFixture f;
    f.floor(0, 0, 10, 10);
    Ball& ball = f.ball(5, 5);
    Ball& other = f.ball(8, 8);
    f.create();
    f.step();
    struct Case {
        float depth;
        bool sounds;
    };
    for (const Case c : {Case{0.02F, false}, Case{-0.02F, false}, Case{0.05F, true},
                         Case{-0.05F, true}, Case{0.01F, false}}) {
        hit.reset();
        // The argument is the ball that moved, so passing the ball to itself makes it the mover.
        // The gain follows the signed depth: 0.05 gives 1.0 and -0.05 gives -1.0, while 0.02
        // either way is too shallow to sound.
        EXPECT_FALSE(ball.hit(&ball, c.depth));
        ASSERT_EQ(hit.count(), c.sounds ? 1U : 0U) << c.depth;
        if (c.sounds) {
            EXPECT_FLOAT_EQ(hit.plays[0].gain, c.depth * 20.0F);
            EXPECT_EQ(hit.plays[0].pitch, 1.0F);
        }
    }
    hit.reset();
    // Now the other ball is asked while the first is the mover, at twice the depth that sounded
    // above.
    EXPECT_FALSE(other.hit(&ball, 0.1F)) << "balls meet solidly";
    EXPECT_EQ(hit.count(), 0U) << "the ball that was hit is silent";
    ball.pop();
    EXPECT_FALSE(ball.hit(&ball, 0.1F));
    EXPECT_EQ(hit.count(), 0U) << "a bursting ball is silent";
}

// The distance past the edge decides each case: 4.19 is 0.19 out, inside the 0.2 circle, so the
// ball stays, while 4.25 is 0.25 out and lost. With a speed friction of 0.995, five frictions take
// 0.2 to about 0.195, against 0.199 for one.
TEST_F(BallTest, TheCentreCircleDecidesALossAndAnEdgeCentreDragsFiveTimesAStep) {
    struct Case {
        float x;
        bool lost;
        int frictions;  // speed frictions a step
    };
    // The floor ends at x = 4; the centre circle has radius 0.2, the outline 0.4.
    for (const Case c : {Case{2.0F, false, 1}, Case{4.05F, false, 5}, Case{4.19F, false, 5},
                         Case{4.25F, true, 0}}) {
        SCOPED_TRACE(c.x);
        LevelFixture f;
        f.floor(0, 0, 4, 10);
        Ball& ball = f.ball(c.x, 5);
        f.create();
        // The recorder outlives each case's level, so it is cleared to count this case alone.
        fall.reset();
        // The velocity runs along the edge, so the distance past it stays as the case set it.
        ball.getPhysicsBody().setVelocity(0.0F, 0.2F);
        f.step();
        EXPECT_EQ(ball.isDead(), c.lost);
        EXPECT_EQ(fall.count(), c.lost ? 1U : 0U);
        if (!c.lost) {
            const float f1 = ball.getType().getSpeedFriction();
            EXPECT_FLOAT_EQ(ball.getVelocityY(),
                            0.2F * std::pow(f1, static_cast<float>(c.frictions)));
        }
    }
}

TEST_F(BallTest, FallingPoppingAndExplodingEndInTheLossAtTheirOwnSteps) {
    {
        LevelFixture f;
        f.floor(0, 0, 4, 4);
        Ball& ball = f.ball(5, 2);
        f.create();
        f.step();
        ASSERT_TRUE(ball.isDead());
        // The centre starts a whole unit past the floor's end, so the first step already lost the
        // ball. The 182 steps, 910 ms, are counted from there.
        EXPECT_EQ(f.stepUntil([&] { return ball.fallComplete(); }, 500), 182);
    }
    {
        LevelFixture f;
        f.floor(0, 0, 4, 4);
        Ball& ball = f.ball(2, 2);
        f.create();
        // Unlike explode() in the next block, pop() takes effect before the ball's first step. The
        // loss follows after 201 steps, one more than a full second.
        ball.pop();
        ball.pop();
        EXPECT_EQ(pop.count(), 1U) << "a second burst is ignored";
        EXPECT_EQ(f.stepUntil([&] { return ball.isDead(); }, 500), 201);
        EXPECT_TRUE(ball.fallComplete()) << "lost beyond the fall depth at once";
    }
    {
        LevelFixture f;
        f.floor(0, 0, 4, 4);
        Ball& ball = f.ball(2, 2);
        f.create();
        // Clears the burst of the block above, since one recorder serves the whole test.
        pop.reset();
        ball.explode();
        EXPECT_FALSE(ball.isExploding()) << "before its first step a ball cannot explode";
        f.step();
        ball.explode();
        ball.explode();
        ASSERT_TRUE(ball.isExploding());
        ball.pop();
        EXPECT_EQ(pop.count(), 1U) << "the burst sounds even while exploding";
        // Shaken within 0.05 of where it was, never moving off.
        for (int i = 0; i < 50; ++i) {
            // The second argument drives a rolling ball towards greater x, so this push would
            // carry the ball away if the explosion did not hold it.
            f.step(0.0F, 20.0F);
            EXPECT_NEAR(ball.getX(), 2.0F, 0.05F);
            EXPECT_NEAR(ball.getY(), 2.0F, 0.05F);
        }
    }
    {
        LevelFixture f;
        f.floor(0, 0, 4, 4);
        Ball& ball = f.ball(2, 2);
        f.create();
        f.step();
        ball.explode();
        // No pop() is called here: the explosion alone leads to the loss, 2200 ms after it began.
        EXPECT_EQ(f.stepUntil([&] { return ball.isDead(); }, 500), 440);
        EXPECT_TRUE(ball.fallComplete());
    }
}

TEST_F(BallTest, ABallInAnExitRisesToItsCentreAndCanNoLongerBeLost) {
    LevelFixture f;
    Floor& floor = f.floor(0, 0, 4, 4);
    // Starts 0.2 off the exit's centre, so the closing check on x shows that the ball was drawn
    // in.
    Ball& ball = f.ball(2.2F, 2.0F);
    ExitItem& exit = f.item<ExitItem>(*f.level, 2.0F, 2.0F, std::nullopt);
    f.create();
    ASSERT_TRUE(exit.isShown());
    f.step();
    ASSERT_TRUE(ball.throughExit());
    EXPECT_EQ(leave.count(), 1U);
    // A ball with no floor under its centre circle is lost, so taking the floor away now shows
    // that one already in the exit is exempt.
    f.level->removeFloor(floor);
    const int steps = f.stepUntil([&] { return ball.completed(); }, 500);
    // The step that entered the exit ran before stepUntil began counting, hence the one added. The
    // whole passage takes 780 ms.
    EXPECT_EQ(steps + 1, 156) << "counting the step of entry";
    EXPECT_FALSE(ball.isDead());
    EXPECT_NEAR(ball.getX(), 2.0F, 1e-4F);
    EXPECT_LT(ball.getZ(), -60.0F);
    EXPECT_EQ(fall.count(), 0U);
}

TEST_F(BallTest, ATeleportShrinksTheBallAwayParksItAndGrowsItOnThePartner) {
    LevelFixture f;
    f.floor(0, 0, 10, 4);
    Ball& ball = f.ball(2, 3);
    Teleport& from = f.item<Teleport>(*f.level, "teleport,1", 2.0F, 2.0F);
    Teleport& to = f.item<Teleport>(*f.level, "teleport,1", 8.0F, 2.0F);
    f.create();
    f.step();
    ball.teleport(from);
    ASSERT_TRUE(ball.isTeleporting());
    // Had this call been accepted, the last teleport would no longer be the first pad.
    ball.teleport(to);
    EXPECT_EQ(ball.getLastTeleport(), &from) << "a teleport during a teleport does nothing";

    // Half a second shrinking on the pad, a quarter parked outside the level, half a
    // second growing on the partner.
    int parked = 0;
    // The push of 20 lasts through the whole trip, so ending at exactly 8.0 also shows that the
    // ball does not roll off while it grows.
    const int steps = f.stepUntil(
        [&] {
            // Parking puts x at exactly 10000, so an equality test picks out those steps.
            parked += ball.getX() == 10000.0F ? 1 : 0;
            return !ball.isTeleporting();
        },
        1000, 0.0F, 20.0F);
    EXPECT_NEAR(steps, 100 + 50 + 100, 2);
    EXPECT_NEAR(parked, 50, 1);
    EXPECT_EQ(ball.getX(), 8.0F);
    EXPECT_EQ(ball.getLastTeleport(), &to) << "the partner does not send the ball back";
    ball.teleport(from);
    EXPECT_TRUE(ball.isTeleporting()) << "another pad is taken";
}

TEST_F(BallTest, ThePartnerWorksAgainOnceTheBallIsMoreThan08FromIt) {
    LevelFixture f;
    f.floor(0, 0, 10, 4);
    Ball& ball = f.ball(2, 3);
    Teleport& from = f.item<Teleport>(*f.level, "teleport,1", 2.0F, 2.0F);
    Teleport& to = f.item<Teleport>(*f.level, "teleport,1", 6.0F, 2.0F);
    f.create();
    f.step();
    ball.teleport(from);
    f.stepUntil([&] { return !ball.isTeleporting(); }, 1000);
    ASSERT_EQ(ball.getLastTeleport(), &to);
    // Each step the ball rolls on, then asks how far it is from the pad it came out of.
    float lastX = ball.getX();
    ASSERT_GT(f.stepUntil(
                  [&] {
                      if (ball.getLastTeleport() == nullptr) {
                          return true;
                      }
                      // Keeps the last position at which the pad was still remembered. Were the
                      // distance asked before the roll, this value would already lie beyond 6.8
                      // and the check below would fail.
                      lastX = ball.getX();
                      return false;
                  },
                  1000, 0.0F, 10.0F),
              0);
    EXPECT_LE(lastX - 6.0F, 0.8F) << "still armed at 0.8 or less";
    EXPECT_GT(ball.getX() - 6.0F, 0.8F);
    ball.teleport(to);
    EXPECT_TRUE(ball.isTeleporting()) << "the partner works again";
}

TEST_F(BallTest, AShrunkBallRegrowsOnlyWhereItsWholeOutlineIsFree) {
    LevelFixture f;
    f.floor(0, 0, 10, 10);
    Ball& ball = f.ball(5, 5);
    auto& wall = f.item<TestWall>(100.0F, 0.0F, 1.0F, 10.0F);
    f.create();
    ball.shrink(200);
    f.step();
    // The shrunk size is 0.6, and 0.6 times the full radius of 0.4 is 0.24.
    EXPECT_FLOAT_EQ(ball.getBounds().getRadius(), 0.24F);
    // A wall 0.3 from the ball's centre: room for the shrunk ball, not for the whole.
    wall.box.setX(5.3F);
    // The 200 ms ran out after 40 steps, so by the end only the missing room keeps the ball small.
    f.steps(100);
    EXPECT_TRUE(ball.isShrunk()) << "no room to grow";
    EXPECT_EQ(grow.count(), 0U);
    EXPECT_FLOAT_EQ(ball.getBounds().getRadius(), 0.24F);

    // Taking the wall out of the level would not do: a removed item still blocks.
    wall.box.setX(100.0F);
    // One step is enough, because the time is long up and the ball was waiting only for room.
    f.step();
    EXPECT_FALSE(ball.isShrunk());
    EXPECT_EQ(ball.getSize(), 1.0F);
    EXPECT_FLOAT_EQ(ball.getBounds().getRadius(), 0.4F);
    EXPECT_EQ(grow.count(), 1U);

    // A second shrink restarts the time.
    ball.shrink(100);
    // 100 ms are 20 steps. After 15 and 15 more the first shrink would have ended, but the second
    // has run for only 15; the last 6 bring it to 21 and the ball regrows.
    f.steps(15);
    ball.shrink(100);
    f.steps(15);
    EXPECT_TRUE(ball.isShrunk());
    f.steps(6);
    EXPECT_FALSE(ball.isShrunk());

    // A token of no time shrinks the ball for one step, not for good.
    for (const int ms : {0, -50}) {
        ball.shrink(ms);
        EXPECT_EQ(ball.getSize(), 0.6F) << ms;
        f.step();
        EXPECT_EQ(ball.getSize(), 1.0F) << ms;
    }
}

TEST_F(BallTest, TheBallTurns156DegreesForEachUnitItRolls) {
    LevelFixture f;
    f.floor(0, 0, 10, 10);
    Ball& ball = f.ball(2, 5);
    f.create();
    f.step();
    ball.getPhysicsBody().setVelocity(0.5F, 0.0F);
    f.stepUntil([&] { return ball.getX() >= 2.5F; }, 1000);
    // The distance really covered is used, since friction slows the ball and it need not stop at
    // exactly 2.5.
    const float travelled = ball.getX() - 2.0F;
    const glm::quat& rot = ball.getRotation();
    // The w of a unit quaternion is the cosine of half the angle. The absolute value is taken
    // because a quaternion and its negative are the same rotation, and the cap at 1 keeps a
    // rounding error from making acos return NaN. Half a unit turns the ball about 78 degrees,
    // well below the 180 at which this reading would fold back.
    const float degrees = glm::degrees(2.0F * std::acos(std::min(1.0F, std::fabs(rot.w))));
    EXPECT_NEAR(degrees, 156.0F * travelled, 0.5F);
    // About the horizontal axis across the travel: the y axis for a roll along x.
    EXPECT_NEAR(std::fabs(rot.y) / std::sin(glm::radians(degrees / 2.0F)), 1.0F, 1e-3F);
}

TEST_F(BallTest, ABurstIs200ParticlesAtTheNextParticleUpdate) {
    LevelFixture f;
    f.floor(0, 0, 4, 4);
    Ball& ball = f.ball(2, 2);
    f.create();
    f.step();
    const int before = f.hub.getEngine().getParticleCount();
    ball.pop();
    f.step();
    // pop() only asks for the burst; the particles appear in the step after it.
    EXPECT_EQ(f.hub.getEngine().getParticleCount() - before, 200);
    f.step();
    EXPECT_EQ(f.hub.getEngine().getParticleCount() - before, 200) << "once only";
}

TEST_F(BallTest, AnExplodingBallSparksOnceAnUpdateForItsFirst1500ms) {
    LevelFixture f;
    f.floor(0, 0, 4, 4);
    Ball& ball = f.ball(2, 2);
    f.create();
    f.step();
    ball.explode();
    f.steps(10);
    EXPECT_EQ(f.hub.getEngine().getParticleCount(), 10);
    // This reaches step 410, or 2050 ms. A spark made at 1500 ms is gone by 2000 ms, so the pool
    // must be empty.
    f.steps(400);
    // Sparks live 500 ms, and none come after 1500 ms.
    EXPECT_EQ(f.hub.getEngine().getParticleCount(), 0);
}

TEST_F(BallTest, PowerSparklesFollowTheBallUntilASecondAfterThePowerEnds) {
    LevelFixture f;
    f.floor(0, 0, 20, 20);
    Ball& ball = f.ball(5, 10);
    f.create();
    // Past the first 400 ms, while the shrink rule fades every particle of the ball.
    f.steps(100);
    ball.powerOn();
    f.step();
    ASSERT_EQ(f.hub.getEngine().getParticleCount(), 4);
    const render::ParticleEngine& engine = f.hub.getEngine();
    const float sparkX = engine.getX(0);
    const float ballX = ball.getX();
    ball.getPhysicsBody().setVelocity(2.0F, 0.0F);
    f.step();
    // At a speed of 2 the ball moves about 0.01 in a step, far more than the tolerance, so a
    // sparkle left behind would fail.
    EXPECT_NEAR(engine.getX(0) - sparkX, ball.getX() - ballX, 1e-5F);
    EXPECT_TRUE(ball.isPowerOn());
}

TEST_F(BallTest, SpeedTrailParticlesFadeByTheSpeedRuleFor400msAfterTheSpeedEnds) {
    LevelFixture f;
    f.floor(0, 0, 20, 20);
    Ball& ball = f.ball(5, 10);
    f.create();
    f.steps(100);
    // 10 ms are two steps, so the ball is still sped up after the first and no longer after two
    // more.
    ball.speedUp(10);
    f.step();
    ASSERT_TRUE(ball.isSpedUp());
    // The highest index in use is taken as the trail particle to follow.
    const int trail = f.hub.getEngine().getParticleCount() - 1;
    f.steps(2);
    ASSERT_FALSE(ball.isSpedUp());
    const render::ParticleEngine& engine = f.hub.getEngine();
    const float size = engine.getParticleState(trail).size;
    f.step();
    EXPECT_FLOAT_EQ(engine.getParticleState(trail).size, size - 0.004F);
}

TEST_F(BallTest, TheTeleportTrailRunsFromTheOldPadToTheNewTurningYellow) {
    LevelFixture f;
    f.floor(0, 0, 10, 4);
    Ball& ball = f.ball(2, 3);
    Teleport& from = f.item<Teleport>(*f.level, "teleport,1", 2.0F, 2.0F);
    f.item<Teleport>(*f.level, "teleport,1", 8.0F, 2.0F);
    f.create();
    f.step();
    ball.teleport(from);
    f.stepUntil([&] { return ball.getX() == 10000.0F; }, 200);
    f.steps(30);
    const render::ParticleEngine& engine = f.hub.getEngine();
    float lastX = 0.0F;
    float firstBlue = -1.0F;
    float lastBlue = 0.0F;
    int seen = 0;
    for (int i = 0; i < GlobalEmitter::kParticles; ++i) {
        const auto& p = engine.getParticleState(i);
        // The pads make particles of their own.
        if (p.life <= 0 || f.hub.getOwner(i) != &ball) {
            continue;
        }
        ++seen;
        EXPECT_NEAR(p.pos[1], 2.0F, 1e-5F);
        EXPECT_GE(p.pos[0], 2.0F);
        EXPECT_LE(p.pos[0], 8.0F);
        // Slots are read in rising order, so this also requires that later particles lie in later
        // slots, which the blue check below relies on.
        EXPECT_GT(p.pos[0], lastX) << "in a line from the old pad to the new";
        lastX = p.pos[0];
        EXPECT_EQ(p.col[0], 1.0F);
        EXPECT_EQ(p.col[1], 1.0F);
        // A negative value marks that no particle has been seen yet; after the first one it stays
        // fixed.
        firstBlue = firstBlue < 0.0F ? p.col[2] : firstBlue;
        lastBlue = p.col[2];
    }
    // 0.03 of blue goes each update: the oldest has lost the most.
    EXPECT_NEAR(lastBlue - firstBlue, 0.03F * static_cast<float>(seen - 1), 1e-4F);
    // Keeps the checks in the loop from passing on an empty or very short trail.
    EXPECT_GE(seen, 25);
}

TEST_F(BallTest, ABallWithNoParticleFreeRollsAsEver) {
    LevelFixture plain;
    plain.floor(0, 0, 20, 20);
    Ball& free = plain.ball(5, 10);
    plain.create();
    LevelFixture full;
    full.floor(0, 0, 20, 20);
    Ball& starved = full.ball(5, 10);
    full.create();
    test::PoolHog hog;
    full.hub.addEffect(hog);
    // Both balls get the power so that both ask for sparkles, and the pool is the one difference
    // between the levels.
    free.powerOn();
    starved.powerOn();
    for (int i = 0; i < 200; ++i) {
        plain.step(0.0F, 10.0F);
        full.step(0.0F, 10.0F);
    }
    // Equal input gives equal arithmetic, so the positions must match exactly, without a
    // tolerance.
    EXPECT_EQ(starved.getX(), free.getX());
    // Two balls that never moved would also agree, so the roll itself is checked.
    EXPECT_GT(starved.getX(), 6.0F);
}

}  // namespace
}  // namespace lumenfell::marbolix
