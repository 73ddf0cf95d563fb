#pragma once

#include "render/buffer/SetProtocol.h"
#include "render/buffer/TriangleBuffer.h"
#include "render/buffer/list/DisplayLists.h"

namespace lumenfell::render {

// Each set compiled into a display list of one GL_TRIANGLES primitive. From startSet()
// to endSet() every GL command issued on the context goes into the list, so nothing else
// may draw or compile a list in between.
class ListTriangleBuffer final : public TriangleBuffer {
public:
    ListTriangleBuffer();
    ~ListTriangleBuffer() override;

    int startSet() override;
    void addPoint(const Tuple3& vert, const Tuple3& norm, const Tuple2& tex) override;
    void endSet() override;
    void render(int set) const override;
    void commit() override;
    // Allowed in any state: corners compiled later carry no normal, so GL's current normal
    // (the last one before them in the list, or the caller's) applies to them.
    void disableNormals() override;
    void release() override;

private:
    SetProtocol protocol_;
    DisplayLists lists_;
    bool normalsEnabled_ = true;
};

}  // namespace lumenfell::render
