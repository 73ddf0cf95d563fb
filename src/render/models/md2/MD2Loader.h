#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "render/buffer/BufferFactory.h"
#include "render/models/md2/MD2Anim.h"
#include "render/models/md2/MD2InterpolatedModel.h"
#include "render/models/md2/MD2Model.h"

namespace lumenfell::render {

// Reads MD2 models from the program's resources; each call reads the file afresh and the
// caller owns the model. Every count and offset of the header is checked against the
// file's length before anything is read from it, and the triangles times the frames
// against PointBudget's limit (three points each), whatever frames are selected, before
// anything is built; a file that fails a check, or names a vertex, texture coordinate or
// normal it does not have, is util::IoError "Unable to load " + the path + ": " + what is
// wrong, the cause nested. The interpolated model's step counts come from the caller and
// multiply its poses beyond that. A missing resource ends the process, as every resource
// does.
class MD2Loader {
public:
    MD2Loader() = delete;

    // Every frame.
    static std::unique_ptr<MD2Model> load(std::string_view ref, const BufferSource& buffers = {});
    // The frames whose 16-byte name fields begin with one of the prefixes.
    static std::unique_ptr<MD2Model> load(std::string_view ref,
                                          std::span<const std::string> prefixes,
                                          const BufferSource& buffers = {});
    // Every frame, with animSteps[k] poses for each frame of anims[k] (see
    // MD2InterpolatedModel).
    static std::unique_ptr<MD2InterpolatedModel> loadInterpolated(std::string_view ref,
                                                                  std::span<const MD2Anim> anims,
                                                                  std::span<const int> animSteps,
                                                                  const BufferSource& buffers = {});
};

}  // namespace lumenfell::render
