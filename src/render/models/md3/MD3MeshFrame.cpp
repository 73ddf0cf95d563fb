/*
 * Decodes one frame's vertices, eight bytes each, into positions and normals kept at the same
 * index, and writes them to a buffer in one of two layouts. render() repeats a vertex for each
 * triangle corner that uses it, while renderIndexed() stores each vertex once and refers to it by
 * number. Both take the surface's triangles and texture coordinates, which go by the same vertex
 * numbers.
 */
#include "render/models/md3/MD3MeshFrame.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

#include "util/Numbers.h"

namespace lumenfell::render {

namespace {

// Two bytes of an encoded normal: `a` turns around the z axis, `b` leans away from it,
// each in steps of pi/128.
std::array<float, 3> decodeNormal(int a, int b) {
    // For example, a = 64 and b = 64 are both a quarter turn, giving about (0, 1, 0); with b = 0
    // the result is (0, 0, 1) whatever a is.
    const auto angleA = static_cast<float>(a * std::numbers::pi / 128.0);
    const auto angleB = static_cast<float>(b * std::numbers::pi / 128.0);
    const double sinB = std::sin(static_cast<double>(angleB));
    return {static_cast<float>(std::cos(static_cast<double>(angleA)) * sinB),
            static_cast<float>(std::sin(static_cast<double>(angleA)) * sinB),
            static_cast<float>(std::cos(static_cast<double>(angleB)))};
}

Tuple3 tuple(const std::array<float, 3>& values) {
    return {values[0], values[1], values[2]};
}

}  // namespace

MD3MeshFrame::MD3MeshFrame(int vertexCount, LittleEndianDataInputStream& in) {
    verts_.reserve(static_cast<std::size_t>(vertexCount));
    norms_.reserve(static_cast<std::size_t>(vertexCount));
    for (int k = 0; k < vertexCount; ++k) {
        const std::int16_t x = in.readShort();
        const std::int16_t y = in.readShort();
        const std::int16_t z = in.readShort();
        // A stored 96 becomes 1.5; the 16-bit range spans -512 to just under 512.
        verts_.push_back({x * SCALE, y * SCALE, z * SCALE});
        const int a = in.readUnsignedByte();
        const int b = in.readUnsignedByte();
        norms_.push_back(decodeNormal(a, b));
    }
}

int MD3MeshFrame::render(TriangleBuffer& buffer, const std::vector<std::array<int, 3>>& tris,
                         const std::vector<std::array<float, 2>>& uv) const {
    const int set = buffer.startSet();
    for (const auto& triangle : tris) {
        for (const int corner : triangle) {
            const auto p = static_cast<std::size_t>(corner);
            buffer.addPoint(tuple(verts_[p]), tuple(norms_[p]), Tuple2(uv[p][0], uv[p][1]));
        }
    }
    buffer.endSet();
    return set;
}

int MD3MeshFrame::renderIndexed(int base, IndexedTriangleBuffer& buffer,
                                const std::vector<std::array<int, 3>>& tris,
                                const std::vector<std::array<float, 2>>& uv) const {
    const int set = buffer.startSet();
    // Points go in by vertex number, so that base + corner below names the right one: corner 3
    // with base 100 is point 103.
    for (std::size_t k = 0; k < verts_.size(); ++k) {
        buffer.addPoint(tuple(verts_[k]), tuple(norms_[k]), Tuple2(uv[k][0], uv[k][1]));
    }
    for (const auto& triangle : tris) {
        for (const int corner : triangle) {
            buffer.addPointIndex(util::clampToInt(std::int64_t{base} + corner));
        }
    }
    buffer.endSet();
    return set;
}

}  // namespace lumenfell::render
