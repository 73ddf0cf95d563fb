// Draws the play screen on a small level in its states, as the game shows it, and saves
// the pictures for looking at (artifacts/play-*.png).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "glui/GluiFixtures.h"
#include "marbolix/Configuration.h"
#include "marbolix/Marbolix.h"
#include "marbolix/MarbolixController.h"
#include "marbolix/SharedUI.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/items/CubitItem.h"
#include "marbolix/items/ExitItem.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "marbolix/play/DrawnPlayTest.h"
#include "marbolix/play/InGameState.h"
#include "marbolix/play/PlayDriver.h"
#include "marbolix/play/PlayLevels.h"
#include "platform/Keyboard.h"
#include "render/texture/Texture.h"
#include "support/GLContext.h"
#include "support/PlayView.h"
#include "support/TempDir.h"

namespace lumenfell::marbolix {
namespace {

using platform::Keyboard;
using Phase = InGameState::Phase;

using test::kBoardSky;

struct Pixel {
    int r, g, b;
};

// A level that fills the view: a wide floor, a raised step, a moving slab, a crate floor,
// a strip out to the exit, the ball and a few cubits.
std::unique_ptr<Map> busyLevel() {
    test::PlayLevel level("Tilt And Roll", 20.0F);
    level.floor(0, 0, 14, 10).floor(14, 4, 6, 2).ball(4, 5).exit(18.5F, 5);
    Map& map = *level.level;
    const auto slab = [&map](float x, float y, float w, float h, const char* data) {
        map.addFloor(std::make_unique<Floor>(std::nullopt, x, y, w, h, 0.4F, FloorStyle::marble(),
                                             std::string(data)));
    };
    slab(2.0F, 10.0F, 3.0F, 3.0F, "step,0.5");
    slab(9.0F, 11.0F, 0.5F, 3.0F, "");
    map.addFloor(std::make_unique<Floor>(std::string("right,3,left,3"), 14.0F, 8.0F, 2.0F, 2.0F,
                                         0.4F, FloorStyle::marble(), std::nullopt));
    for (const float x : {7.0F, 9.0F, 11.0F}) {
        map.addItem(std::make_unique<CubitItem>(map, x, 3.0F));
    }
    return level.build(20, 14);
}

class PlayScreenGLTest : public test::DrawnPlayTest {
protected:
    // One frame over a plain backdrop, as the shell draws the sky first; saved.
    void frame(const std::string& name) {
        glClearColor(kBoardSky[0] / 255.0F, kBoardSky[1] / 255.0F, kBoardSky[2] / 255.0F, 1.0F);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        driver->render(16);
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        pixels = gl->readPixels();
        gl->saveScreenshot((test::artifactDir() / ("play-" + name + ".png")).string());
    }
    // A pixel of the last frame at (x, y) of the screen space (y down).
    Pixel at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(gl->height() - 1 - y) *
                                   static_cast<std::size_t>(gl->width()) +
                               static_cast<std::size_t>(x)) *
                              4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // Pixels in the rectangle for which `holds` is true.
    int countIn(int x0, int y0, int x1, int y1, bool (*holds)(Pixel)) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                n += holds(at(x, y)) ? 1 : 0;
            }
        }
        return n;
    }
    // Pixels in the rectangle that are not the backdrop.
    int drawnIn(int x0, int y0, int x1, int y1) const {
        return countIn(x0, y0, x1, y1, [](Pixel p) {
            return p.r != kBoardSky[0] || p.g != kBoardSky[1] || p.b != kBoardSky[2];
        });
    }
    int whiteIn(int x0, int y0, int x1, int y1) const {
        return countIn(x0, y0, x1, y1, [](Pixel p) { return p.r > 230 && p.g > 230 && p.b > 230; });
    }

    std::vector<std::uint8_t> pixels;
};

