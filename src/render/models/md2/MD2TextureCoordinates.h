#pragma once

#include <array>
#include <vector>

#include "render/models/cio/LittleEndianDataInputStream.h"

namespace lumenfell::render {

// The texture coordinates of an MD2 file, stored as skin pixels and kept as shares of the
// skin's size (a skin side of 0 gives non-numbers, as the file asks).
class MD2TextureCoordinates {
public:
    // Reads `count` pairs of signed 16-bit values; a negative count is util::IoError. The
    // caller has checked that the data holds them.
    MD2TextureCoordinates(LittleEndianDataInputStream& in, int count, int width, int height);

    float getU(int index) const { return uv_.at(index)[0]; }
    float getV(int index) const { return uv_.at(index)[1]; }
    int getCount() const { return static_cast<int>(uv_.size()); }

private:
    std::vector<std::array<float, 2>> uv_;
};

}  // namespace lumenfell::render
