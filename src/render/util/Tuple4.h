#pragma once

#include <array>

#include "render/util/Tuple3.h"

namespace lumenfell::render {

// A four-component float tuple, the form glLight and glMaterial take.
class Tuple4 {
public:
    Tuple4() : x(0.0F), y(0.0F), z(0.0F), w(0.0F) {}
    Tuple4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    // Scales all four components, w included.
    void scale(float f) {
        x *= f;
        y *= f;
        z *= f;
        w *= f;
    }
    // Adds to x, y and z; w stays.
    void add(const Tuple3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
    }
    Tuple4 copy() const { return *this; }
    std::array<float, 4> toFloatBuffer() const { return {x, y, z, w}; }

    float x;
    float y;
    float z;
    float w;
};

}  // namespace lumenfell::render
