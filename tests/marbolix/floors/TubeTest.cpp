/*
 * Checks how a tube turns the rectangle it is given into a strip one unit across with two low,
 * invisible blocks as walls, and that these keep a ball in. The tube is added to the level as a
 * floor, but its walls come into being only when the level is created, as items that the level
 * then holds. The tests therefore look for blocks among the level's items, before and after
 * creation. Leaning the board shows that a ball is held across the strip and drops out at its end.
 */
#include "marbolix/floors/Tube.h"

#include <gtest/gtest.h>

#include "marbolix/floors/Block.h"
#include "support/LevelFixture.h"

namespace lumenfell::marbolix {
namespace {

using test::LevelFixture;

// The level takes ownership of the tube; the returned reference is good only while the level keeps
// it. The cast is sound because the floor handed in is a Tube.
Tube& addTube(LevelFixture& f, float x, float y, float width, float height) {
    return static_cast<Tube&>(f.level->addFloor(
        std::make_unique<Tube>(std::nullopt, *f.level, x, y, width, height, 0.3F)));
}

// Picks the blocks out of the level's items, keeping their order, which the caller relies on to
// tell the first wall from the second.
std::vector<const Block*> walls(const Map& level) {
    std::vector<const Block*> found;
    for (MapElement* item : level.getItems()) {
        if (const auto* block = dynamic_cast<const Block*>(item)) {
            found.push_back(block);
        }
    }
    return found;
}

TEST(TubeTest, TheStripIsOneUnitAcrossFromTheRectanglesCornerWithAWallAlongEachLongSide) {
    struct Case {
        float width;
        float height;
        bool horizontal;
        const char* strip;
        const char* first;
        const char* second;
    };
    // A rectangle wider than it is high runs along x; an equal one, 2 by 2, runs along y. The
    // short side becomes 1 whether it was 1.2 or 0.8. The walls are 0.1 thick and stand outside
    // the strip: for y from 3 to 4 they start at 2.9 and 4.0.
    for (const Case& c : {Case{4.0F, 1.2F, true, "[Box 2.0,3.0 4.0,1.0]", "[Box 2.0,2.9 4.0,0.1]",
                               "[Box 2.0,4.0 4.0,0.1]"},
                          Case{2.0F, 2.0F, false, "[Box 2.0,3.0 1.0,2.0]", "[Box 1.9,3.0 0.1,2.0]",
                               "[Box 3.0,3.0 0.1,2.0]"},
                          Case{0.8F, 5.0F, false, "[Box 2.0,3.0 1.0,5.0]", "[Box 1.9,3.0 0.1,5.0]",
                               "[Box 3.0,3.0 0.1,5.0]"}}) {
        LevelFixture f;
        Tube& tube = addTube(f, 2.0F, 3.0F, c.width, c.height);
        EXPECT_EQ(tube.isHorizontal(), c.horizontal);
        EXPECT_EQ(tube.getBox().toString(), c.strip);
        // No walls exist until the level is created.
        EXPECT_TRUE(f.level->getItems().empty());
        f.create();
        const std::vector<const Block*> sides = walls(*f.level);
        ASSERT_EQ(sides.size(), 2U);
        EXPECT_EQ(sides[0]->getBox().toString(), c.first);
        EXPECT_EQ(sides[1]->getBox().toString(), c.second);
        for (const Block* side : sides) {
            EXPECT_EQ(side->getType(), Block::Type::INVISIBLE);
            EXPECT_FLOAT_EQ(side->getHeight(), 0.05F);
        }
        // Destroying the tube leaves its walls to the level.
        tube.destroy();
        EXPECT_EQ(walls(*f.level).size(), 2U);
    }
}

TEST(TubeTest, TheBallStaysBetweenTheWallsAndLeavesOnlyByAnOpenEnd) {
    LevelFixture f;
    addTube(f, 0.0F, 0.0F, 4.0F, 1.2F);
    Ball& ball = f.ball(2.0F, 0.5F);
    f.create();
    // Leaning hard across the tube, one way and then the other.
    for (const float rx : {20.0F, -20.0F, 20.0F}) {
        // Checked after each step, so a ball that slips through a wall and comes back is still
        // caught. With a radius of 0.4 its edges must stay between 0 and 1, give or take 0.02.
        for (int i = 0; i < 300; ++i) {
            f.step(rx, 0.0F);
            ASSERT_GE(ball.getY() - 0.4F, -0.02F) << rx;
            ASSERT_LE(ball.getY() + 0.4F, 1.02F) << rx;
            ASSERT_FALSE(ball.isDead());
        }
    }
    // Along it, the ball rolls out of the end and drops.
    const int steps = f.stepUntil([&] { return ball.isDead(); }, 2000, 0.0F, 10.0F);
    ASSERT_GT(steps, 0);
    // Dead beyond x = 4, the ball left by the end of the strip and not through a wall.
    EXPECT_GT(ball.getX(), 4.0F);
}

TEST(TubeTest, ACopyCutsItsStripAgainSoAShortAlongTubeTurnsAcross) {
    LevelFixture f;
    Tube& shortTube = addTube(f, 0.0F, 0.0F, 1.0F, 0.5F);
    ASSERT_TRUE(shortTube.isHorizontal());
    Map other(0, 0);
    // The 1 by 0.5 original ran along x because 1 is more than 0.5, but its strip measures 1 by 1.
    // The copy starts from that strip, finds equal sides and so runs along y.
    const std::unique_ptr<MapElement> copied = shortTube.copy(other);
    auto& copy = dynamic_cast<Tube&>(*copied);
    EXPECT_FALSE(copy.isHorizontal());
    EXPECT_EQ(copy.getBox().toString(), "[Box 0.0,0.0 1.0,1.0]");
    EXPECT_TRUE(copy.hit(nullptr, 0.0F));
}

}  // namespace
}  // namespace lumenfell::marbolix
