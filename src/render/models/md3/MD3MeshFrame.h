#pragma once

#include <array>
#include <vector>

#include "render/buffer/IndexedTriangleBuffer.h"
#include "render/buffer/TriangleBuffer.h"
#include "render/models/cio/LittleEndianDataInputStream.h"

namespace lumenfell::render {

// One frame of an MD3 surface: the positions, stored in 1/64 units, and unit normals of
// every vertex.
class MD3MeshFrame {
public:
    static constexpr float SCALE = 0.015625F;

    // Reads `vertexCount` vertices; the caller has checked the data holds them.
    MD3MeshFrame(int vertexCount, LittleEndianDataInputStream& in);

    // Adds the frame to `buffer` as one set, three new points per triangle, and answers
    // the set's number. The triangles name points below the vertex count.
    int render(TriangleBuffer& buffer, const std::vector<std::array<int, 3>>& tris,
               const std::vector<std::array<float, 2>>& uv) const;
    // Adds every vertex to `buffer`'s pool, then one set of the triangles naming them from
    // point `base` on, and answers the set's number.
    int renderIndexed(int base, IndexedTriangleBuffer& buffer,
                      const std::vector<std::array<int, 3>>& tris,
                      const std::vector<std::array<float, 2>>& uv) const;

    const std::vector<std::array<float, 3>>& getVerts() const { return verts_; }
    const std::vector<std::array<float, 3>>& getNorms() const { return norms_; }

private:
    std::vector<std::array<float, 3>> verts_;
    std::vector<std::array<float, 3>> norms_;
};

}  // namespace lumenfell::render
