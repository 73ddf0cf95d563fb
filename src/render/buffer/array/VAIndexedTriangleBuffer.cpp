/*
 * Collects points into one shared pool and index lists per set, then draws each set from client
 * memory. The calls that build or draw go through protocol_ before touching the data, and render()
 * takes the set number as a position in the finished lists.
 */
#include "render/buffer/array/VAIndexedTriangleBuffer.h"

#include <GL/gl.h>

#include "render/buffer/array/ClientArrays.h"

namespace lumenfell::render {

namespace {

constexpr ProtocolMessages kMessages{};

}  // namespace

VAIndexedTriangleBuffer::VAIndexedTriangleBuffer() : protocol_(kMessages) {}

int VAIndexedTriangleBuffer::startSet() {
    const int set = protocol_.startSet();
    inds_.clear();
    return set;
}

void VAIndexedTriangleBuffer::addPoint(const Tuple3& vert, const Tuple3& norm, const Tuple2& tex) {
    protocol_.checkPoint(false, points_.size());
    points_.add(vert, norm, tex);
}

void VAIndexedTriangleBuffer::addPointIndex(int index) {
    // Checked before the cast, which would turn -1 into 4294967295, and against the points added
    // so far.
    protocol_.checkIndex(index, static_cast<long long>(points_.size()));
    inds_.push_back(static_cast<unsigned>(index));
}

void VAIndexedTriangleBuffer::endSet() {
    protocol_.endSet();
    // Copies instead of moving, so inds_ keeps its capacity for the next set.
    indicies_.emplace_back(inds_.begin(), inds_.end());
}

void VAIndexedTriangleBuffer::commit() {
    protocol_.commit();
    points_.fit();
    inds_ = {};
    indicies_.shrink_to_fit();
}

void VAIndexedTriangleBuffer::render(int set) const {
    protocol_.checkRender(set);
    const std::vector<unsigned>& indices = indicies_[static_cast<std::size_t>(set)];
    if (indices.empty()) {
        return;
    }
    ClientArrays::enable();
    // Every set draws from the same arrays; only the index list differs.
    ClientArrays::point(points_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT,
                   indices.data());
    ClientArrays::disable();
}

void VAIndexedTriangleBuffer::release() {
    if (protocol_.release()) {
        points_.clear();
        inds_ = {};
        indicies_ = {};
    }
}

}  // namespace lumenfell::render
