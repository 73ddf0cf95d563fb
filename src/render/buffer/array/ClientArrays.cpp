/*
 * Holds the GL calls for drawing packed points, either straight from client memory or from three
 * buffer objects. For the latter, require() comes first, upload() fills the objects, point() aims
 * the arrays at them before a draw, and remove() deletes them. There is no destructor to do that
 * deletion, so the owning buffer must call remove() while the context is current.
 */
#include "render/buffer/array/ClientArrays.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumenfell::render {

namespace {

// A new buffer object holding `values`. The extension's functions are the entry points
// that OpenGL 1.5 made core, and the GL library exports them under the core names only.
unsigned uploaded(const std::vector<float>& values) {
    GLuint name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(GL_ARRAY_BUFFER, name);
    // GL copies the floats during this call, so the caller may free the vector afterwards.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size() * sizeof(float)),
                 values.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return name;
}

}  // namespace

void ClientArrays::enable() {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
}

void ClientArrays::disable() {
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
}

// GL keeps these addresses and reads them at draw time, so the points must neither grow nor go
// away before the draw. No array buffer may be bound here, or the addresses would be taken as
// offsets into it.
void ClientArrays::point(const PackedPoints& points) {
    glVertexPointer(3, GL_FLOAT, 0, points.vertices.data());
    glNormalPointer(GL_FLOAT, 0, points.normals.data());
    glTexCoordPointer(2, GL_FLOAT, 0, points.textures.data());
}

bool VertexBufferObjects::listed(std::string_view extensions, std::string_view name) {
    std::size_t at = 0;
    while (at < extensions.size()) {
        // The last name has no space after it, so the failed search is clamped to the list's
        // length. For "A BC" the names span 0 to 1 and 2 to 4, and the next start, 5, ends the
        // loop.
        const std::size_t end = std::min(extensions.find(' ', at), extensions.size());
        if (extensions.substr(at, end - at) == name) {
            return true;
        }
        at = end + 1;
    }
    return false;
}

void VertexBufferObjects::require() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Null is tested first because a string view can't be built from it; glGetString returns null
    // on an error.
    if (extensions == nullptr || !listed(extensions, kExtension)) {
        throw std::runtime_error("Buffer objects need " + std::string(kExtension) +
                                 ", which this OpenGL context does not offer");
    }
}

// Overwrites the three names without deleting what they held, so call it only while they are zero.
void PointBufferObjects::upload(const PackedPoints& points) {
    vertices_ = uploaded(points.vertices);
    textures_ = uploaded(points.textures);
    normals_ = uploaded(points.normals);
}

void PointBufferObjects::point() const {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // While a buffer object is bound, the pointer is a byte offset into it, so null means its
    // start.
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, normals_);
    glNormalPointer(GL_FLOAT, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, textures_);
    glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
    // Each pointer keeps the buffer object bound when it was set.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void PointBufferObjects::remove() {
    for (unsigned* name : {&vertices_, &textures_, &normals_}) {
        // Zero is never a generated name, so it marks an object not made or already deleted, and a
        // repeated call does nothing.
        if (*name != 0) {
            glDeleteBuffers(1, name);
            *name = 0;
        }
    }
}

}  // namespace lumenfell::render
