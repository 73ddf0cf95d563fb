#pragma once

#include <vector>

#include "render/buffer/PackedPoints.h"
#include "render/buffer/SetProtocol.h"
#include "render/buffer/TriangleBuffer.h"

namespace lumenfell::render {

// Client vertex arrays, one packed array triple per set, drawn with glDrawArrays. Owns no
// GL object.
class VATriangleBuffer final : public TriangleBuffer {
public:
    VATriangleBuffer();

    int startSet() override;
    void addPoint(const Tuple3& vert, const Tuple3& norm, const Tuple2& tex) override;
    void endSet() override;
    void render(int set) const override;
    void commit() override;
    // No effect: this kind always supplies normals.
    void disableNormals() override;
    void release() override;

private:
    SetProtocol protocol_;
    // The points of the set being built.
    PackedPoints current_;
    std::vector<PackedPoints> sets_;
};

}  // namespace lumenfell::render
