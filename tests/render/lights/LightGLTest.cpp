/*
 * Binds lights to fixed-function GL slots and reads the values back from GL, so the checks cover
 * what the driver received rather than what the object stores. A fresh Light shows the defaults,
 * and a second one, with every setter used, shows that the values arrive unmixed and that the
 * current matrix acts on the position.
 */
#include "render/lights/Light.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

#include "support/GLContext.h"

namespace lumenfell::render {
namespace {

std::array<GLfloat, 4> light(GLenum which, GLenum parameter) {
    std::array<GLfloat, 4> values{};
    glGetLightfv(which, parameter, values.data());
    return values;
}

GLfloat lightf(GLenum which, GLenum parameter) {
    GLfloat value = 0;
    glGetLightfv(which, parameter, &value);
    return value;
}

TEST(LightGL, BindSendsEveryParameterAndEnablesTheLight) {
    test::GLContext::get();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Switched off first, so that the enabled state below can only come from bind().
    glDisable(GL_LIGHT0);
    Light fresh;
    fresh.bind(GL_LIGHT0);
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_EQ(light(GL_LIGHT0, GL_AMBIENT), (std::array<GLfloat, 4>{0, 0, 0, 1}));
    EXPECT_EQ(light(GL_LIGHT0, GL_DIFFUSE), (std::array<GLfloat, 4>{0.9F, 1, 0.9F, 1}));
    EXPECT_EQ(light(GL_LIGHT0, GL_POSITION), (std::array<GLfloat, 4>{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(lightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION), 0.0F);
    EXPECT_FLOAT_EQ(lightf(GL_LIGHT0, GL_LINEAR_ATTENUATION), 0.0F);
    EXPECT_FLOAT_EQ(lightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION), 0.01F);

    Light lamp;
    lamp.setPosition(Tuple4(1, 2, 3, 1));
    lamp.setAmbientColor(Tuple4(0.1F, 0.2F, 0.3F, 1));
    lamp.setDiffuseColor(Tuple4(0.5F, 0.5F, 0.5F, 1));
    lamp.setConstant(1);
    lamp.setLinear(0.5F);
    lamp.setQuadratic(0.25F);
    // The position goes through the model-view matrix current at bind().
    glTranslatef(10, 0, 0);
    lamp.bind(GL_LIGHT1);
    // GL stored the transformed position at bind(), so resetting the matrix does not alter what is
    // read back.
    glLoadIdentity();
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    // The x of 1 moves by 10 to 11. The translation applies because w is 1; with w = 0 it would
    // have no effect.
    EXPECT_EQ(light(GL_LIGHT1, GL_POSITION), (std::array<GLfloat, 4>{11, 2, 3, 1}));
    EXPECT_EQ(light(GL_LIGHT1, GL_AMBIENT), (std::array<GLfloat, 4>{0.1F, 0.2F, 0.3F, 1}));
    EXPECT_EQ(light(GL_LIGHT1, GL_DIFFUSE), (std::array<GLfloat, 4>{0.5F, 0.5F, 0.5F, 1}));
    EXPECT_FLOAT_EQ(lightf(GL_LIGHT1, GL_CONSTANT_ATTENUATION), 1.0F);
    EXPECT_FLOAT_EQ(lightf(GL_LIGHT1, GL_LINEAR_ATTENUATION), 0.5F);
    EXPECT_FLOAT_EQ(lightf(GL_LIGHT1, GL_QUADRATIC_ATTENUATION), 0.25F);
    glDisable(GL_LIGHT0);
    glDisable(GL_LIGHT1);
}

}  // namespace
}  // namespace lumenfell::render
