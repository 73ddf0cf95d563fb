#pragma once

#include <vector>

#include "render/buffer/IndexedTriangleBuffer.h"
#include "render/buffer/PackedPoints.h"
#include "render/buffer/SetProtocol.h"

namespace lumenfell::render {

// Client vertex arrays: every point packed once into arrays shared by all sets, each set
// an array of point numbers drawn with glDrawElements. Owns no GL object.
class VAIndexedTriangleBuffer final : public IndexedTriangleBuffer {
public:
    VAIndexedTriangleBuffer();

    int startSet() override;
    void addPoint(const Tuple3& vert, const Tuple3& norm, const Tuple2& tex) override;
    void addPointIndex(int index) override;
    void endSet() override;
    void render(int set) const override;
    void commit() override;
    void release() override;

private:
    SetProtocol protocol_;
    PackedPoints points_;
    // The point numbers of the set being built.
    std::vector<unsigned> inds_;
    // One array of point numbers per finished set.
    std::vector<std::vector<unsigned>> indicies_;
};

}  // namespace lumenfell::render
