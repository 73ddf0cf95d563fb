#include <gtest/gtest.h>

#include <exception>
#include <random>
#include <string>

#include "render/buffer/RecordingBuffers.h"
#include "render/models/cio/Damage.h"
#include "render/models/md3/MD3Loader.h"
#include "render/models/md3/MD3Writer.h"
#include "util/Errors.h"
#include "util/ResourceLoader.h"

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
    std::mt19937 random(20240611);
    int loaded = 0;
    int refused = 0;
    testing::internal::CaptureStderr();
    for (int i = 0; i < 10000; ++i) {
        const std::string bytes = test::damage(good, random);
        util::ResourceLoader::addResource("test/md3/random.md3", bytes);
        test::BufferRecorder recorder;
        try {
            const auto model =
                MD3Loader::loadFromClasspath("test/md3/random.md3", i % 2 == 0, recorder.source());
            model->renderFrame(i);
            model->renderFrame(-i);
            ++loaded;
        } catch (const util::IoError&) {
            ++refused;
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "damaged file " << i << " ended in " << failure.what();
        }
    }
    testing::internal::GetCapturedStderr();
    RecordProperty("loaded", loaded);
    RecordProperty("refused", refused);
    EXPECT_GT(loaded, 500);
    EXPECT_GT(refused, 500);
}

}  // namespace
}  // namespace lumenfell::render
