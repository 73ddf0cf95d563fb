#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "render/models/cio/LittleEndianDataInputStream.h"
#include "render/models/md2/MD2Faces.h"
#include "render/models/md2/MD2TextureCoordinates.h"
#include "render/util/Tuple3.h"

namespace lumenfell::render {

// One frame of an MD2 file as both model kinds read it: its name and every vertex placed
// by the frame's scale and offset, with the row of its normal.
struct MD2Frame {
    // The whole 16-byte name field, zero bytes included.
    std::string name;
    std::vector<Tuple3> positions;
    std::vector<std::uint8_t> normalRows;

    // Reads a frame of `vertexCount` vertices; the caller has checked the data holds it.
    static MD2Frame read(LittleEndianDataInputStream& in, int vertexCount);

    // The normal of vertex `vertex`; a row past the table is util::IoError naming frame
    // `frame`.
    const std::array<float, 3>& normal(int vertex, int frame) const;

    // Throws util::IoError when a triangle names a vertex or texture coordinate the file
    // does not have.
    static void checkTriangles(const MD2Faces& faces, int vertexCount,
                               const MD2TextureCoordinates& tex);
};

// The corners of a triangle in the order the models add them: the file's winding reversed.
inline constexpr std::array<int, 3> kCornerOrder{2, 1, 0};

}  // namespace lumenfell::render
