/*
 * Checks that an extension is found in a space-separated list only as a complete word, wherever it
 * stands and however many spaces surround it.
 */
#include "render/buffer/array/ClientArrays.h"

#include <gtest/gtest.h>

namespace lumenfell::render {
namespace {

TEST(VertexBufferObjects, TheExtensionMustBeListedByItsWholeName) {
    struct Case {
        const char* extensions;
        bool listed;
    };
    // The refused entries hold the name inside a longer word, or only part of it, so a plain
    // substring search would fail.
    const Case cases[] = {
        {"GL_ARB_vertex_buffer_object", true},
        {"GL_EXT_a GL_ARB_vertex_buffer_object GL_EXT_b", true},
        {"GL_EXT_a  GL_ARB_vertex_buffer_object ", true},
        {"GL_ARB_vertex_buffer_object_rgb32 GL_ARB_vertex_buffer", false},
        {"XGL_ARB_vertex_buffer_object", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VertexBufferObjects::listed(c.extensions, VertexBufferObjects::kExtension),
                  c.listed)
            << c.extensions;
    }
}

}  // namespace
}  // namespace lumenfell::render
