#pragma once

#include <vector>

#include "render/buffer/PackedPoints.h"
#include "render/buffer/SetProtocol.h"
#include "render/buffer/TriangleBuffer.h"
#include "render/buffer/array/ClientArrays.h"

namespace lumenfell::render {

// Every set's points in three buffer objects (GL_ARB_vertex_buffer_object), a set being a
// run of consecutive points. commit() fails with a clear message on a context without the
// extension. No buffer object stays bound and no client array stays on after a call.
class ARBTriangleBuffer final : public TriangleBuffer {
public:
    ARBTriangleBuffer();
    ~ARBTriangleBuffer() override;

    int startSet() override;
    void addPoint(const Tuple3& vert, const Tuple3& norm, const Tuple2& tex) override;
    void endSet() override;
    void render(int set) const override;
    void commit() override;
    // No effect: this kind always supplies normals.
    void disableNormals() override;
    void release() override;

    // The first point of each set, then the number of points; complete after commit().
    const std::vector<int>& getOffsets() const { return offsets_; }

private:
    SetProtocol protocol_;
    // Until commit(); the buffer objects hold the points afterwards.
    PackedPoints points_;
    std::vector<int> offsets_;
    PointBufferObjects buffers_;
};

}  // namespace lumenfell::render
