#include "marbolix/floors/MovingBlock.h"

#include <gtest/gtest.h>

#include "marbolix/floors/Block.h"
#include "support/LevelFixture.h"
#include "support/RecordingSound.h"

namespace lumenfell::marbolix {
namespace {

using test::LevelFixture;

// A room walled with metal, a block free along one axis in it.
struct Corridor {
    explicit Corridor(bool alongX = true) {
        f.floor(0, 0, 12, 12);
        f.item<Block>(*f.level, 0.0F, 0.0F, 1.0F, 12.0F, 1.0F, Block::Type::METAL, false);
        f.item<Block>(*f.level, 9.0F, 0.0F, 1.0F, 12.0F, 1.0F, Block::Type::METAL, false);
        f.item<Block>(*f.level, 0.0F, 0.0F, 12.0F, 1.0F, 1.0F, Block::Type::METAL, false);
        f.item<Block>(*f.level, 0.0F, 9.0F, 12.0F, 1.0F, 1.0F, Block::Type::METAL, false);
        block = &f.item<MovingBlock>(5.0F, 5.0F, 1.0F, 1.0F, alongX, !alongX, 0.97F, 0.4F);
        f.create();
    }
    LevelFixture f;
    MovingBlock* block = nullptr;
};

TEST(MovingBlockTest, TheBlockSlidesDownhillAlongItsAxisOnlyAndThudsOnceAgainstAWall) {
    test::SoundSlot thud(MovingBlock::thud);
    for (const bool alongX : {true, false}) {
        thud.reset();
        Corridor c(alongX);
        const AABox& box = c.block->getBox();
        // Leaning both ways at once: only the free axis moves.
        c.f.steps(800, -10.0F, 10.0F);
        ASSERT_EQ(thud.count(), 1U) << alongX;
        EXPECT_GE(thud.recorder.plays[0].pitch, 0.3F);
        EXPECT_LT(thud.recorder.plays[0].pitch, 0.8F);
        EXPECT_FLOAT_EQ(thud.recorder.plays[0].gain, 0.2F);
        if (alongX) {
            EXPECT_NEAR(box.getX2(), 9.0F, 0.02F);
            EXPECT_EQ(box.getY(), 5.0F);
        } else {
            EXPECT_NEAR(box.getY2(), 9.0F, 0.02F);
            EXPECT_EQ(box.getX(), 5.0F);
        }
        // Held against the wall it stays silent; pulled away and sent back after more
        // than 500 ms it thuds again.
        c.f.steps(400, -10.0F, 10.0F);
        EXPECT_EQ(thud.count(), 1U);
        c.f.steps(150, 10.0F, -10.0F);
        c.f.steps(400, -10.0F, 10.0F);
        EXPECT_EQ(thud.count(), 2U) << alongX;
    }
}

TEST(MovingBlockTest, OnALevelBoardTheBlockSlowsToRest) {
    Corridor c;
    c.block->getPhysicsBody().setVelocity(0.5F, 0.0F);
    c.f.step();
    EXPECT_FLOAT_EQ(c.block->getPhysicsBody().getVelocityX(), 0.5F * 0.97F);
    c.f.steps(300);
    EXPECT_LT(c.block->getPhysicsBody().getVelocityX(), 1e-4F);
    const float rest = c.block->getBox().getX();
    c.f.steps(10);
    EXPECT_NEAR(c.block->getBox().getX(), rest, 1e-4F);
}

TEST(MovingBlockTest, TheBallCannotPushTheBlockAndABlockStopsAgainstTheBall) {
    Corridor c;
    Ball& ball = c.f.ball(3.0F, 5.5F);
    ball.getPhysicsBody().setVelocity(1.5F, 0.0F);
    const float before = c.block->getBox().getX();
    c.f.steps(100);
    EXPECT_EQ(c.block->getBox().getX(), before);
    EXPECT_LT(ball.getX() + 0.4F, before + 0.02F);

    // Now leaning the block into the ball: it stops against it.
    ball.getPhysicsBody().stop();
    c.f.steps(300, 0.0F, -10.0F);
    EXPECT_GT(c.block->getBox().getX(), ball.getX() + 0.4F - 0.02F);
}

TEST(MovingBlockTest, TheLockedAxisIsHeldAtTheDrawnPlaceAndACopyStartsThere) {
    Corridor c;
    // Built inset by 0.01; from the first step the locked y is the drawing's.
    EXPECT_FLOAT_EQ(c.block->getBox().getY(), 5.01F);
    c.f.step();
    EXPECT_EQ(c.block->getBox().getY(), 5.0F);
    c.f.steps(300, 0.0F, 10.0F);
    ASSERT_GT(c.block->getBox().getX(), 6.5F);
    Map other(0, 0);
    const std::unique_ptr<MapElement> copied = c.block->copy(other);
    EXPECT_EQ(dynamic_cast<MovingBlock&>(*copied).getBox().toString(), "[Box 5.01,5.01 0.98,0.98]");
    EXPECT_FALSE(c.block->hit(nullptr, 0.0F));
}

}  // namespace
}  // namespace lumenfell::marbolix
