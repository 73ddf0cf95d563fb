/*
 * Gathers points into one pool and point numbers set by set, then moves the points into buffer
 * objects at commit. Each draw reads the points from those objects and the numbers from memory
 * kept here. The protocol object is consulted first in each building call, so a refused call
 * leaves the vectors alone.
 */
#include "render/buffer/array/ARBIndexedTriangleBuffer.h"

#include <GL/gl.h>

namespace lumenfell::render {

namespace {

// The protocol object holds a reference to this table, so it has to outlive every buffer, as a
// namespace-scope constant does.
constexpr ProtocolMessages kMessages{
    .commitWithoutSets = "commit() attempted with no frames",
    .renderBeforeCommit = "Attempt to render before commit()",
};

}  // namespace

ARBIndexedTriangleBuffer::ARBIndexedTriangleBuffer() : protocol_(kMessages) {}

ARBIndexedTriangleBuffer::~ARBIndexedTriangleBuffer() {
    release();
}

int ARBIndexedTriangleBuffer::startSet() {
    const int set = protocol_.startSet();
    inds_.clear();
    return set;
}

void ARBIndexedTriangleBuffer::addPoint(const Tuple3& vert, const Tuple3& norm, const Tuple2& tex) {
    // False lets points join the pool between sets as well as inside one.
    protocol_.checkPoint(false, points_.size());
    points_.add(vert, norm, tex);
}

void ARBIndexedTriangleBuffer::addPointIndex(int index) {
    protocol_.checkIndex(index, static_cast<long long>(points_.size()));
    inds_.push_back(static_cast<unsigned>(index));
}

void ARBIndexedTriangleBuffer::endSet() {
    protocol_.endSet();
    // One entry per finished set, empty ones included, keeps positions equal to set numbers.
    indicies_.emplace_back(inds_.begin(), inds_.end());
}

void ARBIndexedTriangleBuffer::commit() {
    protocol_.checkCommit();
    // Sits between the check and the stage change: if the extension is missing, the throw leaves
    // the buffer still building with its points intact.
    VertexBufferObjects::require();
    protocol_.commit();
    inds_ = {};
    indicies_.shrink_to_fit();
    buffers_.upload(points_);
    points_.clear();
}

void ARBIndexedTriangleBuffer::render(int set) const {
    protocol_.checkRender(set);
    const std::vector<unsigned>& indices = indicies_[static_cast<std::size_t>(set)];
    if (indices.empty()) {
        return;
    }
    ClientArrays::enable();
    buffers_.point();
    // The indices come from client memory.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT,
                   indices.data());
    ClientArrays::disable();
}

void ARBIndexedTriangleBuffer::release() {
    if (!protocol_.release()) {
        return;
    }
    // Needs the GL context current, also when reached from the destructor.
    buffers_.remove();
    points_.clear();
    indicies_ = {};
}

}  // namespace lumenfell::render
