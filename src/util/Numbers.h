#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace lumenfell::util {

// A wide sum brought back inside the int range.
constexpr int clampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// A float as a whole number, towards zero: NaN gives 0 and values beyond the int range
// are held at its ends, where a plain cast would be undefined.
inline int truncateToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

}  // namespace lumenfell::util
