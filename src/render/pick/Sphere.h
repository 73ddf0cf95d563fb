#pragma once

#include <optional>

#include "render/pick/Ray.h"
#include "render/util/Tuple3.h"

namespace lumenfell::render {

class Sphere {
public:
    Sphere(const Tuple3& center, float radius) : center_(center), radius_(radius) {}

    void setCenter(float x, float y, float z) { center_.set(x, y, z); }
    const Tuple3& getCenter() const { return center_; }
    float getRadius() const { return radius_; }

    // Where the ray first meets the sphere ahead of its start: the entry point from
    // outside, the exit point from inside; nothing when the sphere is missed or lies
    // wholly behind.
    std::optional<Tuple3> intersect(const Ray& ray) const;

private:
    Tuple3 center_;
    float radius_;
};

}  // namespace lumenfell::render
