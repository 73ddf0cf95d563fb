#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "render/buffer/BufferFactory.h"
#include "render/models/md3/MD3Model.h"

namespace lumenfell::render {

// Reads MD3 models from a file or from the program's resources; `indexed` picks indexed
// buffers for every surface. Each call reads the file afresh and the caller owns the
// model. Every count and offset is checked against the file's length before anything is
// read from it, and every surface is read before any is built, so that the triangles
// times the frames, summed over the surfaces, are checked against PointBudget's limit
// (three points each) first; a file that fails a check is util::IoError "Unable to load "
// + the name + ": " + what is wrong, the cause nested (for surfaces whose sections do not
// follow on from each other, "Invalid MD3"). A missing resource ends the process, as
// every resource does.
class MD3Loader {
public:
    MD3Loader() = delete;

    // A file that cannot be read is util::IoError naming it.
    static std::unique_ptr<MD3Model> loadFromFile(const std::filesystem::path& file, bool indexed,
                                                  const BufferSource& buffers = {});
    static std::unique_ptr<MD3Model> loadFromClasspath(std::string_view ref, bool indexed,
                                                       const BufferSource& buffers = {});
};

}  // namespace lumenfell::render
