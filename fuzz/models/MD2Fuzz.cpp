// Feeds any bytes at all to the MD2 reader, plain, by frame names and interpolated. Each
// load must end in a model that draws, or in the reader's own util::IoError; any other
// exception, like a sanitizer report, stops the run.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "render/buffer/RecordingBuffers.h"
#include "render/models/md2/MD2Loader.h"
#include "util/Errors.h"
#include "util/ResourceLoader.h"

namespace {

using namespace lumenfell;

void expectModelOrReadError(const std::function<void()>& load) {
    try {
        load();
    } catch (const util::IoError&) {
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "MD2Fuzz: %s\n", failure.what());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    util::ResourceLoader::addResource("fuzz/model.md2",
                                      std::string(reinterpret_cast<const char*>(data), size));
    const render::MD2Anim anims[] = {render::MD2Anim(0, 2, 10, true),
                                     render::MD2Anim(3, 3, 10, false)};
    const int steps[] = {3, 1};
    const std::vector<std::string> prefixes{"run"};
    test::BufferRecorder recorder;
    expectModelOrReadError([&] {
        const auto model = render::MD2Loader::load("fuzz/model.md2", recorder.source());
        for (int f = 0; f < model->getFrameCount(); ++f) {
            model->renderFrame(f);
        }
    });
    expectModelOrReadError(
        [&] { render::MD2Loader::load("fuzz/model.md2", prefixes, recorder.source()); });
    expectModelOrReadError([&] {
        const auto model =
            render::MD2Loader::loadInterpolated("fuzz/model.md2", anims, steps, recorder.source());
        for (int f = 0; f < model->getFrameCount(); ++f) {
            if (model->getSteps(f) > 0) {
                model->renderFrame(f, 0.5F);
            }
        }
    });
    return 0;
}
