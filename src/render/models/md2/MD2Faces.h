#pragma once

#include <array>
#include <vector>

#include "render/models/cio/LittleEndianDataInputStream.h"

namespace lumenfell::render {

// The triangles of an MD2 file: per triangle three vertex numbers, then three texture
// coordinate numbers, each an unsigned 16-bit value.
class MD2Faces {
public:
    // Reads `count` triangles; a negative count is util::IoError. The caller has checked
    // that the data holds them.
    MD2Faces(LittleEndianDataInputStream& in, int count);

    int getVertexIndex(int face, int corner) const { return tri_.at(face).at(corner); }
    int getTexIndex(int face, int corner) const { return uv_.at(face).at(corner); }
    int getCount() const { return static_cast<int>(tri_.size()); }

private:
    std::vector<std::array<int, 3>> tri_;
    std::vector<std::array<int, 3>> uv_;
};

}  // namespace lumenfell::render
