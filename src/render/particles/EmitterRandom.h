#pragma once

#include <random>

namespace lumenfell::render {

// A uniform number in [0, 1) from the 24 high bits of one draw: never 1, which a
// float distribution may round up to.
inline float unitRandom(std::mt19937& random) {
    return static_cast<float>(random() >> 8) * (1.0F / 16777216.0F);
}

}  // namespace lumenfell::render
