/*
 * Runs the controller layer against SDL virtual joysticks, so no hardware is needed. A test
 * attaches its devices first and calls Controllers::create afterwards, since that call is what
 * finds them. It then sets raw values on the SDL device, calls Input::poll and reads the scaled
 * values back through a Controller. The list of controllers is static state shared by the tests,
 * which is why the fixture empties it after each one.
 */
#include "platform/Controller.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Input.h"
#include "support/VirtualPads.h"

namespace lumenfell::platform {
namespace {

// Pads made with SDL's virtual joysticks, attached before the pads are discovered.
class ControllersTest : public testing::Test {
protected:
    void TearDown() override {
        // The controllers are dropped before the virtual devices they were made from are released.
        Controllers::destroy();
        pads_.release();
    }

    SDL_Joystick* attach(SDL_JoystickType type, int axes, int buttons, int hats) {
        return pads_.attach(type, axes, buttons, hats);
    }

private:
    test::VirtualPads pads_;
};

TEST_F(ControllersTest, StandardPadListsEachStickForwardsAxisBeforeItsSidewaysAxis) {
    SDL_Joystick* device = attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    Controllers::create();
    ASSERT_EQ(Controllers::getControllerCount(), 1);
    Controller& pad = *Controllers::getController(0);
    ASSERT_EQ(pad.getAxisCount(), 6);
    EXPECT_EQ(pad.getAxisName(0), "lefty");
    EXPECT_EQ(pad.getAxisName(1), "leftx");
    EXPECT_EQ(pad.getAxisName(2), "righty");
    EXPECT_EQ(pad.getAxisName(3), "rightx");

    // Stick pushed fully left and half forwards (away from the player).
    SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    // -16384 / 32768 is exactly -0.5. SDL's axis range is uneven, -32768 to 32767, yet both ends
    // are expected to read as a full -1 and 1.
    SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_LEFTY, -16384);
    SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    Input::poll();
    EXPECT_FLOAT_EQ(pad.getAxisValue(1), -1.0F);  // the settings' default sideways axis
    EXPECT_FLOAT_EQ(pad.getAxisValue(0), -0.5F);  // and forwards axis
    EXPECT_FLOAT_EQ(pad.getAxisValue(3), 1.0F);
    EXPECT_FLOAT_EQ(pad.getXAxisValue(), -1.0F);
    EXPECT_FLOAT_EQ(pad.getYAxisValue(), -0.5F);
    EXPECT_FLOAT_EQ(pad.getRXAxisValue(), 1.0F);
}

TEST_F(ControllersTest, ReadsHoldFromOnePollToTheNextAndSmallValuesFallInTheDeadZone) {
    SDL_Joystick* device = attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    Controllers::create();
    Controller& pad = *Controllers::getController(0);
    SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_LEFTX, 1000);  // about 0.03
    SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_LEFTY, 9830);  // about 0.3
    Input::poll();
    // 1000 / 32767 is about 0.03 and lies inside the default dead zone, so it reads as 0. 9830 /
    // 32767 is about 0.3, lies outside it and comes through without being rescaled.
    EXPECT_FLOAT_EQ(pad.getAxisValue(1), 0.0F);
    EXPECT_NEAR(pad.getAxisValue(0), 0.3F, 1e-4F);
    pad.setDeadZone(1, 0.0F);
    // No poll happens between setting the dead zone and this read, so a new zone must act on the
    // value of the last poll, which therefore has to survive unfiltered.
    EXPECT_NEAR(pad.getAxisValue(1), 1000.0F / 32767.0F, 1e-6F);

    SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_NEAR(pad.getAxisValue(0), 0.3F, 1e-4F);  // not polled yet
    Input::poll();
    EXPECT_FLOAT_EQ(pad.getAxisValue(0), 0.0F);
}

