#include "marbolix/MarbolixController.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "marbolix/Configuration.h"
#include "platform/Controller.h"
#include "platform/Input.h"
#include "platform/Keyboard.h"
#include "support/TempDir.h"
#include "support/VirtualPads.h"

namespace lumenfell::marbolix {
namespace {

using platform::Input;
using platform::Keyboard;
using MC = MarbolixController;

class MarbolixControllerTest : public testing::Test {
protected:
    void SetUp() override {
        Configuration::openAt(settings_.path());
        MC::reset();
        platform::Controllers::destroy();
        Input::reset();
    }
    void TearDown() override {
        MC::reset();
        platform::Controllers::destroy();
        pads_.release();
        Input::reset();
        Input::poll();
    }

    SDL_Joystick* attach(SDL_JoystickType type, int axes, int buttons) {
        return pads_.attach(type, axes, buttons);
    }

    // A standard pad in pad mode; its sideways stick is axis 1, forwards axis 0.
    SDL_Joystick* padMode() {
        SDL_Joystick* pad = attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15);
        MC::init();
        MC::setEnabled(true);
        return pad;
    }

    // Inits and answers what the log said.
    static std::string initLogged() {
        testing::internal::CaptureStderr();
        MC::init();
        return testing::internal::GetCapturedStderr();
    }

    static void stick(SDL_Joystick* pad, SDL_GameControllerAxis axis, float value) {
        SDL_JoystickSetVirtualAxis(
            pad, axis, static_cast<Sint16>(std::lround(value * (value < 0 ? 32768.0F : 32767.0F))));
        Input::poll();
    }
    static void keys(std::initializer_list<int> down) {
        Input::reset();
        for (const int key : down) {
            Input::pressKey(key);
        }
        Input::poll();
    }

private:
    test::TempDir settings_;
    test::VirtualPads pads_;
};

TEST_F(MarbolixControllerTest, BeforeInitNothingReads) {
    keys({Keyboard::KEY_LEFT});
    EXPECT_FALSE(MC::isKeyboard());
    EXPECT_FLOAT_EQ(MC::getXAxis(), 0.0F);
    EXPECT_FALSE(MC::leftPressed());
}

TEST_F(MarbolixControllerTest, WithoutAPadTheCursorKeysAreTheAxes) {
    const std::string log = initLogged();
    EXPECT_NE(log.find(": No controllers connected/detected\n"), std::string::npos) << log;
    EXPECT_FALSE(MC::isWorking());
    EXPECT_TRUE(MC::isEnabled());
    EXPECT_TRUE(MC::isKeyboard());
    EXPECT_FALSE(MC::isAnalgoue());

    struct Case {
        std::initializer_list<int> down;
        float x;
        float y;
    };
    const Case cases[] = {
        {{}, 0.0F, 0.0F},
        {{Keyboard::KEY_LEFT}, -1.0F, 0.0F},
        {{Keyboard::KEY_RIGHT, Keyboard::KEY_DOWN}, 1.0F, 1.0F},
        {{Keyboard::KEY_UP}, 0.0F, -1.0F},
        {{Keyboard::KEY_LEFT, Keyboard::KEY_RIGHT, Keyboard::KEY_UP, Keyboard::KEY_DOWN},
         -1.0F,
         -1.0F},
    };
    for (const Case& c : cases) {
        keys(c.down);
        EXPECT_FLOAT_EQ(MC::getXAxis(), c.x);
        EXPECT_FLOAT_EQ(MC::getYAxis(), c.y);
    }
}

TEST_F(MarbolixControllerTest, EachKeyPressReportsOnceUntilReleased) {
    MC::init();
    struct Case {
        int key;
        bool (*pressed)();
    };
    const Case cases[] = {
        {Keyboard::KEY_LEFT, &MC::leftPressed},     {Keyboard::KEY_RIGHT, &MC::rightPressed},
        {Keyboard::KEY_UP, &MC::upPressed},         {Keyboard::KEY_DOWN, &MC::downPressed},
        {Keyboard::KEY_RETURN, &MC::buttonPressed}, {Keyboard::KEY_SPACE, &MC::buttonPressed},
    };
    for (const Case& c : cases) {
        keys({c.key});
        EXPECT_TRUE(c.pressed()) << c.key;
        EXPECT_FALSE(c.pressed()) << c.key;
        EXPECT_FALSE(c.pressed()) << c.key;
        keys({});
        EXPECT_FALSE(c.pressed()) << c.key;
        keys({c.key});
        EXPECT_TRUE(c.pressed()) << c.key;
        keys({});
        c.pressed();
    }
}

TEST_F(MarbolixControllerTest, FirstPadWithAnAxisIsUsedAndNamedInTheLog) {
    attach(SDL_JOYSTICK_TYPE_UNKNOWN, 0, 3);
    attach(SDL_JOYSTICK_TYPE_UNKNOWN, 4, 12);
    const std::string log = initLogged();
    EXPECT_NE(log.find(": Controller: Virtual Joystick : 12 : 4\n"), std::string::npos) << log;
    EXPECT_TRUE(MC::isWorking());
    EXPECT_TRUE(MC::isKeyboard());  // "gamepad" is off by default
    EXPECT_EQ(MC::getXAxisIndex(), 1);
    EXPECT_EQ(MC::getYAxisIndex(), 0);
}

TEST_F(MarbolixControllerTest, PadsWithoutAxesAreNoPad) {
    attach(SDL_JOYSTICK_TYPE_UNKNOWN, 0, 3);
    Configuration::setGlobalValue("gamepad", 1.0F);
    const std::string log = initLogged();
    EXPECT_NE(log.find(": No valid controllers found\n"), std::string::npos) << log;
    EXPECT_FALSE(MC::isWorking());
    EXPECT_TRUE(MC::isKeyboard());
    MC::setEnabled(true);
    EXPECT_FALSE(MC::isEnabled());
    EXPECT_FLOAT_EQ(MC::getXAxis(), 0.0F);
    EXPECT_FALSE(MC::buttonPressed());
    EXPECT_EQ(MC::checkForAxisActivity(-1), -1);
}

TEST_F(MarbolixControllerTest, StoredPadSettingStartsInPadModeWithItsAxes) {
    SDL_Joystick* pad = attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15);
    Configuration::setGlobalValue("gamepad", 1.0F);
    Configuration::setGlobalValue("xaxis", 3.9F);  // the fraction is dropped
    Configuration::setGlobalValue("yaxis", 2.0F);
    MC::init();
    EXPECT_FALSE(MC::isKeyboard());
    EXPECT_TRUE(MC::isEnabled());
    EXPECT_EQ(MC::getXAxisIndex(), 3);
    EXPECT_EQ(MC::getYAxisIndex(), 2);
    stick(pad, SDL_CONTROLLER_AXIS_RIGHTX, 1.0F);
    stick(pad, SDL_CONTROLLER_AXIS_RIGHTY, -1.0F);
    EXPECT_FLOAT_EQ(MC::getXAxis(), 1.0F);
    EXPECT_FLOAT_EQ(MC::getYAxis(), -1.0F);
}

