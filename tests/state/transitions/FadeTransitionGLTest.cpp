#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "render/util/Color.h"
#include "render/window/LWJGLWindow.h"
#include "render/window/WindowTestSupport.h"
#include "state/StateBasedGame.h"
#include "state/transitions/FadeInTransition.h"
#include "state/transitions/FadeOutTransition.h"

namespace lumenfell::state {
namespace {

// A screen that draws nothing over the black frame and writes down what it is asked.
class Screen : public GameState {
public:
    Screen(std::string name, std::vector<std::string>& events)
        : name_(std::move(name)), events_(events) {}
    void init(StateBasedGame&) override {}
    void reinit(StateBasedGame&) override {}
    void render(StateBasedGame&, int) override {}
    void update(StateBasedGame& game, int) override {
        events_.push_back(name_ + ".update");
        if (changeTo != 0) {
            const int target = changeTo;
            changeTo = 0;
            game.changeToState(target, std::make_unique<FadeOutTransition>(render::Color::white),
                               std::make_unique<FadeInTransition>(render::Color::white));
        }
    }
    void enterState(StateBasedGame&) override { events_.push_back(name_ + ".enter"); }
    void leaveState(StateBasedGame&) override { events_.push_back(name_ + ".leave"); }

    int changeTo = 0;

private:
    std::string name_;
    std::vector<std::string>& events_;
};

// The game as the main class is: the state machine driven by the window. Each frame it
// notes the grey level the overlay left in the window's centre.
class Game : public StateBasedGame, public render::WindowListener {
public:
    void init() override {}
    using StateBasedGame::init;
    void render(int delta) override {
        StateBasedGame::render(delta);
        grey.push_back(static_cast<int>(test::windowPixel(350, 350) & 0xFF));
    }
    void update(int delta) override { StateBasedGame::update(delta); }
    void destroy() override {}
    void reinit() override { StateBasedGame::reinit(); }
    bool closeRequested() override { return false; }

    std::vector<int> grey;
};

class FadeTransitionGLTest : public test::WindowTest {
protected:
    FadeTransitionGLTest() {
        game.addState(2, menu);
        game.addState(8, levels);
        game.setWindow(&window);
        EXPECT_TRUE(window.start());
        game.StateBasedGame::init(2);
    }

    // Runs frames of `millis` each; answers the grey levels they drew.
    std::vector<int> frames(int count, int millis) {
        game.grey.clear();
        for (int i = 0; i < count; ++i) {
            clock.advanceMillis(millis);
            window.runFrames(1);
        }
        return game.grey;
    }

    // The grey a white overlay of this opacity leaves over black.
    static int greyOf(float alpha) { return static_cast<int>(alpha * 255.0F + 0.5F); }

    std::vector<std::string> events;
    Screen menu{"menu", events};
    Screen levels{"levels", events};
    Game game;
    render::LWJGLWindow window{"Marbolix", game, 700, 700, false};
};

TEST_F(FadeTransitionGLTest, FirstScreenComesWithoutAFade) {
    EXPECT_EQ(frames(3, 20), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"menu.enter", "menu.update"}));
}

TEST_F(FadeTransitionGLTest, FadeOutOver350MsThenFadeInOver250MsWithNoUpdateBetween) {
    frames(2, 20);
    menu.changeTo = 8;
    events.clear();

    // 20 ms frames: the fade-out overlay grows from clear over 18 frames...
    std::vector<int> expected;
    for (int left = 350; left > 0; left -= 20) {
        expected.push_back(greyOf(1.0F - static_cast<float>(left) / 350.0F));
    }
    // ...then the fade-in shrinks from opaque over 13.
    for (int left = 250; left > 0; left -= 20) {
        expected.push_back(greyOf(static_cast<float>(left) / 250.0F));
    }
    const std::vector<int> drawn = frames(static_cast<int>(expected.size()), 20);
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_NEAR(drawn[i], expected[i], 1) << "frame " << i;
    }
    EXPECT_EQ(drawn.front(), 0);  // the first overlay is clear
    EXPECT_LT(drawn[17], 255);    // the last fade-out overlay is not quite opaque
    EXPECT_EQ(drawn[18], 255);    // the first fade-in overlay is
    // Only the frame that started the change updated anything; the screens changed
    // when the fade-out completed.
    EXPECT_EQ(events, (std::vector<std::string>{"menu.update", "menu.leave", "levels.enter"}));

    events.clear();
    EXPECT_EQ(frames(1, 20), (std::vector<int>{0}));
    EXPECT_EQ(events, (std::vector<std::string>{"levels.update"}));
    test::saveWindowScreenshot(700, 700, "fade-done");
}

TEST_F(FadeTransitionGLTest, SlowFramesAdvanceAFadeBy50MsAtMost) {
    frames(2, 20);
    menu.changeTo = 8;
    const std::vector<int> drawn = frames(12, 500);
    // 7 fade-out frames (350, 300, ... 50 ms left before each), then 5 fade-in frames.
    const std::vector<int> expected = {
        greyOf(0.0F),
        greyOf(1.0F - 300.0F / 350.0F),
        greyOf(1.0F - 250.0F / 350.0F),
        greyOf(1.0F - 200.0F / 350.0F),
        greyOf(1.0F - 150.0F / 350.0F),
        greyOf(1.0F - 100.0F / 350.0F),
        greyOf(1.0F - 50.0F / 350.0F),
        255,
        greyOf(0.8F),
        greyOf(0.6F),
        greyOf(0.4F),
        greyOf(0.2F),
    };
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_NEAR(drawn[i], expected[i], 1) << "frame " << i;
    }
    EXPECT_EQ(game.getCurrentState(), 8);
    EXPECT_FALSE(game.isTransitioning());
}

TEST_F(FadeTransitionGLTest, OverlayCoversTheWholeWindowAndLeavesTheStateAsItWas) {
    frames(2, 20);
    menu.changeTo = 8;
    frames(18, 20);  // through the fade-out: the next overlay is opaque white
    std::uint32_t corners[4] = {};
    StateBasedGame& machine = game;
    glClear(GL_COLOR_BUFFER_BIT);
    machine.render(0);
    corners[0] = test::windowPixel(0, 0);
    corners[1] = test::windowPixel(699, 0);
    corners[2] = test::windowPixel(0, 699);
    corners[3] = test::windowPixel(699, 699);
    for (const std::uint32_t corner : corners) {
        EXPECT_EQ(corner, 0xFFFFFFU);
    }
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
}

}  // namespace
}  // namespace lumenfell::state
