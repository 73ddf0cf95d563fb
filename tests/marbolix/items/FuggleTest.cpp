// The creature: walking, turning, and what it does to the ball and the ball to it.
#include <gtest/gtest.h>

#include <cmath>

#include "marbolix/items/Fan.h"
#include "marbolix/items/Fuggle.h"
#include "marbolix/items/GravityProducer.h"
#include "marbolix/items/Peg.h"
#include "marbolix/items/Teleport.h"
#include "marbolix/play/Ball.h"
#include "support/ItemTestSupport.h"

namespace lumenfell::marbolix {
namespace {

using test::inLevel;
using test::LevelFixture;
using test::SoundSlot;
using test::TestWall;

struct Heading {
    float dx;
    float dy;
};

Heading heading(const Fuggle& creature) {
    return {creature.getDirectionX(), creature.getDirectionY()};
}

TEST(FuggleTest, ItWalksThreeUnitsASecondAndTurnsBackAtAnEdge) {
    LevelFixture f;
    f.floor(0, 0, 4, 8);
    Fuggle& creature = f.item<Fuggle>(*f.level, 2.0F, 2.0F, std::string("fuggle"));
    f.create();
    f.steps(200);
    EXPECT_NEAR(creature.getY(), 2.0F + 3.0F, 0.02F);
    EXPECT_FLOAT_EQ(creature.getX(), 2.0F);

    // Past the far edge by more than the probe: a right turn, 150 ms, another.
    ASSERT_GT(f.stepUntil([&] { return heading(creature).dx != 0.0F; }, 400), 0);
    EXPECT_GT(creature.getY(), 8.0F + 0.1F - 0.02F);
    EXPECT_EQ(heading(creature).dx, -1.0F);
    const int walked = f.stepUntil([&] { return heading(creature).dy != 0.0F; }, 100);
    EXPECT_EQ(walked * LevelFixture::kStep, 155);
    EXPECT_EQ(heading(creature).dy, -1.0F);
    f.steps(100);
    EXPECT_LT(creature.getY(), 8.0F);
    EXPECT_NEAR(creature.getX(), 2.0F - 0.45F - 0.015F, 0.02F);
}

TEST(FuggleTest, ItTurnsAQuarterAtAWallLeftOrRightAsItsIdSays) {
    struct Case {
        const char* id;
        Heading after;
    };
    for (const Case c :
         {Case{"fuggle,left", {1, 0}}, Case{"fuggle,right", {-1, 0}}, Case{"fuggle", {-1, 0}}}) {
        SCOPED_TRACE(c.id);
        LevelFixture f;
        f.floor(0, 0, 10, 10);
        f.item<TestWall>(0.0F, 6.0F, 10.0F, 0.5F);
        Fuggle& creature = f.item<Fuggle>(*f.level, 5.0F, 4.0F, std::string(c.id));
        f.create();
        ASSERT_GT(f.stepUntil([&] { return heading(creature).dy == 0.0F; }, 400), 0);
        EXPECT_EQ(heading(creature).dx, c.after.dx);
        EXPECT_LT(creature.getY(), 6.0F - 0.4F + 0.02F);
    }
    // The whole round from (0, 1).
    Map level(0, 0);
    Fuggle left(level, 0, 0, "fuggle,left");
    Fuggle right(level, 0, 0, "fuggle");
    const Heading leftTurns[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    const Heading rightTurns[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        left.blocked();
        right.blocked();
        EXPECT_EQ(left.getDirectionX(), leftTurns[i].dx);
        EXPECT_EQ(left.getDirectionY(), leftTurns[i].dy);
        EXPECT_EQ(right.getDirectionX(), rightTurns[i].dx);
        EXPECT_EQ(right.getDirectionY(), rightTurns[i].dy);
    }
}

TEST(FuggleTest, AWedgedCreatureTurnsInTheUpdateThatFindsItUnmoved) {
    LevelFixture f;
    f.floor(0, 0, 10, 10);
    Fuggle& creature = f.item<Fuggle>(*f.level, 5.0F, 5.0F, std::string("fuggle"));
    f.create();
    f.step();
    // Held in place: its next update finds the centre where it was and turns. (A level
    // step of no time changes nothing, so the creature is updated on its own.)
    creature.getPhysicsBody().setVelocity(0.0F, 0.0F);
    creature.getShape()->setX(creature.getX());
    creature.getShape()->setY(creature.getY());
    creature.update(f.hub, 0, 0.0F, 0.0F);
    EXPECT_EQ(heading(creature).dx, -1.0F);
}

TEST(FuggleTest, ABallBouncesOffThePlainCreatureWhichWalksOn) {
    SoundSlot pop(Fuggle::pop);
    LevelFixture f;
    f.floor(0, 0, 10, 10);
    Ball& ball = f.ball(8.0F, 4.5F);
    Fuggle& creature = f.item<Fuggle>(*f.level, 5.0F, 2.5F, std::string("fuggle"));
    f.create();
    // Rolled towards -x into the creature's side as it walks past.
    ASSERT_GT(
        f.stepUntil([&] { return ball.getX() < 5.9F || ball.getVelocityX() > 0.0F; }, 400, 0, -10),
        0);
    ASSERT_GT(f.stepUntil([&] { return ball.getVelocityX() > 0.0F; }, 100), 0);
    EXPECT_GT(ball.getX(), creature.getX() + 0.8F - 0.05F);
    EXPECT_FALSE(ball.isExploding());
    EXPECT_EQ(pop.count(), 0U);
    // The contact never turns the creature.
    EXPECT_EQ(heading(creature).dx, 0.0F);
    EXPECT_EQ(heading(creature).dy, 1.0F);
}

TEST(FuggleTest, APoweredBallBurstsItAndPassesThrough) {
    SoundSlot pop(Fuggle::pop);
    LevelFixture f;
    f.floor(0, 0, 10, 10);
    Ball& ball = f.ball(5.0F, 8.0F);
    Fuggle& creature = f.item<Fuggle>(*f.level, 5.0F, 3.0F, std::string("fuggle"));
    f.create();
    f.step();
    ball.powerOn();
    ASSERT_GT(f.stepUntil([&] { return creature.isExploding(); }, 400), 0);
    ASSERT_EQ(pop.count(), 1U);
    EXPECT_FLOAT_EQ(pop.last().pitch, 1.5F);
    EXPECT_FALSE(creature.getBody()->isActive());
    // A hundred pieces fly out.
    EXPECT_GE(f.hub.getEngine().getParticleCount(), 100);

    // The ball rolls on through where it stood.
    const float where = creature.getY();
    f.steps(150, 10, 0);
    EXPECT_LT(ball.getY(), where - 0.5F);
    EXPECT_FALSE(ball.isExploding());

    // Gone from the level in the 200th step after the one it burst in.
    LevelFixture g;
    g.floor(0, 0, 10, 10);
    Ball& other = g.ball(5.0F, 5.8F);
    Fuggle& c2 = g.item<Fuggle>(*g.level, 5.0F, 5.0F, std::string("fuggle"));
    g.create();
    g.step();
    other.powerOn();
    ASSERT_GT(g.stepUntil([&] { return c2.isExploding(); }, 50), 0);
    EXPECT_EQ(g.stepUntil([&] { return !inLevel(*g.level, c2); }, 400), 200);
    EXPECT_TRUE(c2.finished());
}

TEST(FuggleTest, TheBigCreatureKicksTheBallAway) {
    LevelFixture f;
    f.floor(0, 0, 20, 20);
    Ball& ball = f.ball(10.0F, 13.0F);
    Fuggle& creature = f.item<Fuggle>(*f.level, 10.0F, 10.0F, std::string("fuggle,big"));
    f.create();
    EXPECT_FLOAT_EQ(static_cast<Circle*>(creature.getShape())->getRadius(), 1.2F);
    ASSERT_GT(f.stepUntil([&] { return ball.getVelocityY() > 0.5F; }, 400), 0);
    EXPECT_FALSE(ball.isExploding());
}

TEST(FuggleTest, TheElectroCreatureExplodesTheFirstBallAndStandsForGood) {
    SoundSlot spark(Fuggle::spark);
    LevelFixture f;
    f.floor(0, 0, 20, 20);
    Ball& first = f.ball(10.0F, 12.0F);
    Ball& second = f.ball(14.0F, 10.0F);
    Fuggle& creature = f.item<Fuggle>(*f.level, 10.0F, 10.0F, std::string("fuggle,right,electro"));
    f.create();
    EXPECT_TRUE(creature.isElectro());
    ASSERT_GT(f.stepUntil([&] { return first.isExploding(); }, 400), 0);
    ASSERT_EQ(spark.count(), 1U);
    EXPECT_TRUE(creature.isDone());
    const float x = creature.getX();
    const float y = creature.getY();
    f.steps(100);
    EXPECT_FLOAT_EQ(creature.getX(), x);
    EXPECT_FLOAT_EQ(creature.getY(), y);

    // The second ball is only blocked.
    second.getPhysicsBody().setVelocity(-0.5F, 0.0F);
    f.steps(200);
    EXPECT_FALSE(second.isExploding());
    EXPECT_GT(second.getX(), x + 0.8F - 0.05F);
    EXPECT_EQ(spark.count(), 1U);
    // Its sparks keep circling.
    EXPECT_GT(f.hub.getEngine().getParticleCount(), 0);
}

TEST(FuggleTest, TwoCreaturesMeetingEachTurnAside) {
    LevelFixture f;
    f.floor(0, 0, 20, 20);
    Fuggle& lower = f.item<Fuggle>(*f.level, 10.0F, 5.0F, std::string("fuggle"));
    Fuggle& upper = f.item<Fuggle>(*f.level, 10.0F, 7.0F, std::string("fuggle,left"));
    f.create();
    upper.blocked();
    upper.blocked();  // now walking towards -y, at the other
    ASSERT_EQ(heading(upper).dy, -1.0F);
    // Each turns when it moves into the other (the upper one twice in that step: it
    // is also left where it was), and they part.
    ASSERT_GT(f.stepUntil([&] { return heading(lower).dy != 1.0F; }, 200), 0);
    EXPECT_EQ(heading(lower).dx, -1.0F);
    EXPECT_NE(heading(upper).dy, -1.0F);
    const float apart = std::hypot(upper.getX() - lower.getX(), upper.getY() - lower.getY());
    f.steps(20);
    EXPECT_GT(std::hypot(upper.getX() - lower.getX(), upper.getY() - lower.getY()), apart);
}

TEST(FuggleTest, WellsFansAndPadsLeaveItAloneWhileBodiedItemsTurnIt) {
    LevelFixture f;
    f.floor(0, 0, 20, 20);
    Fuggle& creature = f.item<Fuggle>(*f.level, 10.0F, 2.0F, std::string("fuggle"));
    f.item<GravityProducer>(*f.level, 13.0F, 5.0F, std::string("gravity"));
    f.item<Fan>(*f.level, 8.5F, 4.0F, std::string("fan,right"));
    f.item<Teleport>(*f.level, std::string("teleport,1"), 10.0F, 6.0F);
    f.item<Teleport>(*f.level, std::string("teleport,1"), 2.0F, 2.0F);
    f.item<Peg>(*f.level, 10.0F, 10.0F, std::string("peg"));
    f.create();
    ASSERT_GT(f.stepUntil([&] { return heading(creature).dy != 1.0F; }, 600), 0);
    EXPECT_FLOAT_EQ(creature.getX(), 10.0F);
    EXPECT_NEAR(creature.getY(), 10.0F - 0.4F - 0.1F, 0.05F);
}

TEST(FuggleTest, TheLevelsContactTableForACreatureThatMoves) {
    SoundSlot spark(Fuggle::spark);
    LevelFixture f;
    f.floor(0, 0, 10, 10);
    Ball& ball = f.ball(5.0F, 5.0F);
    TestWall& wall = f.item<TestWall>(0.0F, 0.0F, 1.0F, 1.0F);
    Fuggle& creature = f.item<Fuggle>(*f.level, 2.0F, 2.0F, std::string("fuggle,electro"));
    f.create();
    f.step();
    // Into a ball: the creature's own answer with depth 0, always solid.
    EXPECT_FALSE(f.level->hit(creature.getPhysicsBody(), *ball.getBody(), 0.3F));
    EXPECT_TRUE(ball.isExploding());
    EXPECT_EQ(spark.count(), 1U);
    EXPECT_EQ(heading(creature).dy, 1.0F);
    // Into anything else: a quarter turn, solid, and the other is not told.
    EXPECT_FALSE(f.level->hit(creature.getPhysicsBody(), *wall.getBody(), 0.3F));
    EXPECT_EQ(heading(creature).dx, -1.0F);
    EXPECT_TRUE(wall.hits.empty());
    // A powered ball moving into it passes; the creature bursts.
    LevelFixture g;
    Ball& powered = g.ball(5.0F, 5.0F);
    Fuggle& other = g.item<Fuggle>(*g.level, 2.0F, 2.0F, std::string("fuggle"));
    g.create();
    powered.powerOn();
    EXPECT_TRUE(g.level->hit(powered.getPhysicsBody(), *other.getBody(), 0.3F));
    EXPECT_TRUE(other.isExploding());
}

TEST(FuggleTest, ABurstingCreatureHarmsNoOne) {
    SoundSlot spark(Fuggle::spark);
    LevelFixture f;
    f.floor(0, 0, 10, 10);
    Ball& powered = f.ball(5.0F, 6.7F);
    Ball& plain = f.ball(6.7F, 5.0F);
    Fuggle& creature = f.item<Fuggle>(*f.level, 5.0F, 5.0F, std::string("fuggle,electro,big"));
    f.create();
    f.step();
    powered.powerOn();
    EXPECT_TRUE(f.level->hit(powered.getPhysicsBody(), *creature.getBody(), 0.1F));
    ASSERT_TRUE(creature.isExploding());
    // Still in the space for its last second, it may run into the other ball.
    const float vx = plain.getVelocityX();
    EXPECT_FALSE(f.level->hit(creature.getPhysicsBody(), *plain.getBody(), 0.0F));
    EXPECT_FALSE(plain.isExploding());
    EXPECT_EQ(plain.getVelocityX(), vx);
    EXPECT_EQ(spark.count(), 0U);
}

TEST(FuggleTest, ItKeepsWalkingAfterAnyLengthOfPlay) {
    LevelFixture f;
    f.floor(0, 0, 10, 10);
    Fuggle& creature = f.item<Fuggle>(*f.level, 5.0F, 5.0F, std::string("fuggle"));
    f.create();
    for (int i = 0; i < 3; ++i) {
        creature.update(f.hub, 1'000'000'000, 0, 0);
    }
    creature.getShape()->setX(5.0F);
    creature.getShape()->setY(5.0F);
    f.steps(10);
    EXPECT_TRUE(std::isfinite(creature.getX()));
    EXPECT_NE(creature.getY(), 5.0F);
}

}  // namespace
}  // namespace lumenfell::marbolix
