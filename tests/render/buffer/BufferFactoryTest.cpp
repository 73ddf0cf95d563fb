#include "render/buffer/BufferFactory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "render/buffer/array/VAIndexedTriangleBuffer.h"
#include "render/buffer/list/ListTriangleBuffer.h"
#include "util/Log.h"

namespace lumenfell::render {
namespace {

// Runs in a fresh process, whose first request for a buffer is this one; exits with the
// number of times the factory logged its line, or 100 when a request gave the wrong kind.
[[noreturn]] void askForBuffersThrice() {
    std::FILE* log = std::tmpfile();
    util::Log::setOutputStream(log);
    bool kinds = true;
    for (int i = 0; i < 3; ++i) {
        kinds = kinds &&
                dynamic_cast<ListTriangleBuffer*>(BufferFactory::createTriangleBuffer().get()) &&
                dynamic_cast<VAIndexedTriangleBuffer*>(
                    BufferFactory::createIndexedTriangleBuffer().get());
    }
    std::rewind(log);
    int lines = 0;
    char line[256];
    while (std::fgets(line, sizeof line, log) != nullptr) {
        if (std::string(line) == "Using ARB Vertex Buffer Objects: false\n") {
            ++lines;
        }
    }
    std::exit(kinds ? lines : 100);
}

TEST(BufferFactory, LogsItsChoiceOnceAndHandsOutListsAndVertexArrays) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(askForBuffersThrice(), testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace lumenfell::render
