#include "marbolix/floors/CapsuleOutline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace lumenfell::marbolix {
namespace {

// Where each end's segments start on the rim, in degrees seen from that end.
struct Rims {
    std::vector<float> first;
    std::vector<float> second;
};

Rims rimsOf(const CapsuleOutline& outline, float skew) {
    Rims rims;
    int n = 0;
    outline.forEachEndSegment(skew, [&](float ex, float ey, float ax, float ay, float, float) {
        const float start = std::atan2(ay - ey, ax - ex) * 180.0F / std::numbers::pi_v<float>;
        (n++ < 7 ? rims.first : rims.second).push_back(start);
    });
    return rims;
}

// Whether some segment, running 30 degrees on from its start, covers the angle.
bool covered(const std::vector<float>& starts, float angle) {
    for (const float start : starts) {
        if (std::fmod(angle - start + 720.0F, 360.0F) <= 30.0F + 1e-3F) {
            return true;
        }
    }
    return false;
}

TEST(CapsuleOutlineTest, EachEndIsClosedAroundItsOuterHalfWhicheverWayTheCapsuleRuns) {
    struct Case {
        float x1;
        float y1;
        float x2;
        float y2;
    };
    for (const Case c :
         {Case{0, 0, 4, 0}, Case{4, 0, 0, 0}, Case{0, 0, 0, 4}, Case{0, 4, 0, 0}, Case{0, 0, 3, 2},
          Case{3, 2, 0, 0}, Case{0, 2, 3, 0}, Case{3, 0, 0, 2}, Case{1, 1, 1, 1}}) {
        const CapsuleOutline outline(c.x1, c.y1, c.x2, c.y2, 0.5F);
        EXPECT_NEAR(std::hypot(outline.nx, outline.ny), 1.0F, 1e-6F);
        for (const float skew : {outline.skew(), -15.0F}) {
            const Rims rims = rimsOf(outline, skew);
            ASSERT_EQ(rims.first.size(), 7U);
            ASSERT_EQ(rims.second.size(), 7U);
            // Away from the other end: the first end faces along `base`, the second the
            // opposite way; each covers the half circle about that direction.
            for (float off = -90.0F; off <= 90.0F; off += 5.0F) {
                EXPECT_TRUE(covered(rims.first, outline.base + off))
                    << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " at " << off;
                EXPECT_TRUE(covered(rims.second, outline.base + 180.0F + off))
                    << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " at " << off;
            }
        }
    }
}

}  // namespace
}  // namespace lumenfell::marbolix
