// Draws a level holding one of every item through play's passes (the floors, the items
// mirrored in the floor, the items, the floors' second pass, the particles) after a
// few seconds of play, and saves the picture for looking at (artifacts/items.png, and
// items-unreflected.png without the mirrored pass).
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "marbolix/Configuration.h"
#include "marbolix/Marbolix.h"
#include "marbolix/effect/GlobalEmitter.h"
#include "marbolix/level/Map.h"
#include "support/EveryItemLevel.h"
#include "support/GLContext.h"
#include "support/TempDir.h"

namespace lumenfell::marbolix {
namespace {

constexpr std::array<std::uint8_t, 3> kSky = {40, 60, 90};
constexpr float kWidth = test::EveryItemLevel::kWidth + 3.0F;
constexpr float kHeight = test::EveryItemLevel::kHeight;

struct Mark {
    const char* what;
    float x;
    float y;
    float z;
};

class ItemsGL : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        test::GLContext::get();
        // Every shared model, texture and sound, in start-up's order.
        Ball::init();
        Marbolix::initialiseElementClasses();
    }

    // The template itself, so that the secret exit is there too, played for 1.65 s with
    // the exits opened, the red switch pressed and both bumpers down: the fan blows,
    // the fence's beam is on, the spikes are out and the bridge stands.
    void build() {
        Configuration::openAt(settings.path());
        level = test::EveryItemLevel::build();
        Map& l = *level;
        l.create();
        std::vector<ExitItem*> exits;
        l.getElements(exits);
        for (ExitItem* exit : exits) {
            exit->show();
        }
        std::vector<Switch*> switches;
        l.getElements(switches);
        switches[0]->hit(nullptr, 0.0F);
        std::vector<Bumper*> bumpers;
        l.getElements(bumpers);
        for (Bumper* bumper : bumpers) {
            bumper->hit(nullptr, 0.0F);
        }
        hub = std::make_unique<GlobalEmitter>();
        for (int i = 0; i < 330; ++i) {
            l.update(*hub, 5, 0, 0);
            hub->update(5);
        }
    }

    static void setUpView() {
        auto& gl = test::GLContext::get();
        glViewport(0, 0, gl.width(), gl.height());
        glClearColor(kSky[0] / 255.0F, kSky[1] / 255.0F, kSky[2] / 255.0F, 1.0F);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(45, 1, 0.1, 50);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0, 0, -33);
        const GLfloat ambient[] = {0.2F, 0.2F, 0.2F, 1};
        const GLfloat specular[] = {1, 1, 1, 1};
        const GLfloat emission[] = {0, 0, 0, 1};
        const GLfloat light0[] = {0.5F, 0.2F, 0.5F, 0};
        const GLfloat light1[] = {-0.5F, -0.2F, -0.5F, 0};
        const GLfloat spec[] = {0.2F, 0.2F, 0.2F, 1};
        glEnable(GL_LIGHTING);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
        glMaterialfv(GL_FRONT, GL_EMISSION, emission);
        glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        glLightfv(GL_LIGHT0, GL_POSITION, light0);
        glLightfv(GL_LIGHT0, GL_SPECULAR, spec);
        glEnable(GL_LIGHT0);
        glLightfv(GL_LIGHT1, GL_POSITION, light1);
        glLightfv(GL_LIGHT1, GL_SPECULAR, spec);
        glEnable(GL_LIGHT1);
        glEnable(GL_RESCALE_NORMAL);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glRotatef(-35, 1, 0, 0);
        glTranslatef(-kWidth / 2.0F, -kHeight / 2.0F, 0);
    }

    void drawFrame(bool reflections) {
        setUpView();
        Map& l = *level;
        glDepthFunc(GL_LEQUAL);
        glColor4f(1, 1, 1, 1);
        l.renderFloor(16);
        if (reflections) {
            glEnable(GL_BLEND);
            glColor4f(1, 1, 1, 0.5F);
            glScalef(1, 1, -1);
            glCullFace(GL_FRONT);
            glDepthFunc(GL_GEQUAL);
            glDepthMask(GL_FALSE);
            l.renderBits(16, true);
            glDepthMask(GL_TRUE);
            glScalef(1, 1, -1);
        }
        glCullFace(GL_BACK);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        glColor3f(1, 1, 1);
        l.renderBits(16, false);
        glColor3f(1, 1, 1);
        l.renderFloorOther(16);
        hub->render(16);
    }

    static std::array<int, 3> colourAt(const std::vector<std::uint8_t>& pixels, const Mark& m) {
        setUpView();
        GLdouble model[16];
        GLdouble projection[16];
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        GLdouble wx = 0;
        GLdouble wy = 0;
        GLdouble wz = 0;
        gluProject(m.x, m.y, m.z, model, projection, viewport, &wx, &wy, &wz);
        const auto px = static_cast<int>(wx);
        const auto py = static_cast<int>(wy);
        if (px < 0 || py < 0 || px >= viewport[2] || py >= viewport[3]) {
            return {-1, -1, -1};
        }
        const std::size_t at =
            (static_cast<std::size_t>(py) * static_cast<std::size_t>(viewport[2]) +
             static_cast<std::size_t>(px)) *
            4;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }

    test::TempDir settings;
    std::unique_ptr<Map> level;
    std::unique_ptr<GlobalEmitter> hub;
};

TEST_F(ItemsGL, EveryItemDrawsInBothPassesWithItsParticles) {
    auto& gl = test::GLContext::get();
    build();

    drawFrame(false);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    const std::vector<std::uint8_t> plain = gl.readPixels();
    gl.saveScreenshot((test::artifactDir() / "items-unreflected.png").string());

    drawFrame(true);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    const std::vector<std::uint8_t> reflected = gl.readPixels();
    gl.saveScreenshot((test::artifactDir() / "items.png").string());

    std::size_t changed = 0;
    for (std::size_t i = 0; i < plain.size(); i += 4) {
        if (plain[i] != reflected[i] || plain[i + 1] != reflected[i + 1] ||
            plain[i + 2] != reflected[i + 2]) {
            ++changed;
        }
    }
    EXPECT_GT(changed, 2000U);
    EXPECT_GT(hub->getEngine().getParticleCount(), 50);

    level->destroy();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
}  // namespace lumenfell::marbolix
