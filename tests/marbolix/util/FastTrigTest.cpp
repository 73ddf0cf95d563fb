#include "marbolix/util/FastTrig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace lumenfell::marbolix {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(FastTrigTest, KnownValues) {
    EXPECT_NEAR(FastTrig::sin(kPi / 6.0), 0.5, 1e-15);
    EXPECT_DOUBLE_EQ(FastTrig::sin(-kPi / 2.0), -1.0);
    EXPECT_DOUBLE_EQ(FastTrig::cos(0.0), 1.0);
    // The remainder of -4 lies below -pi and is folded far out, yet keeps its sine.
    EXPECT_NEAR(FastTrig::sin(-4.0), 0.7568024953079282, 1e-14);
}

TEST(FastTrigTest, AgreesWithTheLibraryOverManyTurns) {
    for (double a = -40.0; a <= 40.0; a += 0.0137) {
        EXPECT_NEAR(FastTrig::sin(a), std::sin(a), 1e-13) << a;
        EXPECT_NEAR(FastTrig::cos(a), std::cos(a), 1e-13) << a;
    }
}

}  // namespace
}  // namespace lumenfell::marbolix