TEST_F(MarbolixControllerTest, AStoredAxisThatNamesNoAxisReadsRest) {
    SDL_Joystick* pad = attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15);
    Configuration::setGlobalValue("gamepad", 1.0F);
    Configuration::setGlobalValue("xaxis", 9.0F);
    Configuration::setGlobalValue("yaxis", std::numeric_limits<float>::quiet_NaN());
    MC::init();
    stick(pad, SDL_CONTROLLER_AXIS_LEFTX, 1.0F);
    EXPECT_FLOAT_EQ(MC::getXAxis(), 0.0F);
    EXPECT_FLOAT_EQ(MC::getYAxis(), 0.0F);
    EXPECT_EQ(MC::getYAxisIndex(), -1);
}

TEST_F(MarbolixControllerTest, DefaultAxesLeanSidewaysAndForwardsOnAStandardPad) {
    SDL_Joystick* pad = padMode();
    stick(pad, SDL_CONTROLLER_AXIS_LEFTX, -1.0F);
    EXPECT_FLOAT_EQ(MC::getXAxis(), -1.0F);
    EXPECT_FLOAT_EQ(MC::getYAxis(), 0.0F);
    stick(pad, SDL_CONTROLLER_AXIS_LEFTX, 0.0F);
    stick(pad, SDL_CONTROLLER_AXIS_LEFTY, 1.0F);  // pulled towards the player
    EXPECT_FLOAT_EQ(MC::getXAxis(), 0.0F);
    EXPECT_FLOAT_EQ(MC::getYAxis(), 1.0F);
}

