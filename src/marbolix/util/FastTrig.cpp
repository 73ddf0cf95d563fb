/*
 * Computes sine from a reduced angle, and cosine as the sine a quarter turn further on, so both
 * share one reduction.
 */
#include "marbolix/util/FastTrig.h"

#include <cmath>
#include <numbers>

namespace lumenfell::marbolix {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = kPi * 2.0;
constexpr double kHalfPi = kPi / 2.0;
constexpr double kQuarterPi = kPi / 4.0;

}  // namespace

double FastTrig::reduceSinAngle(double radians) {
    radians = std::fmod(radians, kTwoPi);
    if (std::abs(radians) > kPi) {
        radians = radians - kTwoPi;
    }
    if (std::abs(radians) > kHalfPi) {
        // Sine is symmetric about pi/2, so 3*pi/4 becomes pi/4 with the same sine.
        radians = kPi - radians;
    }
    return radians;
}

double FastTrig::sin(double radians) {
    radians = reduceSinAngle(radians);
    if (std::abs(radians) <= kQuarterPi) {
        return std::sin(radians);
    }
    return std::cos(kHalfPi - radians);
}

double FastTrig::cos(double radians) {
    return sin(radians + kHalfPi);
}

}  // namespace lumenfell::marbolix
