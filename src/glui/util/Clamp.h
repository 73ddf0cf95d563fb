#pragma once

#include <algorithm>
#include <limits>

namespace lumenfell::glui {

// Pixel sums are taken wide; this brings one back inside the int range.
constexpr int clampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace lumenfell::glui
