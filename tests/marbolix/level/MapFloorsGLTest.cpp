// Draws a small level's floors through the level's two floor passes, as play does, and
// saves the pictures for looking at (artifacts/level-floors-*.png).
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "marbolix/effect/GlobalEmitter.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/level/Map.h"
#include "support/GLContext.h"
#include "support/TempDir.h"

namespace lumenfell::marbolix {
namespace {

constexpr std::uint8_t kSky[] = {40, 60, 90};

std::size_t drawnPixels(const std::vector<std::uint8_t>& px) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) {
        if (px[i] != kSky[0] || px[i + 1] != kSky[1] || px[i + 2] != kSky[2]) {
            ++n;
        }
    }
    return n;
}

void addSlab(Map& level, float x, float y, float w, float h, std::optional<std::string> id) {
    level.addFloor(std::make_unique<Floor>(id, x, y, w, h, 0.4F, FloorStyle::marble(), id));
}

// The board seen from above and in front, lit by two lights, as the play screen sets up.
void setUpView(test::GLContext& gl) {
    glViewport(0, 0, gl.width(), gl.height());
    glClearColor(kSky[0] / 255.0F, kSky[1] / 255.0F, kSky[2] / 255.0F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1, 0.1, 50);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0, 0, -14);
    glRotatef(-35, 1, 0, 0);
    glTranslatef(-5, -3, 0);
    const GLfloat light0[] = {0.5F, 0.2F, 0.5F, 0};
    const GLfloat light1[] = {-0.5F, -0.2F, -0.5F, 0};
    glEnable(GL_LIGHTING);
    glLightfv(GL_LIGHT0, GL_POSITION, light0);
    glLightfv(GL_LIGHT1, GL_POSITION, light1);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_RESCALE_NORMAL);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1, 1, 1, 1);
}

TEST(MapFloorsGLTest, TheTwoFloorPassesDrawMarbleTopsThenCratesAndSides) {
    auto& gl = test::GLContext::get();
    Map level(0, 0);
    addSlab(level, 0, 0, 4, 4, std::nullopt);
    addSlab(level, 4, 0, 2, 2, std::string("step,0.5"));
    addSlab(level, 4, 2, 2, 2, std::string("fade,400"));
    addSlab(level, 6, 0, 0.5F, 4, std::nullopt);
    addSlab(level, 7, 0, 3, 1, std::string("right,1,left,1"));
    addSlab(level, 0, 4.5F, 10, 1.5F, std::string("fall"));
    level.create();

    setUpView(gl);
    level.renderFloor(0);
    const std::size_t firstPass = drawnPixels(gl.readPixels());
    gl.saveScreenshot((test::artifactDir() / "level-floors-first-pass.png").string());
    level.renderFloorOther(0);
    const std::size_t bothPasses = drawnPixels(gl.readPixels());
    gl.saveScreenshot((test::artifactDir() / "level-floors.png").string());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_GT(firstPass, 30000U);
    // The crates (the narrow slab and the moving one) and every side come second.
    EXPECT_GT(bothPasses, firstPass + 5000U);

    level.destroy();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
}  // namespace lumenfell::marbolix