TEST_F(PlayScreenGLTest, TheStartBannerThenLivePlayThenThePauseMenu) {
    driver->play(busyLevel(), "maps/level-1-2.svg");
    driver->step(70);
    frame("start-banner");
    // A green band across the window with the level's name, objective and instruction.
    const Pixel band = at(20, 270);
    EXPECT_GT(band.g, band.r + 60);
    EXPECT_GT(band.g, band.b + 60);
    EXPECT_GT(whiteIn(100, 260, 500, 350), 300) << "the banner's texts";
    EXPECT_GT(whiteIn(240, 10, 360, 40), 50) << "the clock";

    goLive();
    // Leaned right and away, so the ball's reflection shows beside it.
    driver->holdKey(Keyboard::KEY_RIGHT);
    driver->holdKey(Keyboard::KEY_DOWN);
    driver->step(60);
    ASSERT_GT(driver->time(), 250);
    ASSERT_GT(driver->screen().getRY(), 15.0F);
    frame("live");
    driver->releaseKey(Keyboard::KEY_RIGHT);
    driver->releaseKey(Keyboard::KEY_DOWN);
    const int board = drawnIn(0, 60, 600, 600);
    EXPECT_GT(board, 100000) << "the lit board fills the middle";
    const Pixel noBand = at(20, 270);
    EXPECT_FALSE(noBand.g > noBand.r + 60 && noBand.g > noBand.b + 60) << "no banner while live";
    EXPECT_GT(whiteIn(240, 10, 360, 40), 50) << "the clock";
    EXPECT_GT(whiteIn(440, 0, 560, 45), 50) << "target";
    EXPECT_GT(whiteIn(60, 0, 180, 45), 50) << "best";
    const Pixel lit = at(150, 500);

    driver->holdKey(Keyboard::KEY_ESCAPE);
    driver->step();
    driver->releaseKey(Keyboard::KEY_ESCAPE);
    ASSERT_EQ(driver->phase(), Phase::Paused);
    driver->pointAt(300, 370);
    driver->step(20);
    frame("paused");
    // The window dimmed, the caption and the three options over it, restart lit.
    const Pixel dim = at(150, 500);
    EXPECT_LT(dim.r + dim.g + dim.b, lit.r + lit.g + lit.b);
    EXPECT_GT(drawnIn(240, 170, 368, 298), 10000) << "the caption";
    EXPECT_EQ(driver->screen().getSelected(), 1);
    EXPECT_EQ(driver->screen().getOptionValue(1), 0.25F);
}

TEST_F(PlayScreenGLTest, AHintToDragShowsOnceThreeSecondsOfPlayHaveGoneByWithoutALean) {
    for (const float drag : {0.0F, 1.0F}) {
        SCOPED_TRACE(drag);
        Configuration::setGlobalValue("dragmove", drag);
        driver.reset();
        PlayDriver::Options options;
        options.drawn = true;
        driver = std::make_unique<PlayDriver>(options);
        driver->play(busyLevel(), "maps/level-1-2.svg");
        goLive();
        driver->step(600);
        frame(drag != 0.0F ? "hint-not-yet" : "no-hint-not-yet");
        EXPECT_LT(whiteIn(0, 70, 600, 140), 100);
        driver->step(50);
        frame(drag != 0.0F ? "hint" : "no-hint");
        // Only with drag-to-move on.
        EXPECT_EQ(whiteIn(0, 70, 600, 140) > 500, drag != 0.0F);
    }
    // Gone for good as soon as the board leans.
    driver->holdKey(Keyboard::KEY_UP);
    driver->step();
    driver->releaseKey(Keyboard::KEY_UP);
    driver->step(800);
    frame("hint-gone");
    EXPECT_LT(whiteIn(0, 70, 600, 140), 100);
}

TEST_F(PlayScreenGLTest, TheResultBannerShowsTheRestartOptionAlone) {
    driver->play(test::PlayLevel::onExit(), "maps/level-1-2.svg");
    goLive();
    driver->frame(12000);
    ASSERT_GT(driver->stepUntil([&] { return driver->phase() == Phase::Complete; }, 400), 0);
    driver->step(70);
    frame("complete");
    // Missed the target: the band is red, the texts say so, only restart is offered.
    const Pixel band = at(20, 270);
    EXPECT_GT(band.r, band.g + 60);
    EXPECT_GT(whiteIn(100, 260, 500, 350), 300);
    EXPECT_GT(drawnIn(200, 355, 420, 395), 2000) << "the restart option";
    EXPECT_EQ(driver->screen().getTitle(), "Level Complete - Go Faster!");
}

}  // namespace
}  // namespace lumenfell::marbolix
