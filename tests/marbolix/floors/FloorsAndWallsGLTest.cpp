// Draws a small level holding one of every floor and wall element, through the
// level's passes as play draws them (the floors, the items mirrored in the floor,
// the items, the floors' second pass), and saves the picture for looking at
// (artifacts/floors-and-walls.png, and floors-and-walls-unreflected.png without the
// mirrored pass).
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
#include "marbolix/floors/Block.h"
#include "marbolix/floors/Bridge.h"
#include "marbolix/floors/CapsuleBlock.h"
#include "marbolix/floors/CapsuleFloor.h"
#include "marbolix/floors/CircleFloor.h"
#include "marbolix/floors/Cylinder.h"
#include "marbolix/floors/FallingBridge.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/floors/MovingBlock.h"
#include "marbolix/floors/OneWayTile.h"
#include "marbolix/floors/Roof.h"
#include "marbolix/floors/Tube.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "marbolix/play/InGameState.h"
#include "support/GLContext.h"
#include "support/PlayView.h"
#include "support/TempDir.h"

namespace lumenfell::marbolix {
namespace {

// The level's size; the camera looks at its middle.
constexpr float kWidth = 17.0F;
constexpr float kHeight = 13.0F;

using Type = Block::Type;

// A point of the level to look for in the picture, and what should be drawn there.
struct Mark {
    const char* what;
    float x;
    float y;
    float z;
};

class FloorsAndWallsGL : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        test::GLContext::get();
        // The classes' shared models, textures and sounds, as start-up loads them.
        Ball::init();
        Marbolix::initialiseElementClasses();
    }

    void build() {
        Map& l = level;
        const auto slab = [&](float x, float y, float w, float h) {
            l.addFloor(std::make_unique<Floor>(std::nullopt, x, y, w, h, 0.4F, FloorStyle::marble(),
                                               std::nullopt));
        };
        // The walls' floor, and one for the roof.
        slab(0, 0, 10, 6);
        slab(12.5F, 9.5F, 4, 3);
        bridge = &static_cast<Bridge&>(
            l.addFloor(std::make_unique<Bridge>(std::nullopt, 10, 0, 3, 2.5F, 0.3F)));
        l.addFloor(std::make_unique<FallingBridge>(std::nullopt, l, 10.5F, 3, 3, 2, 0.3F));
        l.addFloor(std::make_unique<CapsuleFloor>(std::nullopt, 1.5F, 8.5F, 6, 10.5F, 1.0F, 0.4F,
                                                  FloorStyle::marble()));
        l.addFloor(
            std::make_unique<CircleFloor>(std::nullopt, 9, 9.5F, 1.8F, 0.4F, FloorStyle::marble()));
        l.addFloor(std::make_unique<Tube>(std::nullopt, l, 12.5F, 7, 4, 1, 0.3F));

        // A ball inside the soft block, which fades round it; drawn first, it shows
        // through.
        Configuration::openAt(settings.path());
        l.addItem(std::make_unique<Ball>(l, 4.0F, 1.0F));
        l.addItem(std::make_unique<Block>(l, 0.5F, 0.5F, 1, 1, 0.6F, Type::WOOD, false));
        l.addItem(std::make_unique<Block>(l, 2, 0.5F, 1, 1, 1.5F, Type::METAL, false));
        soft = &static_cast<Block&>(l.addItem(
            std::make_unique<Block>(l, 3.5F, 0.5F, 1, 1, 0.6F, Type::WOOD, true, "soft")));
        l.addItem(std::make_unique<Block>(l, 5, 0.5F, 0.5F, 2, 0.6F, Type::RED, false));
        raised = &static_cast<Block&>(
            l.addItem(std::make_unique<Block>(l, 6, 0.5F, 0.5F, 2, 0.6F, Type::BLUE, false)));
        l.addItem(std::make_unique<Block>(l, 7, 0.5F, 0.5F, 2, 0.6F, Type::YELLOW, false));
        l.addItem(std::make_unique<Block>(l, 8, 0.5F, 1.5F, 1, 1, Type::METAL, false,
                                          "1,metal,updown,1000,100"));
        l.addItem(std::make_unique<OneWayTile>(l, 0.5F, 3, 2, 2, std::string("right")));
        l.addItem(std::make_unique<MovingBlock>(3.5F, 3.5F, 1, 1, true, false, 0.97F, 0.4F));
        l.addItem(std::make_unique<CapsuleBlock>(5.5F, 3.5F, 9, 5, 0.1F));
        l.addItem(std::make_unique<Cylinder>(6, 5, 0.4F, 0, 2));
        l.addItem(std::make_unique<Roof>(l, 13, 10, 3, 2, 0.1F));
        l.setBounds(kWidth, kHeight, 0, 0);
        l.create();

        // The bridge standing, the blue door lifted, the soft block faded.
        GlobalEmitter hub(nullptr);
        bridge->setPresent(true);
        raised->setTargetZ(2.0F);
        for (int i = 0; i < 470; ++i) {
            l.update(hub, 5, 0, 0);
        }
    }

    // The play screen's camera and lights, the board leaned towards the viewer.
    static void setUpView() {
        test::setUpPlayView(23);
        // The board leaned as far as play allows, so heights show.
        glRotatef(8, 0, 1, 0);
        glRotatef(-20 - 15, 1, 0, 0);
        glTranslatef(-kWidth / 2.0F, -kHeight / 2.0F, 0);
    }

    void drawFrame(bool reflections) {
        setUpView();
        glDepthFunc(GL_LEQUAL);
        glColor4f(1, 1, 1, 1);
        InGameState::renderLevel(level, 16, reflections);
    }

    // The colour drawn where the level point lies, with the view of the last frame.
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
        const int width = viewport[2];
        if (px < 0 || py < 0 || px >= width || py >= viewport[3]) {
            return {-1, -1, -1};
        }
        const std::size_t at = (static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(px)) *
                               4;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }

    test::TempDir settings;
    Map level{0, 0};
    Bridge* bridge = nullptr;
    Block* soft = nullptr;
    Block* raised = nullptr;
};

bool isSky(const std::array<int, 3>& c) {
    const auto& sky = test::kBoardSky;
    return c[0] == sky[0] && c[1] == sky[1] && c[2] == sky[2];
}

TEST_F(FloorsAndWallsGL, EveryElementDrawsInBothPasses) {
    build();
    const test::MirroredPictures pictures = test::drawMirroredAndNot(
        "floors-and-walls", [this](bool mirrored) { drawFrame(mirrored); });

    // Where nothing but the element itself could be seen, something is drawn.
    const std::vector<Mark> marks = {
        {"energy bridge", 11.5F, 1.25F, -0.1F},
        {"standing drawbridge", 10.5F, 4.0F, 1.5F},
        {"capsule floor's end", 0.8F, 8.0F, 0.03F},
        {"circle floor", 9.0F, 10.8F, 0.0F},
        {"tube", 14.5F, 7.5F, 1.2F},
        {"lifted blue door", 6.25F, 1.5F, 2.6F},
        {"ball in the soft block", 4.0F, 1.0F, 0.9F},
        {"metal wall's top", 2.5F, 1.0F, 1.5F},
        {"post's lid", 6.0F, 5.0F, 2.0F},
        {"roof", 14.5F, 11.0F, 1.0F},
    };
    for (const Mark& m : marks) {
        EXPECT_FALSE(isSky(colourAt(pictures.reflected, m))) << m.what;
    }

    // The mirrored pass adds the items' images in the floor.
    EXPECT_GT(pictures.changed(), 2000U);

    level.destroy();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
}  // namespace lumenfell::marbolix
