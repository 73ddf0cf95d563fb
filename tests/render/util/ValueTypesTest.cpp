/*
 * Checks the small value types by exact expected numbers: colours, tuples and bounds. Some
 * operations return a new value and leave the operand alone, others change the object or an output
 * argument in place, and the cases check both sides. Expected values are small enough for float
 * arithmetic to give them exactly or through the types' own equality.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "render/util/Bounds.h"
#include "render/util/Color.h"
#include "render/util/Tuple2.h"
#include "render/util/Tuple3.h"
#include "render/util/Tuple4.h"

namespace lumenfell::render {
namespace {

TEST(Color, DarkerIsANewColourAndTheTextForm) {
    const Color c(1.0F, 0.5F, 0.0F, 0.25F);
    // Red, green and blue are scaled by 0.8, so 0.5 becomes 0.4, while alpha stays at 0.25.
    const Color d = c.darker();
    EXPECT_EQ(d, Color(0.8F, 0.4F, 0.0F, 0.25F));
    EXPECT_EQ(c, Color(1.0F, 0.5F, 0.0F, 0.25F));
    EXPECT_EQ(Color(0.2F, 0.4F, 0.6F).a, 1.0F);
    EXPECT_EQ(c.toString(), "(1.0,0.5,0.0,0.25)");
    EXPECT_EQ(Color::yellow, Color(1, 1, 0, 1));
    // A darker shade of a shared constant is a colour of its own: the constant stays.
    EXPECT_EQ(Color::white.darker(), Color(0.8F, 0.8F, 0.8F, 1.0F));
    EXPECT_EQ(Color::white, Color(1, 1, 1, 1));
}

TEST(Tuple2, ArithmeticInPlaceAndProjection) {
    Tuple2 t(3, 4);
    t.sub(Tuple2(1, 1));
    EXPECT_EQ(t.x, 2);
    EXPECT_EQ(t.y, 3);

    const Tuple2 v(3, 4);
    EXPECT_EQ(v.length(), 5);
    Tuple2 out;
    // The dot product is 3*1 + 4*0 = 3, and 3 times the unit vector gives (3,0) in out. v is only
    // read.
    v.projectOntoUnit(Tuple2(1, 0), out);
    EXPECT_EQ(out.x, 3);
    EXPECT_EQ(out.y, 0);
    EXPECT_EQ(v.x, 3);
    EXPECT_EQ(v.toString(), "[Tuple2 3.0,4.0]");

    Tuple2 zero;
    zero.normalise();
    EXPECT_TRUE(std::isnan(zero.x)) << "nothing guards a zero length";
}

TEST(Tuple3, CrossEqualityAndHash) {
    const Tuple3 x(1, 0, 0), y(0, 1, 0);
    const Tuple3 z = x.cross(y);
    EXPECT_EQ(z, Tuple3(0, 0, 1));
    EXPECT_EQ(x, Tuple3(1, 0, 0));

    // The two zeros compare equal but differ in their bits, so a hash taken from the raw bits
    // would break the rule that equal tuples hash alike.
    EXPECT_EQ(Tuple3(0, 0, 0), Tuple3(-0.0F, 0, 0));
    EXPECT_EQ(Tuple3(0, 0, 0).hashCode(), 0);
    EXPECT_EQ(Tuple3(-0.0F, 0, 0).hashCode(), 0);
    // The conversion to an integer truncates towards zero, stops at the ends of the int range and
    // turns NaN into 0. A plain C++ cast of the out-of-range rows would be undefined.
    const struct {
        Tuple3 t;
        std::int32_t hash;
    } hashes[] = {
        {{1e10F, 1, 1}, 2147483647},
        {{-1e10F, 1, 1}, -2147483647 - 1},
        {{2.9F, 1, 1}, 2},
        {{-2.9F, 1, 1}, -2},
        {{NAN, 1, 1}, 0},
    };
    for (const auto& h : hashes) {
        EXPECT_EQ(h.t.hashCode(), h.hash) << h.t.toString();
    }

    const std::vector<float> three{1, 2, 3}, two{1, 2}, four{1, 2, 3, 4};
    EXPECT_EQ(Tuple3(three), Tuple3(1, 2, 3));
    for (const auto* bad : {&two, &four}) {
        try {
            Tuple3 t(*bad);
            ADD_FAILURE();
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "A Tuple3 takes a float[] of size 3");
        }
    }
    EXPECT_EQ(Tuple3(1, -2.5F, 1e7F).toString(), "[1.0,-2.5,1.0E7]");
    EXPECT_EQ(Tuple3(1, 2, 2).distance(Tuple3(1, 2, 5)), 3);
}

TEST(Tuple4, ScaleIncludesWButAddLeavesIt) {
    Tuple4 t(2, 2, 2, 1);
    t.scale(0.5F);
    EXPECT_EQ(t.toFloatBuffer(), (std::array<float, 4>{1, 1, 1, 0.5F}));
    t.add(Tuple3(1, 1, 1));
    EXPECT_EQ(t.toFloatBuffer(), (std::array<float, 4>{2, 2, 2, 0.5F}));
}

TEST(Bounds, GrowRationaliseAndIntersect) {
    Bounds b;
    // The first point replaces the initial zero corners. Otherwise the lower z below would be 0
    // instead of 3.
    b.add(1, 2, 3);
    b.add(-1, 0, 5);
    EXPECT_EQ(b.getUpper(), Tuple3(1, 2, 5));
    EXPECT_EQ(b.getLower(), Tuple3(-1, 0, 3));
    // Returns the centre, here ((1-1)/2, (2+0)/2, (5+3)/2) = (0,1,4), and moves both corners by
    // it.
    EXPECT_EQ(b.rationalise(), Tuple3(0, 1, 4));
    EXPECT_EQ(b.getUpper(), Tuple3(1, 1, 1));
    EXPECT_EQ(b.getLower(), Tuple3(-1, -1, -1));
    EXPECT_EQ(b.toString(), "[[1.0,1.0,1.0]-[-1.0,-1.0,-1.0]]");
    // A second rationalise keeps the extents and centres on the origin.
    EXPECT_EQ(b.rationalise(), Tuple3(0, 0, 0));
    EXPECT_EQ(b.getUpper(), Tuple3(1, 1, 1));

    Bounds point;
    point.add(4, 5, 6);
    EXPECT_EQ(point.rationalise(), Tuple3(4, 5, 6));
    EXPECT_EQ(point.getUpper(), Tuple3(0, 0, 0));

    // Both boxes end up with corners at -1 and 1, so intersects has to take the centre into
    // account. Centres 0 and 2 share the face x = 1, while 2.01 leaves a gap of 0.01.
    const auto unitAt = [](float x) {
        Bounds u;
        u.add(x - 1, -1, -1);
        u.add(x + 1, 1, 1);
        u.rationalise();
        return u;
    };
    EXPECT_TRUE(unitAt(0).intersects(unitAt(2))) << "touching boxes intersect";
    EXPECT_FALSE(unitAt(0).intersects(unitAt(2.01F)));
}

TEST(Bounds, ACopyCountsAsHavingPoints) {
    const Bounds empty;
    Bounds copy(empty);
    copy.add(2, 3, 4);
    EXPECT_EQ(copy.getUpper(), Tuple3(2, 3, 4));
    EXPECT_EQ(copy.getLower(), Tuple3(0, 0, 0)) << "the zero corner is extended, not replaced";
}

}  // namespace
}  // namespace lumenfell::render
