/*
 * Drives Controls with made-up keys, mouse events and virtual SDL joysticks, and checks the state
 * it reports for each frame. Input collects the events, poll takes them in, and Controls::update
 * samples them together with the chosen pad. All of this is static state shared by the whole
 * process, so the fixture resets it before and after each test. Pads have to be attached before
 * Controls::create, which is where one is chosen.
 */
#include "util/controller/Controls.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Keyboard.h"
#include "support/VirtualPads.h"
#include "util/controller/ControllerAdapter.h"

namespace lumenfell::util {
namespace {

using platform::Input;
using platform::Keyboard;

class ControlsTest : public testing::Test {
protected:
    void SetUp() override {
        platform::Controllers::destroy();
        Controls::reset();
        Input::reset();
    }
    // The controllers are destroyed before the virtual pads they may be using are released.
    void TearDown() override {
        Controls::reset();
        platform::Controllers::destroy();
        pads_.release();
        Input::reset();
        Input::poll();
    }

    // The final 1 gives the pad a hat, which the pad test uses for the vertical direction.
    SDL_Joystick* attach(int axes, int buttons) {
        return pads_.attach(SDL_JOYSTICK_TYPE_UNKNOWN, axes, buttons, 1);
    }
    // One turn of the game loop. The poll comes first so that update sees the events made since
    // the last frame; a key pressed by a test has no effect on Controls until this runs.
    static void frame() {
        Input::poll();
        Controls::update();
    }

private:
    test::VirtualPads pads_;
};

TEST_F(ControlsTest, WithoutPadsTheDummyPadIsUsedAndTheKeysAct) {
    // Before any pad is looked for, the board reads as still and no button as held.
    frame();
    EXPECT_EQ(Controls::getXAxisState(), 0);
    EXPECT_EQ(Controls::getYAxisState(), 0);
    EXPECT_FALSE(Controls::isButton1Pressed());
    Input::pressKey(Keyboard::KEY_DOWN);
    frame();
    EXPECT_EQ(Controls::getYAxisState(), 1) << "the keys act without a pad";
    Input::releaseKey(Keyboard::KEY_DOWN);
    frame();

    testing::internal::CaptureStderr();
    Controls::create();
    const std::string log = testing::internal::GetCapturedStderr();
    // The leading colon is the end of the log's date prefix, so the match also shows that the
    // message starts right there.
    EXPECT_NE(log.find(": creating input stuff\n"), std::string::npos) << log;
    EXPECT_NE(log.find(": 0 Controllers Found\n"), std::string::npos) << log;
    EXPECT_EQ(Controls::getGamepad()->getName(), "Dummy Controller");
    frame();
    EXPECT_EQ(Controls::getXAxisState(), 0) << "the stand-in pad never leans the board";
    EXPECT_EQ(Controls::getYAxisState(), 0);
    EXPECT_FALSE(Controls::isButton1Pressed());
    EXPECT_FALSE(Controls::isButton2Pressed());
    EXPECT_FALSE(Controls::isButton3Pressed());

    Input::pressKey(Keyboard::KEY_RIGHT);
    Input::pressKey(Keyboard::KEY_UP);
    frame();
    EXPECT_EQ(Controls::getXAxisState(), 1);
    // Up is -1 and down is 1, so y grows downwards.
    EXPECT_EQ(Controls::getYAxisState(), -1);
    // Right is still held here. The two directions cancel to 0, and releasing right leaves -1 from
    // the left key alone.
    Input::pressKey(Keyboard::KEY_LEFT);
    frame();
    EXPECT_EQ(Controls::getXAxisState(), 0);  // both ways at once
    Input::releaseKey(Keyboard::KEY_RIGHT);
    frame();
    EXPECT_EQ(Controls::getXAxisState(), -1);
}

TEST_F(ControlsTest, FirstPadWithThreeButtonsIsTaken) {
    // This pad comes first but has only two buttons, so it is passed over; the button count of 4
    // below tells which pad was taken.
    attach(2, 2);
    SDL_Joystick* big = attach(2, 4);
    Controls::create();
    ASSERT_EQ(Controls::getGamepad()->getButtonCount(), 4);
    // SDL counts buttons from 0, so index 1 is the second action button and button 1 must stay up.
    SDL_JoystickSetVirtualButton(big, 1, 1);
    SDL_JoystickSetVirtualAxis(big, 0, 32767);
    // The vertical axis is left alone, so the y state of 1 can come only from the hat.
    SDL_JoystickSetVirtualHat(big, 0, SDL_HAT_DOWN);
    frame();
    EXPECT_FALSE(Controls::isButton1Pressed());
    EXPECT_TRUE(Controls::isButton2Pressed());
    EXPECT_EQ(Controls::getXAxisState(), 1);
    EXPECT_EQ(Controls::getYAxisState(), 1);
}

TEST_F(ControlsTest, ActionButtonsAnswerToTheirKeys) {
    Controls::create();
    struct Case {
        int key;
        // The queries are static methods, so plain function pointers are enough for the table.
        bool (*pressed)();
    };
    const Case cases[] = {
        {Keyboard::KEY_LCONTROL, &Controls::isButton1Pressed},
        {Keyboard::KEY_Z, &Controls::isButton1Pressed},
        {Keyboard::KEY_A, &Controls::isButton1Pressed},
        {Keyboard::KEY_LMENU, &Controls::isButton2Pressed},
        {Keyboard::KEY_X, &Controls::isButton2Pressed},
        {Keyboard::KEY_S, &Controls::isButton2Pressed},
        {Keyboard::KEY_SPACE, &Controls::isButton3Pressed},
        {Keyboard::KEY_C, &Controls::isButton3Pressed},
        {Keyboard::KEY_D, &Controls::isButton3Pressed},
    };
    for (const Case& c : cases) {
        Input::pressKey(c.key);
        frame();
        EXPECT_TRUE(c.pressed()) << c.key;
        // Each key is let go before the next, since three keys share an action and one still held
        // would hide a dead one.
        Input::releaseKey(c.key);
        frame();
        EXPECT_FALSE(c.pressed()) << c.key;
    }
}

TEST_F(ControlsTest, ClearedKeyReportsOnceUntilItsNextPressAndTheLastCharIsTheNewPress) {
    Controls::create();
    Input::pressKey(Keyboard::KEY_Q, u'q');
    frame();
    EXPECT_EQ(Controls::getLastChar(), u'q');
    // Asking takes the press away: the first call answers true, and later ones false until the key
    // goes down again.
    EXPECT_TRUE(Controls::clearKey(Keyboard::KEY_Q));
    EXPECT_FALSE(Controls::clearKey(Keyboard::KEY_Q));
    frame();
    // The key is still held, but this frame had no new press, so there is no character.
    EXPECT_EQ(Controls::getLastChar(), 0);
    EXPECT_FALSE(Controls::clearKey(Keyboard::KEY_Q));  // still held, but cleared
    // Release and press fall within one frame, and the new press must still count.
    Input::releaseKey(Keyboard::KEY_Q);
    Input::pressKey(Keyboard::KEY_Q, u'q');
    frame();
    EXPECT_TRUE(Controls::clearKey(Keyboard::KEY_Q));
    // A key code out of range answers false.
    EXPECT_FALSE(Controls::clearKey(-3));
}

TEST_F(ControlsTest, MousePositionButtonsAndWheelAreSampled) {
    Controls::create();
    Input::moveMouse(40, 70);
    Input::pressMouseButton(2);
    Input::scrollWheel(-2);
    frame();
    EXPECT_EQ(Controls::getMouseX(), 40);
    EXPECT_EQ(Controls::getMouseY(), 70);
    EXPECT_TRUE(Controls::isMouseButtonDown(2));
    EXPECT_FALSE(Controls::isMouseButtonDown(0));
    // A wheel step counts 120, so two steps back make -240. The value covers one frame only and is
    // 0 after the next.
    EXPECT_EQ(Controls::getWheel(), -240);
    frame();
    EXPECT_EQ(Controls::getWheel(), 0);
}

}  // namespace
}  // namespace lumenfell::util
