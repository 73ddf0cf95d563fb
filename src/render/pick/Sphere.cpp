/*
 * Solves a ray against a sphere as the quadratic a·t² + 2b·t + c = 0, where v runs from the centre
 * to the ray's start, and returns the point at the least t that is not negative.
 */
#include "render/pick/Sphere.h"

#include <cmath>

namespace lumenfell::render {

std::optional<Tuple3> Sphere::intersect(const Ray& ray) const {
    Tuple3 v = ray.getStart().copy();
    v.sub(center_);
    const Tuple3& dir = ray.getDirection();
    const float a = dir.lengthSquared();
    const float b = v.dot(dir);
    const float c = v.dot(v) - radius_ * radius_;
    // From (0, 0, 5) along (0, 0, -1) to a unit sphere at the origin, b is -5, c 24 and disc 1, so
    // t0 is 4 and the hit is (0, 0, 1).
    const float disc = b * b - a * c;
    if (disc < 0.0F) {
        return std::nullopt;
    }
    if (disc > 0.0F) {
        const auto e = static_cast<float>(std::sqrt(static_cast<double>(disc)));
        const float k = 1.0F / a;
        const float t0 = (-b - e) * k;
        const float t1 = (e - b) * k;
        if (t0 >= 0.0F) {
            return ray.getPoint(t0);
        }
        if (t1 >= 0.0F) {
            return ray.getPoint(t1);
        }
        return std::nullopt;
    }
    // A zero direction lands here with t not a number, and meets nothing.
    const float t = -b / a;
    if (t >= 0.0F) {
        return ray.getPoint(t);
    }
    return std::nullopt;
}

}  // namespace lumenfell::render
