/*
 * Checks the contact, and the push that follows it, for pairs of circles, boxes and capsules
 * against numbers worked out by hand. Most tests are tables whose rows hold the shapes that vary,
 * the expected contact and the place where the second shape ends up. runBoth sends a row through
 * the first shape's collides() twice, without and with the push, and expectOutcome compares the
 * contact each time. Pushes involving a circle leave 1.01 times the touching distance between the
 * shapes, while two boxes end exactly face to face. The last two tests call collides() and
 * Util::moveAway directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "marbolix/geom/AABox.h"
#include "marbolix/geom/Capsule.h"
#include "marbolix/geom/Circle.h"
#include "marbolix/geom/CollisionResult.h"
#include "marbolix/geom/collide/Util.h"
#include "render/util/Tuple2.h"

namespace lumenfell::marbolix {
namespace {

using render::Tuple2;

// Absolute, and wide enough for table entries rounded to four or five decimals, such as 0.2857 for
// 0.404 × 0.70711 = 0.28567.
constexpr float kTol = 1e-4F;
constexpr float kDiag = 0.70710677F;

// The defaults let a row write a miss as just {false}; depth -1 is also what a result reports
// after a miss.
struct Outcome {
    bool collided;
    float nx = 0.0F;
    float ny = 0.0F;
    float depth = -1.0F;
};

// The ASSERT leaves only this helper, so runBoth still goes on to its position checks. After a
// miss the normal is not compared, only the depth.
void expectOutcome(const CollisionResult& r, const Outcome& o, const std::string& what) {
    ASSERT_EQ(r.collided(), o.collided) << what;
    if (!o.collided) {
        EXPECT_EQ(r.getPenDepth(), -1.0F) << what;
        return;
    }
    EXPECT_NEAR(r.getNormal().x, o.nx, kTol) << what;
    EXPECT_NEAR(r.getNormal().y, o.ny, kTol) << what;
    EXPECT_NEAR(r.getPenDepth(), o.depth, kTol) << what;
}

// Runs the test through the first shape's dispatch, as the space does, once
// with the push off (nothing may move) and once with it on.
template <typename First, typename Second>
void runBoth(First first, Second second, float vx, float vy, const Outcome& o,
             const std::string& what, Tuple2 secondAfter, Tuple2 firstAfter) {
    // One result serves both runs, so the second call has to overwrite whatever the first one
    // left.
    CollisionResult result;
    {
        First a = first;
        Second b = second;
        // The velocity belongs to the second shape, which is why a shape moving left into a right
        // face is pushed back to the right. Passing a Shape& hides the second shape's type from
        // overload resolution, so the pair must be found at run time.
        a.collides(vx, vy, static_cast<Shape&>(b), false, result);
        expectOutcome(result, o, what + " (push off)");
        // Compared exactly: without the push, not even a rounding error may reach the positions.
        EXPECT_EQ(a.getX(), first.getX()) << what;
        EXPECT_EQ(a.getY(), first.getY()) << what;
        EXPECT_EQ(b.getX(), second.getX()) << what;
        EXPECT_EQ(b.getY(), second.getY()) << what;
    }
    First a = first;
    Second b = second;
    a.collides(vx, vy, static_cast<Shape&>(b), true, result);
    expectOutcome(result, o, what + " (push on)");
    EXPECT_NEAR(b.getX(), secondAfter.x, kTol) << what << ": second x";
    EXPECT_NEAR(b.getY(), secondAfter.y, kTol) << what << ": second y";
    EXPECT_NEAR(a.getX(), firstAfter.x, kTol) << what << ": first x";
    EXPECT_NEAR(a.getY(), firstAfter.y, kTol) << what << ": first y";
}

// The depth is 1.01 × (sum of the radii) - distance, and the second circle moves that far along
// the normal. For "overlap" that is 1.01 × 0.9 - 0.8 = 0.109, which takes it from 0.8 to 0.909.
// Circles that just touch count as a hit, with only the extra hundredth as depth.
TEST(CollisionRoutinesTest, CircleAgainstCircle) {
    struct Case {
        const char* what;
        Circle a;
        Circle b;
        float vx, vy;
        Outcome outcome;
        Tuple2 bAfter;
    };
    // With equal centres there is no line between them, so the normal is the reversed velocity:
    // (3, 4) becomes (-0.6, -0.8) and 2 - 0.6 × 1.01 = 1.394. At rest it falls back to (0, -1).
    const Case cases[] = {
        {"overlap", {0, 0, 0.5F}, {0.8F, 0, 0.4F}, 0, 0, {true, 1, 0, 0.109F}, {0.909F, 0}},
        {"touching counts", {0, 0, 0.5F}, {1, 0, 0.5F}, 0, 0, {true, 1, 0, 0.01F}, {1.01F, 0}},
        {"apart", {0, 0, 0.5F}, {1.1F, 0, 0.5F}, 0, 0, {false}, {1.1F, 0}},
        {"diagonal",
         {1, 1, 0.5F},
         {1.3F, 1.4F, 0.5F},
         0,
         0,
         {true, 0.6F, 0.8F, 0.51F},
         {1.606F, 1.808F}},
        {"zero radius inside", {0, 0, 0.5F}, {0.2F, 0, 0}, 0, 0, {true, 1, 0, 0.305F}, {0.505F, 0}},
        // One centre on the other: the mover goes back the way it came.
        {"same centre, moving",
         {2, 2, 0.5F},
         {2, 2, 0.5F},
         3,
         4,
         {true, -0.6F, -0.8F, 1.01F},
         {1.394F, 1.192F}},
        {"same centre, at rest",
         {2, 2, 0.5F},
         {2, 2, 0.5F},
         0,
         0,
         {true, 0, -1, 1.01F},
         {2, 0.99F}},
        {"same centre, no radius", {2, 2, 0}, {2, 2, 0}, 1, 0, {true, -1, 0, 0}, {2, 2}},
    };
    // The first circle is expected where it started, since the push moves the second shape alone.
    for (const Case& c : cases) {
        runBoth(c.a, c.b, c.vx, c.vy, c.outcome, c.what, c.bAfter, {c.a.getX(), c.a.getY()});
    }
}

// The face is chosen by time: the overlap at a face divided by the speed towards it tells how long
// ago it was crossed. In "largest time wins" x gives 0.5 / 0.1 = 5 and y gives 0.2 / 0.1 = 2, so
// the right face is taken. Boxes that only share an edge miss, unlike circles.
TEST(CollisionRoutinesTest, BoxAgainstBox) {
    struct Case {
        const char* what;
        AABox b;
        float vx, vy;
        Outcome outcome;
        Tuple2 bAfter;
    };
    const AABox a(0, 0, 2, 2);
    // Where no face qualifies, as at rest, moving away or after 0.5 / 0.01 = 50 steps, the pair
    // still counts as a hit but nothing is pushed. The normal is then diagonal and the depth is
    // the x offset between the boxes, so it can be negative, as in the -0.5 row.
    const Case cases[] = {
        {"right face", {1.5F, 0.5F, 1, 1}, -0.1F, 0, {true, 1, 0, 0.5F}, {2, 0.5F}},
        {"crossed too long ago",
         {1.5F, 0.5F, 1, 1},
         -0.01F,
         0,
         {true, kDiag, kDiag, 1.5F},
         {1.5F, 0.5F}},
        {"largest time wins", {1.5F, 1.8F, 1, 1}, -0.1F, -0.1F, {true, 1, 0, 0.5F}, {2, 1.8F}},
        {"tie keeps earlier face", {1.5F, 1.5F, 1, 1}, -0.1F, -0.1F, {true, 0, 1, 0.5F}, {1.5F, 2}},
        {"top face", {0.5F, -0.5F, 1, 1}, 0, 0.1F, {true, 0, -1, 0.5F}, {0.5F, -1}},
        {"left face", {-0.5F, 0.5F, 1, 1}, 0.2F, 0, {true, -1, 0, 0.5F}, {-1, 0.5F}},
        {"at rest", {1, 1, 1, 1}, 0, 0, {true, kDiag, kDiag, 1}, {1, 1}},
        {"at rest left of it", {-0.5F, 1, 1, 1}, 0, 0, {true, kDiag, kDiag, -0.5F}, {-0.5F, 1}},
        {"moving away", {1.5F, 0.5F, 1, 1}, 0.1F, 0, {true, kDiag, kDiag, 1.5F}, {1.5F, 0.5F}},
        {"touching edge", {2, 0.5F, 1, 1}, -0.1F, 0, {false}, {2, 0.5F}},
        {"touching bottom", {0.5F, 2, 1, 1}, 0, -0.1F, {false}, {0.5F, 2}},
        {"inside", {0.5F, 0.5F, 0.5F, 0.5F}, 0, 0.5F, {true, 0, -1, 1}, {0.5F, -0.5F}},
    };
    for (const Case& c : cases) {
        runBoth(a, c.b, c.vx, c.vy, c.outcome, c.what, c.bAfter, {0, 0});
    }
}

// Beside an edge the depth is 1.01 × radius - distance to that edge: 0.404 - 0.3 = 0.104. Near a
// corner the distance runs to the corner itself: 0.404 - 0.2 × √2 = 0.12116.
TEST(CollisionRoutinesTest, BoxAgainstCircle) {
    struct Case {
        const char* what;
        Circle c;
        Outcome outcome;
        Tuple2 cAfter;
    };
    const AABox box(0, 0, 2, 2);
    // Each coordinate of a circle pushed from the corner at the origin: 0.404 along the diagonal,
    // about 0.2857 per axis.
    const float away = 0.404F * kDiag;
    // At (-0.3, -0.3) the bounding boxes overlap, but the corner is 0.424 away and the radius is
    // 0.4, so it is a miss. At the middle all four faces are equally near and the left one wins.
    const Case cases[] = {
        {"left edge", {-0.3F, 1, 0.4F}, {true, -1, 0, 0.104F}, {-0.404F, 1}},
        {"top edge", {1, -0.3F, 0.4F}, {true, 0, -1, 0.104F}, {1, -0.404F}},
        {"right edge", {2.3F, 1, 0.4F}, {true, 1, 0, 0.104F}, {2.404F, 1}},
        {"bottom edge", {1, 2.3F, 0.4F}, {true, 0, 1, 0.104F}, {1, 2.404F}},
        {"top left corner",
         {-0.2F, -0.2F, 0.4F},
         {true, -kDiag, -kDiag, 0.12116F},
         {-0.2857F, -0.2857F}},
        {"bottom left corner",
         {-0.2F, 2.2F, 0.4F},
         {true, -kDiag, kDiag, 0.12116F},
         {-0.2857F, 2.2857F}},
        {"top right corner",
         {2.2F, -0.2F, 0.4F},
         {true, kDiag, -kDiag, 0.12116F},
         {2.2857F, -0.2857F}},
        {"bottom right corner",
         {2.2F, 2.2F, 0.4F},
         {true, kDiag, kDiag, 0.12116F},
         {2.2857F, 2.2857F}},
        // The push runs from the corner through the centre; the normal stays diagonal.
        {"corner off the diagonal",
         {-0.1F, -0.3F, 0.4F},
         {true, -kDiag, -kDiag, 0.08777F},
         {-0.12775F, -0.38325F}},
        {"corner outside the circle", {-0.3F, -0.3F, 0.4F}, {false}, {-0.3F, -0.3F}},
        {"bounding boxes apart", {-0.5F, 1, 0.4F}, {false}, {-0.5F, 1}},
        // A centre on an edge line or a corner is pushed out along the region's normal.
        {"centre on the left edge", {0, 1, 0.4F}, {true, -1, 0, 0.404F}, {-0.404F, 1}},
        {"centre on the corner", {0, 0, 0.4F}, {true, -kDiag, -kDiag, 0.404F}, {-away, -away}},
        // A centre inside the box: depth 0, the nearest face's normal, out through it.
        {"centre inside, nearest right", {1.5F, 1, 0.4F}, {true, 1, 0, 0}, {2.404F, 1}},
        {"centre inside, nearest top", {1, 0.2F, 0.4F}, {true, 0, -1, 0}, {1, -0.404F}},
        {"centre inside, nearest bottom", {0.5F, 1.9F, 0.4F}, {true, 0, 1, 0}, {0.5F, 2.404F}},
        {"centre inside, middle", {1, 1, 0.4F}, {true, -1, 0, 0}, {-0.404F, 1}},
    };
    for (const Case& c : cases) {
        runBoth(box, c.c, 0.0F, 0.0F, c.outcome, c.what, c.cAfter, {0, 0});
    }
}

// The same contacts as seen from the circle: the normal turns round and the box gives way. With
// the centre inside at x = 1.5, the box's right face has to end at 1.5 - 0.404 = 1.096, a shift of
// -0.904.
TEST(CollisionRoutinesTest, CircleAgainstBoxMovesTheBox) {
    struct Case {
        const char* what;
        Circle c;
        Outcome outcome;
        Tuple2 boxAfter;
    };
    const AABox box(0, 0, 2, 2);
    const Case cases[] = {
        {"left edge", {-0.3F, 1, 0.4F}, {true, 1, 0, 0.104F}, {0.104F, 0}},
        {"top left corner",
         {-0.2F, -0.2F, 0.4F},
         {true, kDiag, kDiag, 0.12116F},
         {0.0857F, 0.0857F}},
        {"corner outside", {-0.3F, -0.3F, 0.4F}, {false}, {0, 0}},
        {"centre inside", {1.5F, 1, 0.4F}, {true, -1, 0, 0}, {-0.904F, 0}},
    };
    for (const Case& c : cases) {
        runBoth(c.c, box, 0.0F, 0.0F, c.outcome, c.what, c.boxAfter, {c.c.getX(), c.c.getY()});
    }
}

// Here the normal points from the circle towards the capsule, against the way the circle is
// pushed. The touching distance is 0.1 + 0.4 = 0.5, so a circle 0.45 away gets the depth 0.505 -
// 0.45 = 0.055. Exact touching is a miss, unlike two circles.
TEST(CollisionRoutinesTest, CapsuleAgainstCircle) {
    struct Case {
        const char* what;
        Circle c;
        float vx, vy;
        Outcome outcome;
        Tuple2 cAfter;
    };
    const Capsule rail(Tuple2(0, 0), Tuple2(4, 0), 0.1F);
    const Case cases[] = {
        {"beside the segment", {2, 0.45F, 0.4F}, 0, 0, {true, 0, -1, 0.055F}, {2, 0.505F}},
        {"touching is no contact", {2, 0.5F, 0.4F}, 0, 0, {false}, {2, 0.5F}},
        {"beyond an end",
         {4.3F, 0.3F, 0.4F},
         0,
         0,
         {true, -kDiag, -kDiag, 0.08074F},
         {4.3571F, 0.3571F}},
        // A centre on the segment is pushed across it, back the side it came from.
        {"centre on the segment", {2, 0, 0.4F}, 0, 1, {true, 0, 1, 0.505F}, {2, -0.505F}},
        {"centre on the segment, from below",
         {2, 0, 0.4F},
         1,
         -1,
         {true, 0, -1, 0.505F},
         {2, 0.505F}},
    };
    for (const Case& c : cases) {
        runBoth(rail, c.c, c.vx, c.vy, c.outcome, c.what, c.cAfter, {0, 0});
    }
    // A rail whose ends coincide acts as a post.
    const Capsule post(Tuple2(1, 1), Tuple2(1, 1), 0.5F);
    // The same numbers as the "diagonal" row of the circle table, with the normal reversed: 1.01 -
    // 0.5 = 0.51.
    runBoth(post, Circle(1.3F, 1.4F, 0.5F), 0, 0, {true, -0.6F, -0.8F, 0.51F}, "post",
            {1.606F, 1.808F}, {1, 1});
    runBoth(post, Circle(1, 1, 0.5F), -1, 0, {true, -1, 0, 1.01F}, "post, same centre", {2.01F, 1},
            {1, 1});
}

// With the circle first, the capsule moves along the normal instead of against it.
TEST(CollisionRoutinesTest, CircleAgainstCapsuleMovesTheCapsule) {
    const Circle c(2, 0.45F, 0.4F);
    runBoth(c, Capsule(Tuple2(0, 0), Tuple2(4, 0), 0.1F), 0, 0, {true, 0, -1, 0.055F},
            "beside the segment", {0, -0.055F}, {2, 0.45F});
    runBoth(Circle(2, 0.5F, 0.4F), Capsule(Tuple2(0, 0), Tuple2(4, 0), 0.1F), 0, 0, {false},
            "touching", {0, 0}, {2, 0.5F});
    // The capsule moves with (0, 1) and goes back by the full 0.505.
    runBoth(Circle(2, 0, 0.4F), Capsule(Tuple2(0, 0), Tuple2(4, 0), 0.1F), 0, 1,
            {true, 0, -1, 0.505F}, "segment through the centre", {0, -0.505F}, {2, 0});
}

// The shapes of each pair do overlap, so a miss can only come from the pair having no test of its
// own.
TEST(CollisionRoutinesTest, PairsWithoutATestAlwaysMiss) {
    CollisionResult result;
    AABox box(0, 0, 2, 2);
    Capsule capsule(Tuple2(0, 0), Tuple2(4, 0), 0.5F);
    Capsule other(Tuple2(0, 0), Tuple2(0, 4), 0.5F);
    const auto expectMissed = [&](Shape& first, Shape& second, const char* what) {
        // A hit is stored beforehand; a routine that merely left the result alone would fail the
        // checks below.
        result.hit(1, 0, 3);
        first.collides(0.1F, 0.1F, second, true, result);
        EXPECT_FALSE(result.collided()) << what;
        EXPECT_EQ(result.getPenDepth(), -1.0F) << what;
    };
    expectMissed(box, capsule, "box then capsule");
    expectMissed(capsule, box, "capsule then box");
    expectMissed(capsule, other, "two capsules");
    EXPECT_EQ(box.getX(), 0.0F);
    EXPECT_EQ(capsule.getX(), 0.0F);
    EXPECT_EQ(other.getX(), 0.0F);
}

// moveAway returns 1.01 × the wanted distance minus the present one, here 1.01 × 2 - 0 = 2.02,
// because the circle's centre lies on the given point.
TEST(CollisionRoutinesTest, MoveAwayWithoutDistanceUsesTheGivenDirection) {
    Circle c(1, 1, 0.5F);
    EXPECT_FLOAT_EQ(Util::moveAway(c, 1, 1, 2, false, 0, 1), 2.02F);
    // The distance is returned even when the push is off, but the circle stays.
    EXPECT_EQ(c.getY(), 1.0F);
    EXPECT_FLOAT_EQ(Util::moveAway(c, 1, 1, 2, true, 0, 1), 2.02F);
    EXPECT_FLOAT_EQ(c.getX(), 1.0F);
    EXPECT_FLOAT_EQ(c.getY(), 3.02F);
    // With a distance the direction is the shape's own.
    EXPECT_FLOAT_EQ(Util::moveAway(c, 1, 2, 2, true, 0, -1), 2.02F - 1.02F);
    // The centre was at 3.02, so 1.02 from the point (1, 2); the missing 1.0 is added away from
    // that point, although (0, -1) was passed.
    EXPECT_FLOAT_EQ(c.getY(), 4.02F);
}

}  // namespace
}  // namespace lumenfell::marbolix
