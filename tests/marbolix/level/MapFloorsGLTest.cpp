// Draws a small level's floors through the level's two floor passes, as play does, and
// saves the pictures for looking at (artifacts/level-floors-*.png).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "marbolix/effect/GlobalEmitter.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/level/Map.h"
#include "support/GLContext.h"
#include "support/PlayView.h"
#include "support/TempDir.h"

namespace lumenfell::marbolix {
namespace {

std::size_t drawnPixels(const std::vector<std::uint8_t>& px) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) {
        if (px[i] != test::kBoardSky[0] || px[i + 1] != test::kBoardSky[1] ||
            px[i + 2] != test::kBoardSky[2]) {
            ++n;
        }
    }
    return n;
}

void addSlab(Map& level, float x, float y, float w, float h, std::optional<std::string> id) {
    level.addFloor(std::make_unique<Floor>(id, x, y, w, h, 0.4F, FloorStyle::marble(), id));
}

// The board seen from above and in front, lit by two lights, as the play screen sets up.
void setUpView() {
    test::setUpPlayView(14);
    glRotatef(-35, 1, 0, 0);
    glTranslatef(-5, -3, 0);
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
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

    setUpView();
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
