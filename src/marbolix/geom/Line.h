#pragma once

#include "render/util/Tuple2.h"

namespace lumenfell::marbolix {

class Circle;

// A segment with a closest-point search: the spine of a capsule, and on its own
// the beam of an electric fence. The direction is taken once at construction, so
// the segment may be moved (both ends by the same amount) but not turned.
class Line {
public:
    // Keeps copies of the two points: changing the caller's tuples afterwards does not
    // move the segment.
    Line(const render::Tuple2& p1, const render::Tuple2& p2);

    float getX() const { return p1_.x; }
    float getY() const { return p1_.y; }
    float getX1() const { return p1_.x; }
    float getY1() const { return p1_.y; }
    float getX2() const { return p2_.x; }
    float getY2() const { return p2_.y; }
    const render::Tuple2& getP1() const { return p1_; }
    const render::Tuple2& getP2() const { return p2_; }

    float distance(const render::Tuple2& point) const;
    float distanceSquared(const render::Tuple2& point) const;
    // Writes the point of the segment closest to `point` into `out`. A segment
    // whose ends coincide has no direction; its closest point is that end.
    void getClosestPoint(const render::Tuple2& point, render::Tuple2& out) const;
    // True when the circle reaches over the segment; grazing it with the edge
    // does not count.
    bool touches(const Circle& c) const;
    // False only when every point the closest-point search can answer lies
    // farther than `reach` from `point`, whatever the rounding; a cheap test
    // that lets searches pass over far segments.
    bool mayReach(const render::Tuple2& point, float reach) const;

private:
    friend class Capsule;

    // Keeps the box that mayReach tests up to date; run whenever an end moves.
    void updateBounds();

    render::Tuple2 p1_;
    render::Tuple2 p2_;
    render::Tuple2 vec_;
    // The box around p1, p2 and p1 + vec, and the part of the rounding margin
    // that comes from the segment's own coordinates.
    float minX_ = 0.0F;
    float minY_ = 0.0F;
    float maxX_ = 0.0F;
    float maxY_ = 0.0F;
    float margin_ = 0.0F;
};

}  // namespace lumenfell::marbolix
