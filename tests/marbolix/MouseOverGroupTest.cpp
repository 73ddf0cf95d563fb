#include "marbolix/MouseOverGroup.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "marbolix/Configuration.h"
#include "marbolix/MarbolixController.h"
#include "marbolix/MenuTestSupport.h"
#include "platform/Controller.h"
#include "platform/Input.h"
#include "platform/Keyboard.h"
#include "platform/Mouse.h"
#include "support/TempDir.h"
#include "support/VirtualPads.h"

namespace lumenfell::marbolix {
namespace {

using platform::Input;
using platform::Keyboard;
using test::moveMouse;
using MC = MarbolixController;

// A menu of `count` items 200 by 40, stacked 60 apart from (100, 100) of a 600 by 600
// window, all in one group; with keys or a virtual pad as the controller.
class MouseOverGroupTest : public ::testing::Test {
public:
    void SetUp() override {
        Configuration::openAt(settings_.path());
        MC::reset();
        platform::Controllers::destroy();
        Input::reset();
        Input::poll();
        MC::setEnabled(false);  // keyboard mode
    }
    void TearDown() override {
        MC::reset();
        platform::Controllers::destroy();
        pads_.release();
        Input::reset();
        Input::poll();
    }

    void build(int count) {
        for (int i = 0; i < count; ++i) {
            areas_.emplace_back(window_.get(), 100.0F, 100.0F + 60.0F * static_cast<float>(i),
                                200.0F, 40.0F);
            group_.addArea(areas_.back());
        }
    }

    // The mouse over item i (in window pixels, y up), or away from every item.
    static void hover(int i) { moveMouse(200, 600 - (120 + 60 * i)); }
    static void away() { moveMouse(5, 5); }

    // Each area is tested as a screen does, then the group updates.
    void frame() {
        for (MouseOverArea& area : areas_) {
            area.considerMouse(0);
        }
        group_.update();
    }

    // Which area holds the cursor selection: its test answers true with the mouse away.
    // -1 for none, -2 for more than one.
    int cursorSelected() {
        const int x = platform::Mouse::getX();
        const int y = platform::Mouse::getY();
        away();
        int found = -1;
        for (std::size_t i = 0; i < areas_.size(); ++i) {
            if (areas_[i].considerMouse(0)) {
                found = found == -1 ? static_cast<int>(i) : -2;
            }
        }
        moveMouse(x, y);
        return found;
    }

    // A press of up or down, then its release, each seen by one frame.
    void press(int key) {
        if (pad_ != nullptr) {
            stick(key == Keyboard::KEY_UP ? -1.0F : 1.0F);
            frame();
            stick(0.0F);
            frame();
            return;
        }
        Input::pressKey(key);
        Input::poll();
        frame();
        Input::releaseKey(key);
        Input::poll();
        frame();
    }
    void up() { press(Keyboard::KEY_UP); }
    void down() { press(Keyboard::KEY_DOWN); }

    // A standard pad in pad mode, leaning its left stick forwards and back (the pad's
    // axis 0, which the default settings take for up and down).
    void usePad() {
        pad_ = pads_.attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15);
        MC::init();
        MC::setEnabled(true);
        ASSERT_TRUE(MC::isEnabled());
        // The extremes start at 0: a first full push in each direction sets the scale.
        stick(-1.0F);
        stick(1.0F);
        stick(0.0F);
        MC::upPressed();
        MC::downPressed();
    }
    void stick(float value) {
        SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_LEFTY,
                                   static_cast<Sint16>(std::lround(value * 32767.0F)));
        Input::poll();
    }

    test::TempDir settings_;
    test::SizedWindow window_{600, 600};
    std::deque<MouseOverArea> areas_;
    MouseOverGroup group_{"test"};
    test::VirtualPads pads_;
    SDL_Joystick* pad_ = nullptr;
};

