#include "marbolix/geom/CollisionResult.h"

#include <cmath>

namespace lumenfell::marbolix {

void CollisionResult::hit(float nx, float ny, float depth) {
    collides_ = true;
    normal_.set(nx, ny);
    const float length = normal_.length();
    if (length > 0.0F && std::isfinite(length)) {
        normal_.normalise();
    } else {
        // The routines never hand in a zero normal, but a vector whose square
        // under- or overflows in single precision still has a direction; a true
        // zero stays zero rather than turning into non-numbers.
        const double l = std::hypot(static_cast<double>(nx), static_cast<double>(ny));
        if (l > 0.0 && std::isfinite(l)) {
            normal_.set(static_cast<float>(nx / l), static_cast<float>(ny / l));
        } else {
            normal_.set(0.0F, 0.0F);
        }
    }
    penDepth_ = depth;
}

}  // namespace lumenfell::marbolix
