/*
 * Checks that capsule and circle floors carry the ball by their true outline and not by their
 * bounding box. One helper places either shape round the same centre, (5, 5), so both can go
 * through the same checks. A ball is set down at chosen points and stepped once, or rolled until
 * it dies, and its being dead or alive tells whether the floor held it. The last test gives the
 * floors ids that read like commands and shows that they stay put and copy their bounds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "marbolix/floors/CapsuleFloor.h"
#include "marbolix/floors/CircleFloor.h"
#include "support/LevelFixture.h"

namespace lumenfell::marbolix {
namespace {

using test::LevelFixture;

// The ball stands while its centre circle (a fifth of a unit across each way)
// overlaps the floor's shape; these points sit just inside and just outside that.
constexpr float kInside = 0.15F;
// The centre circle reaches 0.2 from the ball's centre, so 0.15 past an edge still overlaps the
// floor and 0.25 no longer does.
constexpr float kOutside = 0.25F;

enum class Shape { Capsule, Circle };

// The capsule covers x from 2 to 8 and y from 4 to 6; the circle covers 3 to 7 each way.
void addRoundFloor(LevelFixture& f, Shape shape) {
    if (shape == Shape::Capsule) {
        // From (3, 5) to (7, 5), one unit either side.
        f.level->addFloor(std::make_unique<CapsuleFloor>(std::nullopt, 3.0F, 5.0F, 7.0F, 5.0F, 1.0F,
                                                         0.4F, FloorStyle::marble()));
    } else {
        f.level->addFloor(std::make_unique<CircleFloor>(std::nullopt, 5.0F, 5.0F, 2.0F, 0.4F,
                                                        FloorStyle::marble()));
    }
}

TEST(RoundFloorsTest, TheBallStandsExactlyOverTheShapeAndNotOverItsCorners) {
    // The x and y parts of a step of length 1 at 45 degrees. Multiplied by 1.15, it puts the ball
    // exactly 1.15 from the centre of a round end, 0.15 past the rim.
    const float diagonal = std::sqrt(0.5F);
    struct Case {
        const char* what;
        Shape shape;
        float x;
        float y;
        bool stands;
    };
    const std::vector<Case> cases = {
        {"capsule middle", Shape::Capsule, 5.0F, 5.0F, true},
        {"capsule side", Shape::Capsule, 5.0F, 6.0F + kInside, true},
        {"past the side", Shape::Capsule, 5.0F, 6.0F + kOutside, false},
        {"round end", Shape::Capsule, 3.0F - (1.0F + kInside) * diagonal,
         5.0F - (1.0F + kInside) * diagonal, true},
        {"past the round end", Shape::Capsule, 7.0F + (1.0F + kOutside) * diagonal,
         5.0F + (1.0F + kOutside) * diagonal, false},
        // Inside the capsule's bounding box, outside the capsule.
        {"corner of the box", Shape::Capsule, 2.1F, 4.1F, false},
        {"end on", Shape::Capsule, 8.0F + kInside, 5.0F, true},
        {"circle centre", Shape::Circle, 5.0F, 5.0F, true},
        {"circle rim", Shape::Circle, 5.0F + (2.0F + kInside) * diagonal,
         5.0F - (2.0F + kInside) * diagonal, true},
        {"past the rim", Shape::Circle, 5.0F - (2.0F + kOutside) * diagonal,
         5.0F + (2.0F + kOutside) * diagonal, false},
        {"corner of the square", Shape::Circle, 3.3F, 3.3F, false},
    };
    // The corner points lie within the bounding box but beyond the ball's reach: (2.1, 4.1) is
    // about 1.27 from the capsule's end at (3, 5), where 1.2 is the limit, and (3.3, 3.3) is about
    // 2.4 from the circle's centre, where 2.2 is.
    for (const Case& c : cases) {
        LevelFixture f;
        addRoundFloor(f, c.shape);
        Ball& ball = f.ball(c.x, c.y);
        f.create();
        // One step is enough for a ball with no floor under it to be marked dead.
        f.step();
        EXPECT_EQ(!ball.isDead(), c.stands) << c.what;
    }
}

TEST(RoundFloorsTest, ABallRolledOffARoundFloorFallsAtItsEdge) {
    for (const Shape shape : {Shape::Capsule, Shape::Circle}) {
        LevelFixture f;
        addRoundFloor(f, shape);
        Ball& ball = f.ball(5.0F, 5.0F);
        f.create();
        // Leaning towards +y, where both shapes end: the capsule at 6, the circle at 7.
        const float edge = shape == Shape::Capsule ? 6.0F : 7.0F;
        float lastOn = 5.0F;
        const int steps = f.stepUntil(
            [&] {
                // Recorded only while the ball lives, so at the end this is its last supported
                // position and the ball's own y is the first unsupported one.
                if (!ball.isDead()) {
                    lastOn = ball.getY();
                }
                return ball.isDead();
            },
            2000, -10.0F, 0.0F);
        ASSERT_GT(steps, 0);
        // The two positions bracket the limit of support: for the capsule, the last living y is
        // below 6.2 and the y at death above it.
        EXPECT_GT(ball.getY(), edge + 0.2F);
        EXPECT_LT(lastOn, edge + 0.2F);
        // The lean has no x part, so the ball must leave along the middle line; any drift would
        // come from the floor.
        EXPECT_NEAR(ball.getX(), 5.0F, 1e-4F);
    }
}

TEST(RoundFloorsTest, RoundFloorsStandStillWhateverTheirIdAndCopyTheirShape) {
    LevelFixture f;
    auto& capsule = static_cast<CapsuleFloor&>(f.level->addFloor(std::make_unique<CapsuleFloor>(
        std::string("fall"), 1.0F, 2.0F, 4.0F, 6.0F, 0.5F, 0.4F, FloorStyle::marble())));
    auto& circle = static_cast<CircleFloor&>(f.level->addFloor(std::make_unique<CircleFloor>(
        std::string("left,2,wait,1"), 8.0F, 8.0F, 1.5F, 0.4F, FloorStyle::marble())));
    Ball& ball = f.ball(8.0F, 8.0F);
    f.create();
    // A null ball is accepted, and hit answers true with or without one. Both calls come before
    // the long run, so movement they set off would show in the checks after it.
    EXPECT_TRUE(capsule.hit(nullptr, 0.0F));
    EXPECT_TRUE(capsule.hit(&ball, 0.0F));
    f.steps(400);
    EXPECT_EQ(circle.getBounds().getX(), 8.0F);
    EXPECT_EQ(circle.getLastMoveX(), 0.0F);
    EXPECT_EQ(capsule.getLastMoveY(), 0.0F);
    EXPECT_EQ(capsule.getZ(), 0.0F);
    // The ball was set at the circle's centre, so its survival also shows that the floor stayed
    // beneath it.
    EXPECT_FALSE(ball.isDead());

    Map other(0, 0);
    const std::unique_ptr<MapElement> capsuleCopy = capsule.copy(other);
    EXPECT_EQ(dynamic_cast<CapsuleFloor&>(*capsuleCopy).getBounds().toString(),
              capsule.getBounds().toString());
    const std::unique_ptr<MapElement> circleCopy = circle.copy(other);
    EXPECT_EQ(dynamic_cast<CircleFloor&>(*circleCopy).getBounds().toString(),
              circle.getBounds().toString());
}

}  // namespace
}  // namespace lumenfell::marbolix
