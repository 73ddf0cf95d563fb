#pragma once

#include <cstddef>
#include <vector>

#include "render/util/Tuple2.h"
#include "render/util/Tuple3.h"

namespace lumenfell::render {

// Points packed the way GL reads client arrays with stride 0: positions and normals three
// floats a point, texture coordinates two, entry k of each belonging to point k.
struct PackedPoints {
    std::vector<float> vertices;
    std::vector<float> normals;
    std::vector<float> textures;

    void add(const Tuple3& vert, const Tuple3& norm, const Tuple2& tex) {
        vertices.insert(vertices.end(), {vert.x, vert.y, vert.z});
        normals.insert(normals.end(), {norm.x, norm.y, norm.z});
        textures.insert(textures.end(), {tex.x, tex.y});
    }
    std::size_t size() const { return vertices.size() / 3; }
    // Gives back what growing left spare, so each array holds exactly its points.
    void fit() {
        vertices.shrink_to_fit();
        normals.shrink_to_fit();
        textures.shrink_to_fit();
    }
    void clear() { *this = PackedPoints{}; }
};

}  // namespace lumenfell::render
