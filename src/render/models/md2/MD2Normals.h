#pragma once

#include <array>

namespace lumenfell::render {

// The 162 unit normals an MD2 vertex names by row, in the format's order: the vertices of
// an icosahedron whose faces are cut into sixteen, pushed out onto the unit sphere.
class MD2Normals {
public:
    static constexpr int kCount = 162;

    static const std::array<std::array<float, 3>, kCount> data;
};

}  // namespace lumenfell::render
