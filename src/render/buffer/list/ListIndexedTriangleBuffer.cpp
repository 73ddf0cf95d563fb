/*
 * Compiles indexed triangles into display lists, looking up each index in a point pool as it
 * arrives. A point must therefore be in the pool before an index names it.
 */
#include "render/buffer/list/ListIndexedTriangleBuffer.h"

#include <GL/gl.h>

#include <cstddef>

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
    // The state is checked before any GL call, and the set is started only once its list exists,
    // so a throw from open() leaves no set started.
    protocol_.checkStart();
    lists_.open();
    return protocol_.startSet();
}

void ListIndexedTriangleBuffer::addPoint(const Tuple3& vert, const Tuple3& norm,
                                         const Tuple2& tex) {
    protocol_.checkPoint(false, pool_.size());
    pool_.add(vert, norm, tex);
}

void ListIndexedTriangleBuffer::addPointIndex(int index) {
    protocol_.checkIndex(index, static_cast<long long>(pool_.size()));
    const auto at = static_cast<std::size_t>(index);
    // Index 2 reads normals 6 to 8 and texture values 4 and 5. The vertex goes last because
    // glVertex emits the corner with the normal and texture coordinate then current.
    glNormal3fv(&pool_.normals[at * 3]);
    glTexCoord2fv(&pool_.textures[at * 2]);
    glVertex3fv(&pool_.vertices[at * 3]);
}

void ListIndexedTriangleBuffer::endSet() {
    protocol_.endSet();
    lists_.close();
}

void ListIndexedTriangleBuffer::render(int set) const {
    protocol_.checkRender(set);
    lists_.call(set);
}

void ListIndexedTriangleBuffer::commit() {
    protocol_.commit();
    pool_.clear();
    lists_.fit();
}

void ListIndexedTriangleBuffer::release() {
    const bool compiling = protocol_.setOpen();
    if (!protocol_.release()) {
        return;
    }
    lists_.remove(compiling);
    pool_.clear();
}

}  // namespace lumenfell::render
