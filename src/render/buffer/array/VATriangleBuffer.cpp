/*
 * Gathers the points of one set at a time, moves them into the finished sets, and draws a set
 * straight from client memory. Nothing is shared between sets, so a corner used twice is stored
 * twice.
 */
#include "render/buffer/array/VATriangleBuffer.h"

#include <GL/gl.h>

#include <utility>

#include "render/buffer/array/ClientArrays.h"

namespace lumenfell::render {

namespace {

constexpr ProtocolMessages kMessages{};

}  // namespace

VATriangleBuffer::VATriangleBuffer() : protocol_(kMessages) {}

int VATriangleBuffer::startSet() {
    const int set = protocol_.startSet();
    current_.clear();
    return set;
}

void VATriangleBuffer::addPoint(const Tuple3& vert, const Tuple3& norm, const Tuple2& tex) {
    protocol_.checkPoint(true, current_.size());
    current_.add(vert, norm, tex);
}

void VATriangleBuffer::endSet() {
    protocol_.endSet();
    current_.fit();
    sets_.push_back(std::move(current_));
    // A moved-from object has no promised contents, so it is emptied before it is used again.
    current_.clear();
}

void VATriangleBuffer::commit() {
    protocol_.commit();
    sets_.shrink_to_fit();
}

void VATriangleBuffer::render(int set) const {
    protocol_.checkRender(set);
    const PackedPoints& points = sets_[static_cast<std::size_t>(set)];
    if (points.size() == 0) {
        return;
    }
    ClientArrays::enable();
    ClientArrays::point(points);
    // The count is in points, not triangles: 12 points draw 4 triangles.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(points.size()));
    ClientArrays::disable();
}

void VATriangleBuffer::disableNormals() {}

void VATriangleBuffer::release() {
    if (protocol_.release()) {
        current_.clear();
        sets_ = {};
    }
}

}  // namespace lumenfell::render
