#include <gtest/gtest.h>

#include <string>

#include "render/buffer/RecordingBuffers.h"
#include "render/models/cio/Damage.h"
#include "render/models/md3/MD3Loader.h"
#include "render/models/md3/MD3Writer.h"

namespace lumenfell::render {
namespace {

// Randomly damaged files end in a model or the reader's own error, never in another
// exception, a crash, a hang or a huge allocation: under the sanitizers any read outside
// the file or undefined arithmetic fails.
TEST(MD3Damage, DamagedFilesEndInAModelOrAnError) {
    test::MD3File file;
    file.frameCount = 2;
    file.tagCount = 1;
    file.surfaces = {test::squareSurface("a", 2, 32, 0), test::squareSurface("b", 2, 16, 64)};
    file.surfaces[1].order = {test::MD3File::Section::Vertices, test::MD3File::Section::TexCoords,
                              test::MD3File::Section::Triangles, test::MD3File::Section::Skins};
    const std::string good = file.write();
    test::loadDamagedCopies(good, 20240611, "test/md3/random.md3", [&](int i) {
        test::BufferRecorder recorder;
        const auto model =
            MD3Loader::loadFromClasspath("test/md3/random.md3", i % 2 == 0, recorder.source());
        model->renderFrame(i);
        model->renderFrame(-i);
    });
}

}  // namespace
}  // namespace lumenfell::render
