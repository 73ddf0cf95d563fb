#pragma once

#include "render/buffer/RenderableBuffer.h"
#include "render/util/Tuple2.h"
#include "render/util/Tuple3.h"

namespace lumenfell::render {

// A buffer whose points go once into a pool shared by every set; a set is a run of point
// numbers (0-based over the whole buffer), three per triangle.
//
// Protocol: for each set, startSet(), the new points with addPoint() and three
// addPointIndex() calls per triangle, endSet(); then commit() once; then render(set) as
// often as wanted; release() last. A set may name any point added before the index is
// given. Calls out of that order, and point numbers that name no point, are refused with
// a std::runtime_error before anything changes or any GL call is made. The points'
// values are taken when they are added.
class IndexedTriangleBuffer : public RenderableBuffer {
public:
    virtual int startSet() = 0;
    virtual void addPoint(const Tuple3& vert, const Tuple3& norm, const Tuple2& tex) = 0;
    virtual void addPointIndex(int index) = 0;
    virtual void endSet() = 0;
    virtual void commit() = 0;
};

}  // namespace lumenfell::render
