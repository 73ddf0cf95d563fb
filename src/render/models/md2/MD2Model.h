#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "render/buffer/BufferFactory.h"
#include "render/models/cio/LittleEndianDataInputStream.h"
#include "render/models/md2/MD2Faces.h"
#include "render/models/md2/MD2Header.h"
#include "render/models/md2/MD2TextureCoordinates.h"
#include "render/util/Bounds.h"

namespace lumenfell::render {

// An MD2 model with one committed triangle buffer and one box per selected frame. It
// draws with whatever texture, colour and transform the caller has set; its buffers are
// released when it is destroyed.
class MD2Model {
public:
    // Reads the frames from `in`, which stands at the frame section. With `prefixes` every
    // frame whose 16-byte name field begins with one of them is selected, without every
    // frame. Bad indices are util::IoError.
    MD2Model(LittleEndianDataInputStream& in, const MD2Header& header, const MD2Faces& faces,
             const MD2TextureCoordinates& texCoords,
             std::optional<std::span<const std::string>> prefixes,
             const BufferSource& buffers = {});
    MD2Model(const MD2Model&) = delete;
    MD2Model& operator=(const MD2Model&) = delete;

    // The frame's box as a centre and half extents; nullptr for a frame not selected.
    const Bounds* getRoughBounds(int frame) const;
    // Draws a selected frame; any other frame number is std::runtime_error.
    void renderFrame(int frame) const;
    // Every frame of the file, selected or not.
    int getFrameCount() const { return static_cast<int>(frames_.size()); }

private:
    void checkFrame(int frame) const;

    std::vector<std::unique_ptr<TriangleBuffer>> frames_;
    std::vector<std::optional<Bounds>> bounds_;
};

}  // namespace lumenfell::render
