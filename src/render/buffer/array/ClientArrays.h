#pragma once

#include <string_view>
#include <vector>

#include "render/buffer/PackedPoints.h"

namespace lumenfell::render {

// The client-array steps the array kinds share. Drawing switches the three arrays on and
// off again afterwards, so no array is left pointing at a buffer's memory.
class ClientArrays {
public:
    ClientArrays() = delete;

    // Positions, texture coordinates and normals, in that order.
    static void enable();
    static void disable();
    // Points the three arrays at client memory.
    static void point(const PackedPoints& points);
};

// GL_ARB_vertex_buffer_object, which the buffer-object kinds stand on.
class VertexBufferObjects {
public:
    VertexBufferObjects() = delete;

    static constexpr std::string_view kExtension = "GL_ARB_vertex_buffer_object";

    // Whether a space-separated extension list names `name` (whole names only).
    static bool listed(std::string_view extensions, std::string_view name);
    // Throws std::runtime_error when the current context does not offer the extension, so
    // that no function the driver lacks is ever called.
    static void require();
    // A new buffer object holding `values`; no buffer object is bound afterwards.
    static unsigned upload(const std::vector<float>& values);
    // Deletes a buffer object; nothing for 0.
    static void remove(unsigned name);
};

}  // namespace lumenfell::render
