#pragma once

#include <cstddef>
#include <unordered_map>

#include "render/util/Tuple3.h"

namespace lumenfell::render {

// Smooth normals: every position shared by several triangles gets the normalised sum of
// their unit face normals.
class NormalGenerator {
public:
    // Adds the face normal of the triangle (b - a) x (c - a), made unit length, at each of
    // its three positions.
    void addTriangle(const Tuple3& a, const Tuple3& b, const Tuple3& c);
    // Normalises the sum kept for the position in place and answers it; triangles added
    // later add to that unit vector. A position never added is std::out_of_range.
    Tuple3& getNormal(const Tuple3& position);

    // Spreads positions over the whole hash from the bits of all three coordinates.
    // Tuple3::hashCode, the truncated product x*y*z, sends every position with a zero
    // coordinate or |xyz| < 1 to one bucket, so a model lying in a plane would look up
    // its positions one by one. Positions are equal by value, so -0 hashes as 0.
    struct PositionHash {
        std::size_t operator()(const Tuple3& t) const;
    };

private:
    void combineNormal(const Tuple3& position, const Tuple3& normal);

    std::unordered_map<Tuple3, Tuple3, PositionHash> normals_;
};

}  // namespace lumenfell::render
