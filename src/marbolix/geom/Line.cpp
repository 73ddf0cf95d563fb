#include "marbolix/geom/Line.h"

#include <cmath>

#include "marbolix/geom/Circle.h"

namespace lumenfell::marbolix {

using render::Tuple2;

Line::Line(const Tuple2& p1, const Tuple2& p2) : p1_(p1), p2_(p2), vec_(p2) {
    vec_.sub(p1);
}

float Line::distance(const Tuple2& point) const {
    return static_cast<float>(std::sqrt(static_cast<double>(distanceSquared(point))));
}

float Line::distanceSquared(const Tuple2& point) const {
    Tuple2 closest;
    getClosestPoint(point, closest);
    closest.sub(point);
    return closest.lengthSquared();
}

void Line::getClosestPoint(const Tuple2& point, Tuple2& out) const {
    Tuple2 loc(point);
    loc.sub(p1_);
    // Both ends at one point: no direction to project on, and that point is the
    // closest one.
    const float length = vec_.length();
    if (!(length > 0.0F)) {
        out.set(p1_);
        return;
    }
    const Tuple2 v(vec_.x / length, vec_.y / length);
    Tuple2 proj;
    loc.projectOntoUnit(v, proj);
    const float lengthSquared = vec_.lengthSquared();
    if (proj.lengthSquared() > lengthSquared) {
        out.set(proj.dot(vec_) > 0.0F ? p2_ : p1_);
        return;
    }
    proj.add(p1_);
    Tuple2 other(proj);
    other.sub(p2_);
    if (other.lengthSquared() > lengthSquared) {
        out.set(p1_);
    } else {
        out.set(proj);
    }
}

bool Line::touches(const Circle& c) const {
    const Tuple2 centre(c.getX(), c.getY());
    return distanceSquared(centre) < c.getRadius() * c.getRadius();
}

}  // namespace lumenfell::marbolix
