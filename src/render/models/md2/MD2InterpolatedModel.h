#pragma once

#include <memory>
#include <span>
#include <vector>

#include "render/buffer/BufferFactory.h"
#include "render/models/cio/LittleEndianDataInputStream.h"
#include "render/models/md2/MD2Anim.h"
#include "render/models/md2/MD2Faces.h"
#include "render/models/md2/MD2Header.h"
#include "render/models/md2/MD2TextureCoordinates.h"

namespace lumenfell::render {

// An MD2 model for smooth playback: every frame inside one of the animations given at
// load holds a fixed number of poses blended at load from the frame toward the next frame
// of its animation, so drawing an in-between pose only picks a ready buffer. Its buffers
// are released when it is destroyed.
class MD2InterpolatedModel {
public:
    // Reads every frame from `in`, which stands at the frame section. A frame inside
    // anims[k] gets animSteps[j] poses, j the last animation holding the frame, and blends
    // toward its next frame in the first animation holding it. A step count that is
    // missing or negative is std::invalid_argument; an animation blending toward a frame
    // the file lacks, and bad indices, are util::IoError.
    MD2InterpolatedModel(LittleEndianDataInputStream& in, const MD2Header& header,
                         const MD2Faces& faces, const MD2TextureCoordinates& texCoords,
                         std::span<const MD2Anim> anims, std::span<const int> animSteps,
                         const BufferSource& buffers = {});
    MD2InterpolatedModel(const MD2InterpolatedModel&) = delete;
    MD2InterpolatedModel& operator=(const MD2InterpolatedModel&) = delete;

    // Draws the pose `t` of the way (0 up to, not including, 1) from `frame` toward its
    // next frame. A frame without poses, or a `t` that picks no pose, is std::runtime_error.
    void renderFrame(int frame, float t) const;
    int getFrameCount() const { return static_cast<int>(frames_.size()); }
    // The number of poses of a frame; 0 for a frame outside every animation.
    int getSteps(int frame) const { return steps_.at(static_cast<std::size_t>(frame)); }

private:
    std::vector<std::vector<std::unique_ptr<TriangleBuffer>>> frames_;
    std::vector<int> steps_;
};

}  // namespace lumenfell::render