TEST_F(MouseOverGroupTest, KeysAndPadStepThroughTheItemsWrappingAtBothEnds) {
    for (const bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "pad" : "keys");
        if (pad) {
            usePad();
        }
        struct Case {
            bool reset;
            std::function<void(MouseOverGroupTest&)> presses;
            int selected;
        };
        // A group that was never reset starts at item 0 in mouse mode; after a reset
        // no item is selected.
        const Case cases[] = {
            {false, [](MouseOverGroupTest& t) { t.down(); }, 1},
            {false, [](MouseOverGroupTest& t) { t.up(); }, 2},
            {true, [](MouseOverGroupTest& t) { t.down(); }, 0},
            {true, [](MouseOverGroupTest& t) { t.up(); }, 2},
            {true, [](MouseOverGroupTest& t) { t.down(), t.down(), t.down(), t.down(); }, 0},
            {false, [](MouseOverGroupTest& t) { t.up(), t.up(), t.down(); }, 2},
        };
        for (const Case& c : cases) {
            areas_.clear();
            group_ = MouseOverGroup("test");
            build(3);
            if (c.reset) {
                group_.reset();
            }
            away();
            frame();
            EXPECT_EQ(cursorSelected(), -1);
            c.presses(*this);
            EXPECT_EQ(cursorSelected(), c.selected) << (c.reset ? "after reset" : "fresh");
            // Each press parks the pointer in the window's top-right corner.
            EXPECT_EQ(platform::Mouse::getX(), 599);
            EXPECT_EQ(platform::Mouse::getY(), 0);
        }
    }
}

TEST_F(MouseOverGroupTest, OneItemStaysSelectedWhicheverWay) {
    build(1);
    away();
    up();
    EXPECT_EQ(cursorSelected(), 0);
    down();
    EXPECT_EQ(cursorSelected(), 0);
    down();
    EXPECT_EQ(cursorSelected(), 0);
}

TEST_F(MouseOverGroupTest, TheMouseTakesTheSelectionBack) {
    build(4);
    away();
    down();
    down();
    EXPECT_EQ(cursorSelected(), 2);
    // Hovering item 3 returns to mouse mode with its index; no area keeps the mark.
    hover(3);
    frame();
    EXPECT_EQ(cursorSelected(), -1);
    down();
    EXPECT_EQ(cursorSelected(), 0);  // on from 3, wrapped
    // Overlapping items both under the mouse: the last in the list wins.
    areas_.clear();
    group_ = MouseOverGroup("overlap");
    areas_.emplace_back(window_.get(), 100.0F, 100.0F, 200.0F, 40.0F);
    areas_.emplace_back(window_.get(), 150.0F, 110.0F, 200.0F, 40.0F);
    areas_.emplace_back(window_.get(), 100.0F, 400.0F, 200.0F, 40.0F);
    for (MouseOverArea& area : areas_) {
        group_.addArea(area);
    }
    moveMouse(200, 600 - 120);
    frame();
    down();
    EXPECT_EQ(cursorSelected(), 2);
}

TEST_F(MouseOverGroupTest, ChangesNothingWhileTheControllerIsOff) {
    build(3);
    away();
    down();
    EXPECT_EQ(cursorSelected(), 1);
    MC::setEnabled(true);  // pad mode without a pad
    ASSERT_FALSE(MC::isEnabled());
    moveMouse(5, 5);
    down();
    EXPECT_EQ(cursorSelected(), 1);  // the mark stays, and the pointer was not moved
    EXPECT_EQ(platform::Mouse::getX(), 5);
    MC::setEnabled(false);
    down();
    EXPECT_EQ(cursorSelected(), 2);
}

TEST_F(MouseOverGroupTest, AnEmptyGroupFailsNamingTheIndexItWouldSelect) {
    away();
    frame();
    // Up leaves nothing selected, which is no failure.
    EXPECT_NO_THROW(up());
    Input::pressKey(Keyboard::KEY_DOWN);
    Input::poll();
    try {
        group_.update();
        ADD_FAILURE() << "no failure";
    } catch (const std::out_of_range& failure) {
        EXPECT_STREQ(failure.what(), "Index 0 out of bounds for length 0");
    }
}

}  // namespace
}  // namespace lumenfell::marbolix