TEST_F(ControllersTest, DirectionPadIsTheHatAndTheOtherButtonsCount) {
    SDL_Joystick* device = attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    Controllers::create();
    Controller& pad = *Controllers::getController(0);
    EXPECT_EQ(pad.getButtonCount(), 11);  // 15 less the four directions
    EXPECT_EQ(pad.getButtonName(0), "a");
    SDL_JoystickSetVirtualButton(device, SDL_CONTROLLER_BUTTON_B, 1);
    SDL_JoystickSetVirtualButton(device, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    SDL_JoystickSetVirtualButton(device, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
    Input::poll();
    EXPECT_FALSE(pad.isButtonPressed(0));
    EXPECT_TRUE(pad.isButtonPressed(1));
    // The signs match those of the sticks: left is -1 on X, and down, towards the player, is +1 on
    // Y.
    EXPECT_FLOAT_EQ(pad.getPovX(), -1.0F);
    EXPECT_FLOAT_EQ(pad.getPovY(), 1.0F);
}

TEST_F(ControllersTest, UnknownJoystickTradesItsFirstTwoAxesAndKeepsTheRest) {
    SDL_Joystick* device = attach(SDL_JOYSTICK_TYPE_UNKNOWN, 3, 2, 1);
    Controllers::create();
    Controller& stick = *Controllers::getController(0);
    ASSERT_EQ(stick.getAxisCount(), 3);
    EXPECT_EQ(stick.getButtonCount(), 2);
    SDL_JoystickSetVirtualAxis(device, 0, 32767);   // X: sideways
    SDL_JoystickSetVirtualAxis(device, 1, -32768);  // Y: forwards
    SDL_JoystickSetVirtualAxis(device, 2, 16384);
    SDL_JoystickSetVirtualHat(device, 0, SDL_HAT_UP);
    Input::poll();
    // Index 1 reads the device's axis 0 and index 0 its axis 1, which gives the same
    // forwards-then-sideways order as a standard pad. The reads by role, such as getXAxisValue,
    // still go by the device's own meaning and are not swapped.
    EXPECT_FLOAT_EQ(stick.getAxisValue(1), 1.0F);
    EXPECT_FLOAT_EQ(stick.getAxisValue(0), -1.0F);
    EXPECT_NEAR(stick.getAxisValue(2), 0.5F, 1e-4F);
    EXPECT_FLOAT_EQ(stick.getXAxisValue(), 1.0F);
    EXPECT_NEAR(stick.getZAxisValue(), 0.5F, 1e-4F);
    EXPECT_FLOAT_EQ(stick.getPovY(), -1.0F);
    EXPECT_FLOAT_EQ(stick.getRZAxisValue(), 0.0F);  // a role it lacks
}

TEST_F(ControllersTest, NumbersThatNameNothingReadAsRest) {
    attach(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 1, 0);
    Controllers::create();
    Controller& stick = *Controllers::getController(0);
    // With two axes and one button, 2 is the first number past the axes and also beyond the
    // buttons.
    for (const int index : {-1, 2, 1000}) {
        EXPECT_FLOAT_EQ(stick.getAxisValue(index), 0.0F);
        EXPECT_FALSE(stick.isButtonPressed(index));
        EXPECT_EQ(stick.getAxisName(index), "axis n/a");
        // Setting a dead zone for an axis that does not exist must be harmless too.
        stick.setDeadZone(index, 0.5F);
    }
    EXPECT_EQ(Controllers::getController(1), nullptr);
    EXPECT_EQ(Controllers::getController(-1), nullptr);
}

TEST_F(ControllersTest, PadsAreListedInTheOrderTheSystemGivesThem) {
    attach(SDL_JOYSTICK_TYPE_UNKNOWN, 0, 4, 0);
    attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    Controllers::create();
    ASSERT_EQ(Controllers::getControllerCount(), 2);
    // The axis counts 0 and 6 tell the two devices apart, and the first shows that a device with
    // buttons alone is listed as well.
    EXPECT_EQ(Controllers::getController(0)->getAxisCount(), 0);
    EXPECT_EQ(Controllers::getController(1)->getAxisCount(), 6);
    EXPECT_EQ(Controllers::getController(1)->getIndex(), 1);
    EXPECT_FALSE(Controllers::getController(1)->getName().empty());
}

}  // namespace
}  // namespace lumenfell::platform
