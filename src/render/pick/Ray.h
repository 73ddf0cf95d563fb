#pragma once

#include "render/util/Tuple3.h"

namespace lumenfell::render {

// A ray from a start point along a direction of any length.
class Ray {
public:
    Ray(const Tuple3& start, const Tuple3& dir) : start_(start), dir_(dir) {}

    const Tuple3& getStart() const { return start_; }
    const Tuple3& getDirection() const { return dir_; }
    // start + direction × t.
    Tuple3 getPoint(float t) const {
        Tuple3 point = dir_.copy();
        point.scale(t);
        point.add(start_);
        return point;
    }

private:
    Tuple3 start_;
    Tuple3 dir_;
};

}  // namespace lumenfell::render
