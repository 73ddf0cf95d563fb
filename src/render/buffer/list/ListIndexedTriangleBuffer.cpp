#include "render/buffer/list/ListIndexedTriangleBuffer.h"

#include <GL/gl.h>

namespace lumenfell::render {

namespace {

constexpr ProtocolMessages kMessages{
    .pointAfterCommit = "Attempt to add point after commit",
    .undefinedIndex = "Attempt to use undefined vertx index: ",
};

}  // namespace

ListIndexedTriangleBuffer::ListIndexedTriangleBuffer() : protocol_(kMessages) {}

ListIndexedTriangleBuffer::~ListIndexedTriangleBuffer() {
    release();
}

int ListIndexedTriangleBuffer::startSet() {
    const int set = protocol_.startSet();
    currentList_ = glGenLists(1);
    glNewList(currentList_, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    lists_.push_back(currentList_);
    return set;
}

void ListIndexedTriangleBuffer::addPoint(const Tuple3& vert, const Tuple3& norm,
                                         const Tuple2& tex) {
    protocol_.checkPoint(false, pool_.size());
    pool_.add(vert, norm, tex);
}

void ListIndexedTriangleBuffer::addPointIndex(int index) {
    protocol_.checkIndex(index, static_cast<long long>(pool_.size()));
    const auto at = static_cast<std::size_t>(index);
    glNormal3fv(&pool_.normals[at * 3]);
    glTexCoord2fv(&pool_.textures[at * 2]);
    glVertex3fv(&pool_.vertices[at * 3]);
}

void ListIndexedTriangleBuffer::endSet() {
    protocol_.endSet();
    glEnd();
    glEndList();
}

void ListIndexedTriangleBuffer::render(int set) const {
    protocol_.checkRender(set);
    glCallList(lists_[static_cast<std::size_t>(set)]);
}

void ListIndexedTriangleBuffer::commit() {
    protocol_.commit();
    pool_.clear();
    lists_.shrink_to_fit();
}

void ListIndexedTriangleBuffer::release() {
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
    pool_.clear();
}

}  // namespace lumenfell::render
