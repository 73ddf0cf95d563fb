// Feeds any bytes at all to the MD3 reader, with plain and with indexed buffers. Each load
// must end in a model that draws any frame number, or in the reader's own util::IoError;
// any other exception, like a sanitizer report, stops the run.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "render/buffer/RecordingBuffers.h"
#include "render/models/md3/MD3Loader.h"
#include "util/Errors.h"
#include "util/ResourceLoader.h"

using namespace lumenfell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    util::ResourceLoader::addResource("fuzz/model.md3",
                                      std::string(reinterpret_cast<const char*>(data), size));
    for (const bool indexed : {false, true}) {
        test::BufferRecorder recorder;
        try {
            const auto model =
                render::MD3Loader::loadFromClasspath("fuzz/model.md3", indexed, recorder.source());
            for (const int frame : {0, 1, 2, -7, 1 << 30}) {
                model->renderFrame(frame);
            }
        } catch (const util::IoError&) {
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "MD3Fuzz: %s\n", failure.what());
            std::abort();
        }
    }
    return 0;
}
