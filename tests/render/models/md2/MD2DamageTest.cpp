#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/buffer/RecordingBuffers.h"
#include "render/models/cio/Damage.h"
#include "render/models/md2/MD2Loader.h"
#include "render/models/md2/MD2Writer.h"

namespace lumenfell::render {
namespace {

// Randomly damaged files end in a model or the reader's own error, never in another
// exception, a crash, a hang or a huge allocation: under the sanitizers any read outside
// the file or undefined arithmetic fails.
TEST(MD2Damage, DamagedFilesEndInAModelOrAnError) {
    const std::string good = test::squareModel({"run1", "run2", "run3", "stand"}).write();
    const MD2Anim anims[] = {MD2Anim(0, 2, 10, true), MD2Anim(3, 3, 10, false)};
    const int steps[] = {3, 1};
    const std::vector<std::string> prefixes{"run"};
    test::loadDamagedCopies(good, 20240611, "test/md2/random.md2", [&](int i) {
        test::BufferRecorder recorder;
        switch (i % 3) {
            case 0:
                MD2Loader::load("test/md2/random.md2", recorder.source());
                break;
            case 1:
                MD2Loader::load("test/md2/random.md2", prefixes, recorder.source());
                break;
            default: {
                const auto model = MD2Loader::loadInterpolated("test/md2/random.md2", anims, steps,
                                                               recorder.source());
                if (model->getFrameCount() > 0 && model->getSteps(0) > 0) {
                    model->renderFrame(0, 0.5F);
                }
                break;
            }
        }
    });
}

}  // namespace
}  // namespace lumenfell::render
