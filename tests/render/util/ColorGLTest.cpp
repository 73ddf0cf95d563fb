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

    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_TEXTURE_2D);
    Color::red.bind();
    glBegin(GL_QUADS);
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
