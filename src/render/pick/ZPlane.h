#pragma once

#include <optional>

#include "render/pick/Ray.h"
#include "render/util/Tuple3.h"

namespace lumenfell::render {

// The plane of every point with one z.
class ZPlane {
public:
    explicit ZPlane(float z) : z_(z) {}

    // Where the ray's line crosses the plane, behind the start as well as ahead;
    // nothing for a direction along the plane.
    std::optional<Tuple3> intersect(const Ray& ray) const {
        const Tuple3& dir = ray.getDirection();
        if (dir.z == 0.0F) {
            return std::nullopt;
        }
        return ray.getPoint((z_ - ray.getStart().z) / dir.z);
    }

private:
    float z_;
};

}  // namespace lumenfell::render
