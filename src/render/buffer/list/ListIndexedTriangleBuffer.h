#pragma once

#include "render/buffer/IndexedTriangleBuffer.h"
#include "render/buffer/PackedPoints.h"
#include "render/buffer/SetProtocol.h"
#include "render/buffer/list/DisplayLists.h"

namespace lumenfell::render {

// Each set compiled into a display list of one GL_TRIANGLES primitive from a shared point
// pool: every index copies its point, normal included, into the list, so the pool lives
// only until commit(). Between startSet() and endSet() every GL command issued on the
// context goes into the list.
class ListIndexedTriangleBuffer final : public IndexedTriangleBuffer {
public:
    ListIndexedTriangleBuffer();
    ~ListIndexedTriangleBuffer() override;

    int startSet() override;
    void addPoint(const Tuple3& vert, const Tuple3& norm, const Tuple2& tex) override;
    void addPointIndex(int index) override;
    void endSet() override;
    void render(int set) const override;
    void commit() override;
    void release() override;

private:
    SetProtocol protocol_;
    PackedPoints pool_;
    DisplayLists lists_;
};

}  // namespace lumenfell::render
