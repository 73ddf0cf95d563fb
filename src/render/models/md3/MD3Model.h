#pragma once

#include <memory>
#include <vector>

#include "render/buffer/BufferFactory.h"
#include "render/buffer/RenderableBuffer.h"
#include "render/models/md3/MD3Mesh.h"

namespace lumenfell::render {

// An MD3 model: one committed buffer per surface, set f of each holding frame f. It draws
// with whatever texture, colour and transform the caller has set; its buffers are
// released by release() or when it is destroyed.
class MD3Model {
public:
    // For the loader: a model of `meshCount` surfaces, each added with addMesh().
    explicit MD3Model(int meshCount);
    MD3Model(const MD3Model&) = delete;
    MD3Model& operator=(const MD3Model&) = delete;

    // Builds surface `index`'s buffer, indexed or plain, from every frame of the surface;
    // the model's frame count becomes the surface's. An index outside the model is
    // std::out_of_range, and a refused call, like one whose buffer fails, leaves the model
    // as it was.
    void addMesh(int index, const MD3Mesh& mesh, bool indexed, const BufferSource& buffers = {});
    // Always std::runtime_error "Unsupported": the surfaces are gone once loaded.
    void refresh();
    void release();
    // The frame count of the last surface added.
    int getFrameCount() const { return frameCount_; }
    // Draws one frame of every surface. With n frames, frame f draws set f modulo n - 1,
    // taken into 0 .. n - 2, so any frame number draws something; a model of one frame
    // always draws it. A surface draws nothing for a set it does not have.
    void renderFrame(int frame) const;
    // The set renderFrame draws for a frame number.
    int setFor(int frame) const;

private:
    std::vector<std::unique_ptr<RenderableBuffer>> meshes_;
    // The sets each surface's buffer holds.
    std::vector<int> meshSets_;
    int frameCount_ = 0;
};

}  // namespace lumenfell::render
