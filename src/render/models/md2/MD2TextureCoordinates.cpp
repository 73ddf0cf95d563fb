/*
 * Turns pixel pairs into fractions of the skin as they are read: 64 on a skin 256 wide is kept as
 * 0.25.
 */
#include "render/models/md2/MD2TextureCoordinates.h"

#include <string>

#include "util/Errors.h"

namespace lumenfell::render {

MD2TextureCoordinates::MD2TextureCoordinates(LittleEndianDataInputStream& in, int count, int width,
                                             int height) {
    // Checked before the resize, since a negative int cast to size_t becomes a huge size.
    if (count < 0) {
        throw util::IoError("Negative texture coordinate count: " + std::to_string(count));
    }
    uv_.resize(static_cast<std::size_t>(count));
    for (auto& pair : uv_) {
        const std::int16_t s = in.readShort();
        const std::int16_t t = in.readShort();
        pair = {static_cast<float>(s) / static_cast<float>(width),
                static_cast<float>(t) / static_cast<float>(height)};
    }
}

}  // namespace lumenfell::render
