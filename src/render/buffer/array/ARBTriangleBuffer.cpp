/*
 * Stores the points of all sets back to back and remembers where each set begins. Sets of 6 and 3
 * points give the offsets 0, 6, 9 after commit, so set 1 draws 3 points starting at 6. Commit
 * moves the points into buffer objects, and drawing needs only the offsets from then on.
 */
#include "render/buffer/array/ARBTriangleBuffer.h"

#include <GL/gl.h>

namespace lumenfell::render {

namespace {

constexpr ProtocolMessages kMessages{};

}  // namespace

ARBTriangleBuffer::ARBTriangleBuffer() : protocol_(kMessages) {}

ARBTriangleBuffer::~ARBTriangleBuffer() {
    release();
}

int ARBTriangleBuffer::startSet() {
    // Asked first, so a refused start adds no offset and the offsets stay in step with the set
    // numbers.
    const int set = protocol_.startSet();
    offsets_.push_back(static_cast<int>(points_.size()));
    return set;
}

void ARBTriangleBuffer::addPoint(const Tuple3& vert, const Tuple3& norm, const Tuple2& tex) {
    protocol_.checkPoint(true, points_.size());
    points_.add(vert, norm, tex);
}

void ARBTriangleBuffer::endSet() {
    protocol_.endSet();
}

void ARBTriangleBuffer::commit() {
    protocol_.checkCommit();
    VertexBufferObjects::require();
    protocol_.commit();
    // Closes the last set, since render() reads the entry after the one it draws. It must be taken
    // before the points are cleared.
    offsets_.push_back(static_cast<int>(points_.size()));
    offsets_.shrink_to_fit();
    buffers_.upload(points_);
    points_.clear();
}

void ARBTriangleBuffer::render(int set) const {
    protocol_.checkRender(set);
    const auto at = static_cast<std::size_t>(set);
    const int first = offsets_[at];
    const int count = offsets_[at + 1] - first;
    if (count == 0) {
        return;
    }
    ClientArrays::enable();
    buffers_.point();
    glDrawArrays(GL_TRIANGLES, first, count);
    ClientArrays::disable();
}

void ARBTriangleBuffer::disableNormals() {}

void ARBTriangleBuffer::release() {
    if (!protocol_.release()) {
        return;
    }
    buffers_.remove();
    points_.clear();
}

}  // namespace lumenfell::render
