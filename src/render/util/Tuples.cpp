/*
 * Holds the vector operations that need the maths library, text formatting or a size check; both
 * length() methods take the root of their class's lengthSquared().
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include "render/util/Tuple2.h"
#include "render/util/Tuple3.h"
#include "util/FloatText.h"
#include "util/Numbers.h"

namespace lumenfell::render {

using util::floatToString;

std::string Tuple2::toString() const {
    return "[Tuple2 " + floatToString(x) + "," + floatToString(y) + "]";
}

float Tuple2::length() const {
    return std::sqrt(lengthSquared());
}

// The size is checked before any element is read.
Tuple3::Tuple3(std::span<const float> values) {
    if (values.size() != 3) {
        throw std::invalid_argument("A Tuple3 takes a float[] of size 3");
    }
    x = values[0];
    y = values[1];
    z = values[2];
}

// Equal tuples hash alike, but so do reordered ones: (1,2,3) and (3,2,1) both give 6.
std::int32_t Tuple3::hashCode() const {
    return util::truncateToInt(x * y * z);
}

std::string Tuple3::toString() const {
    return "[" + floatToString(x) + "," + floatToString(y) + "," + floatToString(z) + "]";
}

float Tuple3::length() const {
    return std::sqrt(lengthSquared());
}

float Tuple3::distance(const Tuple3& o) const {
    const float dx = o.x - x;
    const float dy = o.y - y;
    const float dz = o.z - z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Works per component, so the result may be a corner that neither point had: (1,5,0) and (3,2,0)
// give (3,5,0). A NaN in `o` leaves that component unchanged.
void Tuple3::extendUpTo(const Tuple3& o) {
    x = std::max(x, o.x);
    y = std::max(y, o.y);
    z = std::max(z, o.z);
}

void Tuple3::extendDownTo(const Tuple3& o) {
    x = std::min(x, o.x);
    y = std::min(y, o.y);
    z = std::min(z, o.z);
}

}  // namespace lumenfell::render
