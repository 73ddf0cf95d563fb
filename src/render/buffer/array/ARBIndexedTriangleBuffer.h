#pragma once

#include <vector>

#include "render/buffer/IndexedTriangleBuffer.h"
#include "render/buffer/PackedPoints.h"
#include "render/buffer/SetProtocol.h"
#include "render/buffer/array/ClientArrays.h"

namespace lumenfell::render {

// The shared points in three buffer objects (GL_ARB_vertex_buffer_object), each set an
// array of point numbers in client memory. commit() fails with a clear message on a
// context without the extension. No buffer object stays bound and no client array stays
// on after a call.
class ARBIndexedTriangleBuffer final : public IndexedTriangleBuffer {
public:
    ARBIndexedTriangleBuffer();
    ~ARBIndexedTriangleBuffer() override;

    int startSet() override;
    void addPoint(const Tuple3& vert, const Tuple3& norm, const Tuple2& tex) override;
    void addPointIndex(int index) override;
    void endSet() override;
    void render(int set) const override;
    void commit() override;
    void release() override;

private:
    SetProtocol protocol_;
    // Until commit(); the buffer objects hold the points afterwards.
    PackedPoints points_;
    std::vector<unsigned> inds_;
    std::vector<std::vector<unsigned>> indicies_;
    PointBufferObjects buffers_;
};

}  // namespace lumenfell::render
