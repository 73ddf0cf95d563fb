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

private:
    struct Hash {
        std::size_t operator()(const Tuple3& t) const {
            return static_cast<std::size_t>(t.hashCode());
        }
    };

    void combineNormal(const Tuple3& position, const Tuple3& normal);

    std::unordered_map<Tuple3, Tuple3, Hash> normals_;
};

}  // namespace lumenfell::render