TEST_F(MarbolixControllerTest, AxesReadAsShareOfTheLargestDeflectionSeenOnTheirSide) {
    SDL_Joystick* pad = padMode();
    struct Step {
        float raw;
        float reads;
        bool analogueAfter;
    };
    const Step steps[] = {
        {0.3F, 1.0F, false},                       // a fresh side reads full
        {0.8F, 1.0F, false},  {0.4F, 0.5F, true},  // an intermediate reading: an analogue stick
        {-0.5F, -1.0F, true}, {-0.25F, -0.5F, true}, {0.0F, 0.0F, true},
    };
    for (const Step& step : steps) {
        stick(pad, SDL_CONTROLLER_AXIS_LEFTX, step.raw);
        EXPECT_NEAR(MC::getXAxis(), step.reads, 1e-4F) << step.raw;
        EXPECT_EQ(MC::isAnalgoue(), step.analogueAfter) << step.raw;
    }
    MC::setEnabled(false);
    EXPECT_FALSE(MC::isAnalgoue());  // never in keyboard mode
}

TEST_F(MarbolixControllerTest, OnlyAnIntermediatePositiveReadingMakesTheStickAnalogue) {
    SDL_Joystick* pad = padMode();
    const auto read = [&](float raw) {
        stick(pad, SDL_CONTROLLER_AXIS_LEFTX, raw);
        return MC::getXAxis();
    };
    read(-1.0F);
    EXPECT_NEAR(read(-0.5F), -0.5F, 1e-4F);
    EXPECT_FALSE(MC::isAnalgoue());
    read(1.0F);
    EXPECT_NEAR(read(0.95F), 0.95F, 1e-4F);
    EXPECT_FALSE(MC::isAnalgoue());
}

TEST_F(MarbolixControllerTest, StickPressesLatchUntilTheStickComesBack) {
    SDL_Joystick* pad = padMode();
    stick(pad, SDL_CONTROLLER_AXIS_LEFTX, -1.0F);
    EXPECT_TRUE(MC::leftPressed());
    EXPECT_FALSE(MC::leftPressed());
    EXPECT_FALSE(MC::rightPressed());
    stick(pad, SDL_CONTROLLER_AXIS_LEFTX, -0.5F);  // back inside the threshold
    EXPECT_FALSE(MC::leftPressed());
    stick(pad, SDL_CONTROLLER_AXIS_LEFTX, -0.9F);
    EXPECT_TRUE(MC::leftPressed());
    stick(pad, SDL_CONTROLLER_AXIS_LEFTY, 1.0F);
    EXPECT_TRUE(MC::downPressed());
    EXPECT_FALSE(MC::upPressed());
    EXPECT_FALSE(MC::downPressed());
}

TEST_F(MarbolixControllerTest, AnyPadButtonPressesOnceUntilEveryButtonIsUp) {
    SDL_Joystick* pad = padMode();
    const auto button = [&](int which, bool down) {
        SDL_JoystickSetVirtualButton(pad, which, down ? 1 : 0);
        Input::poll();
    };
    button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(MC::buttonPressed());
    button(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_FALSE(MC::buttonPressed());
    button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_FALSE(MC::buttonPressed());
    button(SDL_CONTROLLER_BUTTON_B, false);
    EXPECT_FALSE(MC::buttonPressed());
    button(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(MC::buttonPressed());
    // Return and Space mean nothing in pad mode.
    keys({Keyboard::KEY_RETURN});
    button(SDL_CONTROLLER_BUTTON_B, false);
    EXPECT_FALSE(MC::buttonPressed());
    EXPECT_FALSE(MC::buttonPressed());
}

TEST_F(MarbolixControllerTest, AxisActivityIsTheFirstOtherAxisBeyondSevenTenths) {
    SDL_Joystick* pad = padMode();
    // Our axes 0, 1, 2 are the left stick's Y, X and the right stick's Y.
    stick(pad, SDL_CONTROLLER_AXIS_LEFTY, 0.9F);
    stick(pad, SDL_CONTROLLER_AXIS_RIGHTY, -0.75F);
    EXPECT_EQ(MC::checkForAxisActivity(0), 2);
    EXPECT_EQ(MC::checkForAxisActivity(-1), 0);
    EXPECT_EQ(MC::checkForAxisActivity(99), 0);

    stick(pad, SDL_CONTROLLER_AXIS_LEFTX, 0.8F);
    MC::getXAxis();
    stick(pad, SDL_CONTROLLER_AXIS_LEFTX, 0.4F);
    MC::getXAxis();
    EXPECT_TRUE(MC::isAnalgoue());
    stick(pad, SDL_CONTROLLER_AXIS_LEFTY, 0.0F);
    stick(pad, SDL_CONTROLLER_AXIS_RIGHTY, -0.6999F);  // not beyond
    EXPECT_EQ(MC::checkForAxisActivity(0), -1);
    EXPECT_FALSE(MC::isAnalgoue());  // detection starts afresh
}

}  // namespace
}  // namespace lumenfell::marbolix
