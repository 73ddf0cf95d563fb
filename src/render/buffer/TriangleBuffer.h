#pragma once

#include "render/buffer/RenderableBuffer.h"
#include "render/util/Tuple2.h"
#include "render/util/Tuple3.h"

namespace lumenfell::render {

// A buffer in which every three points added to a set form one triangle.
//
// Protocol: for each set, startSet(), three addPoint() calls per triangle in corner
// order, endSet(); then commit() once; then render(set) as often as wanted; release()
// last. Calls out of that order are refused with a std::runtime_error before anything
// changes or any GL call is made. The points' values are taken when they are added.
class TriangleBuffer : public RenderableBuffer {
public:
    // Points added from now on carry no normal of their own (where the kind honours it).
    virtual void disableNormals() = 0;
    // Opens a new set and answers its number: 0 for the first, counting up.
    virtual int startSet() = 0;
    virtual void addPoint(const Tuple3& vert, const Tuple3& norm, const Tuple2& tex) = 0;
    virtual void endSet() = 0;
    // Freezes the buffer for drawing.
    virtual void commit() = 0;
};

}  // namespace lumenfell::render
