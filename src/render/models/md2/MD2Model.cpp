/*
 * Decodes the frames one after another and, for each selected one, builds a triangle buffer and a
 * bounding box. Both are stored under the frame's number in the file, so unselected frames leave
 * empty slots and numbering does not depend on the prefixes. Drawing and box lookup share one
 * range check, then treat an empty slot differently: the box comes back as nullptr, while drawing
 * throws.
 */
#include "render/models/md2/MD2Model.h"

#include <algorithm>
#include <stdexcept>

#include "render/models/md2/MD2Frame.h"

namespace lumenfell::render {

namespace {

// One matching prefix is enough: "run" takes both "run1" and "running". An empty prefix matches
// every name.
bool selected(const std::string& name,
              const std::optional<std::span<const std::string>>& prefixes) {
    if (!prefixes) {
        return true;
    }
    return std::any_of(prefixes->begin(), prefixes->end(),
                       [&](const std::string& prefix) { return name.starts_with(prefix); });
}

}  // namespace

MD2Model::MD2Model(LittleEndianDataInputStream& in, const MD2Header& header, const MD2Faces& faces,
                   const MD2TextureCoordinates& texCoords,
                   std::optional<std::span<const std::string>> prefixes,
                   const BufferSource& buffers) {
    const int frameCount = header.getFrameCount();
    if (frameCount > 0) {
        MD2Frame::checkTriangles(faces, header.getVertCount(), texCoords);
    }
    frames_.resize(static_cast<std::size_t>(std::max(frameCount, 0)));
    bounds_.resize(frames_.size());
    for (int f = 0; f < frameCount; ++f) {
        // Unselected frames are decoded too, because the stream is sequential and the next frame
        // starts where this one ends.
        const MD2Frame frame = MD2Frame::read(in, header.getVertCount());
        const bool take = selected(frame.name, prefixes);
        std::unique_ptr<TriangleBuffer> buffer;
        if (take) {
            buffer = buffers.triangles();
            buffer->startSet();
            Bounds& box = bounds_[static_cast<std::size_t>(f)].emplace();
            // Covers every vertex of the frame, including one that no triangle uses.
            for (const Tuple3& position : frame.positions) {
                box.add(position);
            }
        }
        for (int face = 0; face < faces.getCount(); ++face) {
            for (const int corner : kCornerOrder) {
                const int vertex = faces.getVertexIndex(face, corner);
                const int tex = faces.getTexIndex(face, corner);
                // Looked up even when the frame is not taken, so a bad normal row fails the load
                // whatever the prefixes are.
                const auto& normal = frame.normal(vertex, f);
                if (take) {
                    buffer->addPoint(frame.positions[static_cast<std::size_t>(vertex)],
                                     Tuple3(normal[0], normal[1], normal[2]),
                                     Tuple2(texCoords.getU(tex), texCoords.getV(tex)));
                }
            }
        }
        if (take) {
            buffer->endSet();
            buffer->commit();
            // Follows the last add, because it changes the box into the centre and half extents
            // that getRoughBounds promises.
            bounds_[static_cast<std::size_t>(f)]->rationalise();
            frames_[static_cast<std::size_t>(f)] = std::move(buffer);
        }
    }
}

// Tests the range only, which lets the callers index without bounds checks; whether the frame was
// selected is left to them.
void MD2Model::checkFrame(int frame) const {
    if (frame < 0 || frame >= getFrameCount()) {
        throw std::runtime_error("No frame " + std::to_string(frame) + " in a model of " +
                                 std::to_string(getFrameCount()));
    }
}

const Bounds* MD2Model::getRoughBounds(int frame) const {
    checkFrame(frame);
    const auto& box = bounds_[static_cast<std::size_t>(frame)];
    // Points into this model's own storage, so it is valid only as long as the model lives.
    return box ? &*box : nullptr;
}

void MD2Model::renderFrame(int frame) const {
    checkFrame(frame);
    const auto& buffer = frames_[static_cast<std::size_t>(frame)];
    if (!buffer) {
        throw std::runtime_error("Frame " + std::to_string(frame) +
                                 " was not selected when the model was loaded");
    }
    buffer->render(0);
}

}  // namespace lumenfell::render
