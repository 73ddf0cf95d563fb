/*
 * Prepares the GL state of a play frame and captures a board drawn with and without mirrored
 * items. The pictures come from the shared context's back buffer, so a test can count the pixels
 * that the mirroring changed.
 */
#include "support/PlayView.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include "marbolix/play/BoardLighting.h"
#include "support/GLContext.h"
#include "support/TempDir.h"

namespace lumenfell::test {

void setUpPlayLights() {
    glEnable(GL_LIGHTING);
    marbolix::BoardLighting{}.configure();
}

void setUpPlayView(float distance) {
    auto& gl = GLContext::get();
    glViewport(0, 0, gl.width(), gl.height());
    glClearColor(kBoardSky[0] / 255.0F, kBoardSky[1] / 255.0F, kBoardSky[2] / 255.0F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The aspect of 1 suits a square context such as the default 600 by 600. The far plane at 50
    // bounds how large distance may be.
    gluPerspective(45, 1, 0.1, 50);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0, 0, -distance);
    setUpPlayLights();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

std::size_t MirroredPictures::changed() const {
    return differingPixels(plain, reflected);
}

MirroredPictures drawMirroredAndNot(const std::string& name,
                                    const std::function<void(bool mirrored)>& draw) {
    auto& gl = GLContext::get();
    MirroredPictures pictures;
    // Nothing is cleared here between the two draws, so draw has to start its own frame each time.
    // The picture is read before the second draw overwrites the back buffer.
    draw(false);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    pictures.plain = gl.readPixels();
    gl.saveScreenshot((artifactDir() / (name + "-unreflected.png")).string());

    draw(true);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    pictures.reflected = gl.readPixels();
    gl.saveScreenshot((artifactDir() / (name + ".png")).string());
    return pictures;
}

}  // namespace lumenfell::test
