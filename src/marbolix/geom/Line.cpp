#include "marbolix/geom/Line.h"

#include <algorithm>
#include <cmath>

#include "marbolix/geom/Circle.h"

namespace lumenfell::marbolix {

using render::Tuple2;

Line::Line(const Tuple2& p1, const Tuple2& p2) : p1_(p1), p2_(p2), vec_(p2) {
    vec_.sub(p1);
    updateBounds();
}

void Line::updateBounds() {
    // The closest-point search answers p1, p2 or p1 plus at most the direction
    // taken at construction, so its answer lies in the box around those three.
    const float tipX = p1_.x + vec_.x;
    const float tipY = p1_.y + vec_.y;
    minX_ = std::min(std::min(p1_.x, p2_.x), tipX);
    maxX_ = std::max(std::max(p1_.x, p2_.x), tipX);
    minY_ = std::min(std::min(p1_.y, p2_.y), tipY);
    maxY_ = std::max(std::max(p1_.y, p2_.y), tipY);
    margin_ = 1e-4F * (1.0F + std::abs(p1_.x) + std::abs(p1_.y) + std::abs(p2_.x) +
                       std::abs(p2_.y) + std::abs(vec_.x) + std::abs(vec_.y));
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

bool Line::mayReach(const Tuple2& point, float reach) const {
    // The margin dwarfs the rounding of the search at these magnitudes.
    const float r =
        reach + margin_ + 1e-4F * (std::abs(reach) + std::abs(point.x) + std::abs(point.y));
    // Written so that a non-number anywhere keeps the full search.
    return !(point.x < minX_ - r || point.x > maxX_ + r || point.y < minY_ - r ||
             point.y > maxY_ + r);
}

bool Line::touches(const Circle& c) const {
    const Tuple2 centre(c.getX(), c.getY());
    return distanceSquared(centre) < c.getRadius() * c.getRadius();
}

}  // namespace lumenfell::marbolix
