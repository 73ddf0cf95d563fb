/*
 * Pins down the plane geometry that collisions rest on: which edges count as inside, the nearest
 * point of a segment, how shapes move, and what a collision result holds. The edge rules differ by
 * shape, with boxes and capsules including their edge while circles and touching lines leave it
 * out. Degenerate input, such as a segment without length or a direction that is zero or not a
 * number, must still give finite answers. Shapes that hold others inside them, a capsule its
 * segment and a circle its box, must keep these in step when moved.
 */
#include <gtest/gtest.h>

#include <limits>

#include "marbolix/geom/AABox.h"
#include "marbolix/geom/Capsule.h"
#include "marbolix/geom/Circle.h"
#include "marbolix/geom/CollisionResult.h"
#include "marbolix/geom/Line.h"
#include "render/util/Tuple2.h"

namespace lumenfell::marbolix {
namespace {

using render::Tuple2;

struct InsideCase {
    const char* what;
    float x;
    float y;
    bool inside;
};

// Both ends of each range belong to the box, so boxes set side by side leave no gap between them.
TEST(ShapesTest, BoxContainsItsEdges) {
    const AABox box(0.0F, 0.0F, 1.0F, 1.0F);
    for (const InsideCase& c :
         {InsideCase{"far corner", 1.0F, 1.0F, true}, InsideCase{"near corner", 0.0F, 0.0F, true},
          InsideCase{"just right", 1.01F, 0.5F, false},
          InsideCase{"just above", 0.5F, -0.001F, false}}) {
        EXPECT_EQ(box.inside(c.x, c.y), c.inside) << c.what;
    }
    // With a width of -1 the range would run from 0 up to -1, which holds no point, so even x =
    // -0.5 is outside.
    EXPECT_FALSE(AABox(0.0F, 0.0F, -1.0F, 1.0F).inside(-0.5F, 0.5F)) << "negative width";
}

// The distance must be strictly less than the radius: (1, 0) lies exactly on the edge and is out,
// while (0.6, 0.6), at about 0.85, is in.
TEST(ShapesTest, CircleEdgeIsOutside) {
    const Circle circle(0.0F, 0.0F, 1.0F);
    EXPECT_FALSE(circle.inside(1.0F, 0.0F));
    EXPECT_TRUE(circle.inside(0.6F, 0.6F));
    EXPECT_FALSE(circle.inside(0.0F, -1.0F));
}

// A distance equal to the radius counts as inside here, unlike for a circle. The ends are round:
// (2.4, 0.4) is about 0.57 from the end at (2, 0), more than the radius of 0.5, though it is
// within the capsule's bounding box.
TEST(ShapesTest, CapsuleEdgeIsInside) {
    const Capsule capsule(Tuple2(0.0F, 0.0F), Tuple2(2.0F, 0.0F), 0.5F);
    for (const InsideCase& c : {InsideCase{"beyond the far end", 2.5F, 0.0F, true},
                                InsideCase{"beyond the near end", -0.5F, 0.0F, true},
                                InsideCase{"edge of the strip", 1.0F, 0.5F, true},
                                InsideCase{"just off the strip", 1.0F, 0.51F, false},
                                InsideCase{"off the end cap", 2.4F, 0.4F, false}}) {
        EXPECT_EQ(capsule.inside(c.x, c.y), c.inside) << c.what;
    }
}

TEST(ShapesTest, ClosestPointOnSegment) {
    const Line line(Tuple2(0.0F, 0.0F), Tuple2(2.0F, 0.0F));
    struct Case {
        Tuple2 point;
        Tuple2 closest;
    };
    for (const Case& c : {Case{{3.0F, 1.0F}, {2.0F, 0.0F}}, Case{{-1.0F, 1.0F}, {0.0F, 0.0F}},
                          Case{{-5.0F, 0.0F}, {0.0F, 0.0F}}, Case{{1.0F, 5.0F}, {1.0F, 0.0F}},
                          Case{{0.0F, 3.0F}, {0.0F, 0.0F}}, Case{{2.0F, -3.0F}, {2.0F, 0.0F}}}) {
        // Filled with values that match no expected answer, so a call that leaves the result
        // unwritten fails.
        Tuple2 out(99.0F, 99.0F);
        line.getClosestPoint(c.point, out);
        EXPECT_FLOAT_EQ(out.x, c.closest.x) << c.point.toString();
        EXPECT_FLOAT_EQ(out.y, c.closest.y) << c.point.toString();
    }
    EXPECT_FLOAT_EQ(line.distanceSquared(Tuple2(1.0F, 5.0F)), 25.0F);
    EXPECT_FLOAT_EQ(line.distance(Tuple2(1.0F, 5.0F)), 5.0F);
}

// Projecting onto this segment would divide by a squared length of 0. The answer must be the
// shared end instead: from (4, 5) the offsets are 3 and 4, giving 25 squared.
TEST(ShapesTest, SegmentWithCoincidentEndsMeasuresFromThatEnd) {
    const Line line(Tuple2(1.0F, 1.0F), Tuple2(1.0F, 1.0F));
    Tuple2 out;
    line.getClosestPoint(Tuple2(4.0F, 5.0F), out);
    EXPECT_EQ(out.x, 1.0F);
    EXPECT_EQ(out.y, 1.0F);
    EXPECT_EQ(line.distanceSquared(Tuple2(4.0F, 5.0F)), 25.0F);
    // The circle's centre is 0.5 from the point, so a radius of 0.6 reaches over it, while one of
    // 0.5 only meets it and does not count.
    EXPECT_TRUE(line.touches(Circle(1.5F, 1.0F, 0.6F)));
    EXPECT_FALSE(line.touches(Circle(1.5F, 1.0F, 0.5F)));
    EXPECT_TRUE(Capsule(Tuple2(1.0F, 1.0F), Tuple2(1.0F, 1.0F), 0.5F).inside(1.3F, 1.4F));
}

TEST(ShapesTest, LineTouchesOnlyWhenCircleReachesOver) {
    const Line line(Tuple2(0.0F, 0.0F), Tuple2(2.0F, 0.0F));
    // A tangent circle, its centre 1 away with radius 1, does not touch.
    EXPECT_FALSE(line.touches(Circle(1.0F, 1.0F, 1.0F)));
    EXPECT_TRUE(line.touches(Circle(1.0F, 0.9F, 1.0F)));
}

TEST(ShapesTest, CapsuleMovesBothEnds) {
    Capsule capsule(Tuple2(1.0F, 1.0F), Tuple2(3.0F, 2.0F), 0.5F);
    // setX places the first end and shifts the second by the same amount: from 1 to 5 is 4, so the
    // other end goes from 3 to 7. Neither y changes, and the segment keeps its length and slope.
    capsule.setX(5.0F);
    EXPECT_EQ(capsule.getP1().x, 5.0F);
    EXPECT_EQ(capsule.getP1().y, 1.0F);
    EXPECT_EQ(capsule.getP2().x, 7.0F);
    EXPECT_EQ(capsule.getP2().y, 2.0F);
    capsule.setY(-1.0F);
    EXPECT_EQ(capsule.getLine().getY1(), -1.0F);
    EXPECT_EQ(capsule.getLine().getY2(), 0.0F);
    // The segment keeps working after the move.
    EXPECT_TRUE(capsule.inside(6.0F, -0.5F));
    EXPECT_FALSE(capsule.inside(3.0F, -1.0F));
}

TEST(ShapesTest, CircleBoxFollowsTheCircle) {
    Circle circle(2.0F, 3.0F, 0.5F);
    // Held by reference through all the changes below: the box is updated in place, so a caller
    // may keep it rather than ask again after each move.
    const AABox& box = circle.getBoundingBox();
    EXPECT_EQ(box.toString(), "[Box 1.5,2.5 1.0,1.0]");
    circle.setX(4.0F);
    EXPECT_EQ(&circle.getBoundingBox(), &box);
    EXPECT_EQ(box.toString(), "[Box 3.5,2.5 1.0,1.0]");
    // Setting the radius it already has must leave the box as it was.
    circle.setRadius(0.5F);
    EXPECT_EQ(box.toString(), "[Box 3.5,2.5 1.0,1.0]");
    // The box grows about the centre (4, 3), so its corner moves to (3, 2) as its sides become 2.
    circle.setRadius(1.0F);
    EXPECT_EQ(box.toString(), "[Box 3.0,2.0 2.0,2.0]");
}

TEST(ShapesTest, CollisionResultLifecycle) {
    CollisionResult result;
    EXPECT_FALSE(result.collided());
    // A depth of -1 stands for no collision, which keeps it apart from a real contact of depth 0.
    EXPECT_EQ(result.getPenDepth(), -1.0F);
    EXPECT_EQ(result.getNormal().x, 0.0F);
    EXPECT_EQ(result.getNormal().y, 0.0F);
    result.hit(3.0F, 4.0F, 0.5F);
    EXPECT_TRUE(result.collided());
    // The direction handed in need not have length 1: (3, 4) has length 5 and is stored as (0.6,
    // 0.8).
    EXPECT_FLOAT_EQ(result.getNormal().x, 0.6F);
    EXPECT_FLOAT_EQ(result.getNormal().y, 0.8F);
    EXPECT_EQ(result.getPenDepth(), 0.5F);
    result.missed();
    EXPECT_FALSE(result.collided());
    EXPECT_EQ(result.getPenDepth(), -1.0F);
    // A miss resets the depth but leaves the old normal in place, so the normal means something
    // only while collided() is true.
    EXPECT_FLOAT_EQ(result.getNormal().x, 0.6F);
}

TEST(ShapesTest, CollisionResultNeverHoldsNonNumbers) {
    CollisionResult result;
    // Without a direction there is nothing to scale to length 1, and the normal stays (0, 0)
    // instead of becoming 0/0.
    result.hit(0.0F, 0.0F, 0.0F);
    EXPECT_EQ(result.getNormal().x, 0.0F);
    EXPECT_EQ(result.getNormal().y, 0.0F);
    // Squares that vanish or overflow in single precision still give a direction.
    result.hit(1e-30F, -1e-30F, 0.1F);
    EXPECT_NEAR(result.getNormal().x, 0.70710677F, 1e-6F);
    EXPECT_NEAR(result.getNormal().y, -0.70710677F, 1e-6F);
    result.hit(0.0F, 3e30F, 0.1F);
    EXPECT_EQ(result.getNormal().x, 0.0F);
    EXPECT_EQ(result.getNormal().y, 1.0F);
    // A direction with a part that is not a number is dropped whole, so the valid 1 in y does not
    // survive either.
    result.hit(std::numeric_limits<float>::quiet_NaN(), 1.0F, 0.1F);
    EXPECT_EQ(result.getNormal().x, 0.0F);
    EXPECT_EQ(result.getNormal().y, 0.0F);
}

// The exact text matters, down to the two spaces before a radius, because other tests compare
// shapes through these strings.
TEST(ShapesTest, TextForms) {
    EXPECT_EQ(AABox(1.0F, 2.0F, 3.0F, 4.0F).toString(), "[Box 1.0,2.0 3.0,4.0]");
    EXPECT_EQ(Circle(1.0F, 2.0F, 0.5F).toString(), "[Circle 1.0,2.0  0.5]");
    EXPECT_EQ(Capsule(Tuple2(0.0F, 1.0F), Tuple2(2.0F, 3.0F), 0.1F).toString(),
              "[Capsule 0.0,1.0 2.0,3.0  0.1]");
}

TEST(ShapesTest, CopiesAreIndependent) {
    AABox box(1.0F, 2.0F, 3.0F, 4.0F);
    AABox boxCopy = box.copy();
    box.setX(9.0F);
    EXPECT_EQ(boxCopy.getX(), 1.0F);
    Circle circle(1.0F, 2.0F, 0.5F);
    Circle circleCopy = circle.copy();
    circle.setX(9.0F);
    // The circle's copy needs a box of its own: 1 - 0.5 gives 0.5, where a box shared with the
    // moved original would read 8.5.
    EXPECT_EQ(circleCopy.getBoundingBox().getX(), 0.5F);
}

}  // namespace
}  // namespace lumenfell::marbolix
