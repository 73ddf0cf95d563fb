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
    const std::string good = test::twoSurfacesInBothOrders().write();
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
