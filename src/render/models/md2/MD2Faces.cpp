/*
 * Fills two parallel tables from the triangle section, so one face and corner number finds both
 * the vertex and the texture coordinate of that corner.
 */
#include "render/models/md2/MD2Faces.h"

#include <string>

#include "util/Errors.h"

namespace lumenfell::render {

MD2Faces::MD2Faces(LittleEndianDataInputStream& in, int count) {
    // Tested before the casts below, which would turn a negative count into an enormous size.
    if (count < 0) {
        throw util::IoError("Negative triangle count: " + std::to_string(count));
    }
    tri_.resize(static_cast<std::size_t>(count));
    uv_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        for (int& vertex : tri_[at]) {
            vertex = in.readUnsignedShort();
        }
        for (int& tex : uv_[at]) {
            tex = in.readUnsignedShort();
        }
    }
}

}  // namespace lumenfell::render
