/*
 * Grows a box from points and tests two boxes for overlap. The corners change meaning on the way:
 * add() works on absolute corners, while intersects() reads them as half extents, so rationalise()
 * comes between the two.
 */
#include "render/util/Bounds.h"

#include <cmath>

namespace lumenfell::render {

Bounds::Bounds(const Bounds& other)
    : upper_(other.upper_), lower_(other.lower_), center_(other.center_), undefined_(false) {}

std::string Bounds::toString() const {
    return "[" + upper_.toString() + "-" + lower_.toString() + "]";
}

// Corners 6 and 2 on an axis give centre 4 and half extent 2, stored as 2 and -2. A second call
// would put the centre at 0.
Tuple3& Bounds::rationalise() {
    // Halves before adding, so two large corners cannot overflow.
    const auto centreOf = [](float upper, float lower) { return upper * 0.5F + lower * 0.5F; };
    const auto halfOf = [](float upper, float lower) { return std::fabs(upper - lower) / 2.0F; };
    const Tuple3 half(halfOf(upper_.x, lower_.x), halfOf(upper_.y, lower_.y),
                      halfOf(upper_.z, lower_.z));
    center_.set(centreOf(upper_.x, lower_.x), centreOf(upper_.y, lower_.y),
                centreOf(upper_.z, lower_.z));
    upper_ = half;
    lower_.set(-half.x, -half.y, -half.z);
    return center_;
}

void Bounds::add(const Tuple3& p) {
    // The first point sets both corners; otherwise the zero defaults would pull the origin into
    // the box.
    if (undefined_) {
        upper_ = p;
        lower_ = p;
        undefined_ = false;
        return;
    }
    upper_.extendUpTo(p);
    lower_.extendDownTo(p);
}

bool Bounds::intersects(const Bounds& other) const {
    Tuple3 d = other.center_.copy();
    d.sub(center_);
    return !(std::fabs(upper_.x) + std::fabs(other.upper_.x) < std::fabs(d.x) ||
             std::fabs(upper_.y) + std::fabs(other.upper_.y) < std::fabs(d.y) ||
             std::fabs(upper_.z) + std::fabs(other.upper_.z) < std::fabs(d.z));
}

}  // namespace lumenfell::render
