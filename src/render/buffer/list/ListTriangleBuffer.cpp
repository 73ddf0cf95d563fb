#include "render/buffer/list/ListTriangleBuffer.h"

#include <GL/gl.h>

namespace lumenfell::render {

namespace {

constexpr ProtocolMessages kMessages{};

}  // namespace

ListTriangleBuffer::ListTriangleBuffer() : protocol_(kMessages) {}

ListTriangleBuffer::~ListTriangleBuffer() {
    release();
}

int ListTriangleBuffer::startSet() {
    const int set = protocol_.startSet();
    currentList_ = glGenLists(1);
    glNewList(currentList_, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    lists_.push_back(currentList_);
    return set;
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
    glEnd();
    glEndList();
}

void ListTriangleBuffer::render(int set) const {
    protocol_.checkRender(set);
    glCallList(lists_[static_cast<std::size_t>(set)]);
}

void ListTriangleBuffer::commit() {
    protocol_.commit();
    lists_.shrink_to_fit();
}

void ListTriangleBuffer::disableNormals() {
    normalsEnabled_ = false;
}

void ListTriangleBuffer::release() {
    const bool compiling = protocol_.setOpen();
    if (!protocol_.release()) {
        return;
    }
    if (compiling) {
        glEnd();
        glEndList();
    }
    for (const unsigned list : lists_) {
        glDeleteLists(list, 1);
    }
    lists_.clear();
}

}  // namespace lumenfell::render
