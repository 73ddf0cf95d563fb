// Draws a level holding one of every item through play's passes (the floors, the items
// mirrored in the floor, the items, the floors' second pass, the particles) after a
// few seconds of play, and saves the picture for looking at (artifacts/items.png, and
// items-unreflected.png without the mirrored pass).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "marbolix/Configuration.h"
#include "marbolix/Marbolix.h"
#include "marbolix/effect/GlobalEmitter.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/InGameState.h"
#include "support/EveryItemLevel.h"
#include "support/GLContext.h"
#include "support/PlayView.h"
#include "support/TempDir.h"

namespace lumenfell::marbolix {
namespace {

constexpr float kWidth = test::EveryItemLevel::kWidth + 3.0F;
constexpr float kHeight = test::EveryItemLevel::kHeight;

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

    // The play screen's camera and lights, the board leaned towards the viewer.
    static void setUpView() {
        test::setUpPlayView(33);
        glRotatef(-35, 1, 0, 0);
        glTranslatef(-kWidth / 2.0F, -kHeight / 2.0F, 0);
    }

    void drawFrame(bool reflections) {
        setUpView();
        glDepthFunc(GL_LEQUAL);
        glColor4f(1, 1, 1, 1);
        InGameState::renderLevel(*level, 16, reflections);
        hub->render(16);
    }

    test::TempDir settings;
    std::unique_ptr<Map> level;
    std::unique_ptr<GlobalEmitter> hub;
};

TEST_F(ItemsGL, EveryItemDrawsInBothPassesWithItsParticles) {
    build();
    const test::MirroredPictures pictures =
        test::drawMirroredAndNot("items", [this](bool mirrored) { drawFrame(mirrored); });
    EXPECT_GT(pictures.changed(), 2000U);
    EXPECT_GT(hub->getEngine().getParticleCount(), 50);

    level->destroy();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
}  // namespace lumenfell::marbolix
