/*
 * Decodes frame records and holds the index checks that both model classes rely on. Reading turns
 * byte coordinates into placed floats but stores normal rows untested; a row is tested when a
 * triangle corner looks it up. The triangle check has to run before the models walk the faces,
 * because they index positions without a bounds check.
 */
#include "render/models/md2/MD2Frame.h"

#include <cstddef>
#include <span>

#include "render/models/md2/MD2Normals.h"
#include "util/Errors.h"

namespace lumenfell::render {

MD2Frame MD2Frame::read(LittleEndianDataInputStream& in, int vertexCount) {
    MD2Frame frame;
    Tuple3 scale;
    scale.x = in.readFloat();
    scale.y = in.readFloat();
    scale.z = in.readFloat();
    Tuple3 translate;
    translate.x = in.readFloat();
    translate.y = in.readFloat();
    translate.z = in.readFloat();
    // The string is sized first because readFully fills exactly the span it is given.
    frame.name.resize(16);
    in.readFully(std::as_writable_bytes(std::span(frame.name)));

    frame.positions.reserve(static_cast<std::size_t>(vertexCount));
    frame.normalRows.reserve(static_cast<std::size_t>(vertexCount));
    for (int v = 0; v < vertexCount; ++v) {
        // Three separate statements fix the read order; as arguments of a single call the reads
        // could run in any order.
        const auto x = static_cast<float>(in.readUnsignedByte());
        const auto y = static_cast<float>(in.readUnsignedByte());
        const auto z = static_cast<float>(in.readUnsignedByte());
        // A byte of 10 with scale 0.5 and offset -3 becomes 10 * 0.5 - 3 = 2.
        frame.positions.emplace_back(x * scale.x + translate.x, y * scale.y + translate.y,
                                     z * scale.z + translate.z);
        frame.normalRows.push_back(static_cast<std::uint8_t>(in.readUnsignedByte()));
    }
    return frame;
}

const std::array<float, 3>& MD2Frame::normal(int vertex, int frame) const {
    const int row = normalRows.at(static_cast<std::size_t>(vertex));
    // A row is one byte, so 162 to 255 can occur in a file but lie past the table.
    if (row >= MD2Normals::kCount) {
        throw util::IoError("vertex " + std::to_string(vertex) + " of frame " +
                            std::to_string(frame) + " names normal " + std::to_string(row) +
                            " of " + std::to_string(MD2Normals::kCount));
    }
    return MD2Normals::data[static_cast<std::size_t>(row)];
}

void MD2Frame::checkTriangles(const MD2Faces& faces, int vertexCount,
                              const MD2TextureCoordinates& tex) {
    for (int face = 0; face < faces.getCount(); ++face) {
        for (int corner = 0; corner < 3; ++corner) {
            const int vertex = faces.getVertexIndex(face, corner);
            // Indices were read as unsigned shorts and cannot be negative, so the upper bound is
            // enough.
            if (vertex >= vertexCount) {
                throw util::IoError("triangle " + std::to_string(face) + " names vertex " +
                                    std::to_string(vertex) + " of " + std::to_string(vertexCount));
            }
            const int coordinate = faces.getTexIndex(face, corner);
            if (coordinate >= tex.getCount()) {
                throw util::IoError("triangle " + std::to_string(face) +
                                    " names texture coordinate " + std::to_string(coordinate) +
                                    " of " + std::to_string(tex.getCount()));
            }
        }
    }
}

}  // namespace lumenfell::render
