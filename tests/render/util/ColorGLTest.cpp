/*
 * Checks that binding a Color sets GL's current colour, first by reading the state back and then
 * by filling the view with a quad and reading its pixels.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "render/util/Color.h"
#include "support/GLContext.h"

namespace lumenfell::render {
namespace {

TEST(ColorGL, BindMakesItTheCurrentColourAndDrawsWithIt) {
    auto& gl = test::GLContext::get();
    Color(0.2F, 0.4F, 0.6F, 0.8F).bind();
    float current[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_FLOAT_EQ(current[0], 0.2F);
    EXPECT_FLOAT_EQ(current[3], 0.8F);

    // Whatever earlier tests left: plain flat drawing over the whole view.
    for (const GLenum mode : {GL_PROJECTION, GL_MODELVIEW}) {
        glMatrixMode(mode);
        glLoadIdentity();
    }
    glViewport(0, 0, gl.width(), gl.height());
    for (const GLenum capability : {GL_TEXTURE_2D, GL_LIGHTING, GL_BLEND, GL_DEPTH_TEST,
                                    GL_CULL_FACE, GL_SCISSOR_TEST, GL_ALPHA_TEST}) {
        // Any of these could change or hide the quad: lighting replaces the current colour, and a
        // scissor box cuts the area drawn.
        glDisable(capability);
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Color::red.bind();
    glBegin(GL_QUADS);
    // With both matrices at identity, -1 to 1 spans the whole view, so the first pixel must be
    // red.
    glVertex2f(-1, -1);
    glVertex2f(1, -1);
    glVertex2f(1, 1);
    glVertex2f(-1, 1);
    glEnd();
    const auto pixels = gl.readPixels();
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[1], 0);
}

}  // namespace
}  // namespace lumenfell::render
