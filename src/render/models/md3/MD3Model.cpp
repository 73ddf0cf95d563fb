/*
 * Holds one buffer per surface and maps frame numbers onto the sets in them. The constructor fixes
 * the number of slots, addMesh() fills them one at a time, and renderFrame() picks one set number
 * for the whole model and draws it from each surface that has it. Slots still empty are skipped by
 * drawing and by release().
 */
#include "render/models/md3/MD3Model.h"

#include <stdexcept>
#include <string>

namespace lumenfell::render {

MD3Model::MD3Model(int meshCount) {
    if (meshCount < 0) {
        throw std::invalid_argument("Negative surface count: " + std::to_string(meshCount));
    }
    meshes_.resize(static_cast<std::size_t>(meshCount));
    meshSets_.resize(meshes_.size());
}

void MD3Model::addMesh(int index, const MD3Mesh& mesh, bool indexed, const BufferSource& buffers) {
    if (index < 0 || static_cast<std::size_t>(index) >= meshes_.size()) {
        throw std::out_of_range("No surface " + std::to_string(index) + " in a model of " +
                                std::to_string(meshes_.size()));
    }
    const int frames = mesh.getDrawableFrameCount();
    std::unique_ptr<RenderableBuffer> built;
    if (indexed) {
        auto buffer = buffers.indexed();
        // The order matters: renderIndexedFrame() works out its base point from the frame number.
        for (int f = 0; f < frames; ++f) {
            mesh.renderIndexedFrame(*buffer, f);
        }
        buffer->commit();
        built = std::move(buffer);
    } else {
        auto buffer = buffers.triangles();
        for (int f = 0; f < frames; ++f) {
            mesh.renderFrame(*buffer, f);
        }
        buffer->commit();
        built = std::move(buffer);
    }
    // Only a surface that is built changes the model.
    const auto at = static_cast<std::size_t>(index);
    meshes_[at] = std::move(built);
    meshSets_[at] = frames;
    // Takes the count from the file, not the sets built: a surface without vertices may report 10
    // frames and hold 0 sets.
    frameCount_ = mesh.getFrameCount();
}

void MD3Model::refresh() {
    throw std::runtime_error("Unsupported");
}

void MD3Model::release() {
    for (const auto& mesh : meshes_) {
        if (mesh) {
            mesh->release();
        }
    }
}

int MD3Model::setFor(int frame) const {
    if (frameCount_ <= 1) {
        return 0;
    }
    const int span = frameCount_ - 1;
    // With 5 frames the span is 4: frame 7 draws set 3 and frame 4 wraps to 0. The remainder keeps
    // the sign, so frame -1 gives -1, moved up to 3.
    const int set = frame % span;
    return set < 0 ? set + span : set;
}

void MD3Model::renderFrame(int frame) const {
    const int set = setFor(frame);
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
        if (meshes_[i] && set < meshSets_[i]) {
            meshes_[i]->render(set);
        }
    }
}

}  // namespace lumenfell::render
