/*
 * Compiles triangles straight into display lists as their points arrive, keeping no copy of the
 * points. protocol_ tracks the state of the sets while lists_ holds the GL objects.
 */
#include "render/buffer/list/ListTriangleBuffer.h"

#include <GL/gl.h>

namespace lumenfell::render {

namespace {

constexpr ProtocolMessages kMessages{};

}  // namespace

ListTriangleBuffer::ListTriangleBuffer() : protocol_(kMessages) {}

// Deleting lists needs their GL context, so it must still be current here if release() has not
// run.
ListTriangleBuffer::~ListTriangleBuffer() {
    release();
}

int ListTriangleBuffer::startSet() {
    protocol_.checkStart();
    lists_.open();
    return protocol_.startSet();
}

void ListTriangleBuffer::addPoint(const Tuple3& vert, const Tuple3& norm, const Tuple2& tex) {
    protocol_.checkPoint(true, 0);
    if (normalsEnabled_) {
        glNormal3f(norm.x, norm.y, norm.z);
    }
    glTexCoord2f(tex.x, tex.y);
    glVertex3f(vert.x, vert.y, vert.z);
}

void ListTriangleBuffer::endSet() {
    protocol_.endSet();
    lists_.close();
}

void ListTriangleBuffer::render(int set) const {
    protocol_.checkRender(set);
    lists_.call(set);
}

void ListTriangleBuffer::commit() {
    protocol_.commit();
    lists_.fit();
}

void ListTriangleBuffer::disableNormals() {
    normalsEnabled_ = false;
}

void ListTriangleBuffer::release() {
    // Read before protocol_.release() can change the state, because remove() must know whether a
    // primitive is still open.
    const bool compiling = protocol_.setOpen();
    if (!protocol_.release()) {
        return;
    }
    lists_.remove(compiling);
}

}  // namespace lumenfell::render
