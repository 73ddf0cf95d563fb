#pragma once

#include <string_view>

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
};

// The points of a buffer-object kind, one buffer object per array. No buffer object is
// left bound after a call.
class PointBufferObjects {
public:
    // New buffer objects holding `points`.
    void upload(const PackedPoints& points);
    // Points the three arrays at the buffer objects.
    void point() const;
    // Deletes the buffer objects; nothing for those never made.
    void remove();

private:
    unsigned vertices_ = 0;
    unsigned textures_ = 0;
    unsigned normals_ = 0;
};

}  // namespace lumenfell::render
