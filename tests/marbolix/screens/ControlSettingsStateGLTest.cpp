/*
 * Drives the controls page with simulated mouse, keys and a virtual pad, and checks three outcomes
 * against one another: the page's own state, the values in Configuration and the input mode held
 * by MarbolixController. The toggles and wizard answers reach Configuration as they happen, while
 * sensitivity is stored and the pad switched in only by leaveState, so the tests look at both
 * sides of that call. Configuration and the controller are shared static state, so stored options
 * and pads must be in place before the step that reads them.
 */
#include "marbolix/screens/ControlSettingsState.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "marbolix/Configuration.h"
#include "marbolix/MarbolixController.h"
#include "marbolix/screens/ScreenTestSupport.h"
#include "platform/Controller.h"
#include "platform/Input.h"
#include "platform/Keyboard.h"
#include "support/VirtualPads.h"

namespace lumenfell::marbolix {
namespace {

using MC = MarbolixController;
using platform::Input;
using platform::Keyboard;

struct Point {
    float x, y;
};
// Spots in screen space, one inside each option. The tests hold the button down on kMinus and
// kPlus, since those act over time.
constexpr Point kBack{300, 565};
constexpr Point kMinus{100, 190};
constexpr Point kPlus{495, 180};
constexpr Point kDrag{400, 255};
constexpr Point kAuto{400, 315};
constexpr Point kGamepad{400, 375};

// SetUp only initialises the page. Each test calls enter() itself, so that it can first store
// options or attach a pad.
class ControlSettingsTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        page.init(game);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        pads.release();
    }

    // A standard pad, found as at start-up with the stored settings.
    void attachPad() {
        // The pad must be attached before init, which looks for it. The ASSERT below ends only
        // this helper on failure, not the test that called it.
        pad = pads.attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15);
        MC::init();
        ASSERT_TRUE(MC::isWorking());
    }
    // One of the pad's axes, as the game numbers them: 0 left stick forwards, 1 left stick
    // sideways, 2 right stick forwards, 3 right stick sideways.
    void stick(SDL_GameControllerAxis axis, float value) {
        // Sint16 reaches one step further down than up, so each direction has its own scale: 1.0
        // gives 32767, -1.0 gives -32768 and -0.8 gives -26214. The poll then lets the game see
        // the new position.
        SDL_JoystickSetVirtualAxis(
            pad, axis, static_cast<Sint16>(std::lround(value * (value < 0 ? 32768.0F : 32767.0F))));
        Input::poll();
    }

    void enter() { page.enterState(game); }
    void press(Point p) { choose(page, p.x, p.y); }
    void frames(int count, int delta = 10) {
        for (int i = 0; i < count; ++i) {
            page.update(game, delta);
        }
    }
    // Gives -1 for a name with nothing stored. The values these tests expect to be stored are 0 or
    // more, so a stored 0 (off, or lowest sensitivity) stays distinct from none.
    static float stored(const char* name) { return Configuration::getGlobalValue(name, -1.0F); }

    // Constructed before SetUp runs, so it receives the window as the base class's constructor
    // left it.
    ControlSettingsState page{window.get()};
    test::VirtualPads pads;
    SDL_Joystick* pad = nullptr;
};

TEST_F(ControlSettingsTest, DragAndAutoCentreToggleAndAreStoredAtOnce) {
    enter();
    EXPECT_TRUE(page.isDragToMove());
    EXPECT_TRUE(page.isAutoCentre());
    press(kAuto);
    EXPECT_FALSE(page.isAutoCentre());
    EXPECT_EQ(stored("centre"), 0.0F);
    press(kDrag);
    EXPECT_FALSE(page.isDragToMove());
    EXPECT_EQ(stored("dragmove"), 0.0F);
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"over", "select", "over", "select"}));

    // With drag-to-move off, auto-centre can be chosen neither by mouse nor by keys, and
    // its highlight stays where it stood.
    const float highlight = page.getPage().getChoice(5).getArea().getValue();
    // Ten frames of hovering would give the highlight time to move if the option reacted to the
    // pointer.
    pointAt(kAuto.x, kAuto.y);
    frames(10);
    EXPECT_EQ(page.getPage().getChoice(5).getArea().getValue(), highlight);
    click(page);
    pointAway();
    // The bound of six taps makes a selection that never reaches drag-to-move (choice 4) fail the
    // ASSERT instead of looping forever.
    for (int i = 0; i < 6 && page.getPage().getSelected() != 4; ++i) {
        tap(page, Keyboard::KEY_DOWN);
    }
    ASSERT_EQ(page.getPage().getSelected(), 4);
    tap(page, Keyboard::KEY_DOWN);  // on to auto-centre, which the page does not ask
    EXPECT_EQ(page.getPage().getSelected(), 0);
    // Drops the sounds made while moving the selection, so the check below hears only Return.
    takeSounds();
    tap(page, Keyboard::KEY_RETURN);
    EXPECT_FALSE(page.isAutoCentre());
    EXPECT_EQ(stored("centre"), 0.0F);
    EXPECT_TRUE(takeSounds().empty());

    press(kDrag);
    press(kAuto);
    EXPECT_TRUE(page.isDragToMove());
    EXPECT_TRUE(page.isAutoCentre());
    EXPECT_EQ(stored("dragmove"), 1.0F);
    EXPECT_EQ(stored("centre"), 1.0F);
    enter();
    EXPECT_TRUE(page.isDragToMove());
}

TEST_F(ControlSettingsTest, SensitivityMovesWhileTheButtonIsHeldAndIsStoredOnLeaving) {
    enter();
    EXPECT_EQ(page.getValue(), 0.5F);
    pointAt(kPlus.x, kPlus.y);
    Input::pressMouseButton(0);
    Input::poll();
    // The value moves by 0.5 in 2500 ms, or 0.0002 per ms. Many small float steps add up, hence
    // the tolerance here; the exact 1.0 after ten more frames shows the value stops at its limit.
    frames(250);  // 2500 ms
    EXPECT_NEAR(page.getValue(), 1.0F, 1e-4F);
    frames(10);
    EXPECT_EQ(page.getValue(), 1.0F);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"over"}) << "the press itself chooses nothing";
    // The button is still down, so moving the pointer from plus to minus is enough to reverse the
    // movement.
    pointAt(kMinus.x, kMinus.y);
    frames(250);
    EXPECT_NEAR(page.getValue(), 0.5F, 1e-4F);
    // 2600 ms would carry 0.5 down to -0.02, so an exact 0 shows the lower limit holds.
    frames(260);
    EXPECT_EQ(page.getValue(), 0.0F);
    Input::releaseMouseButton(0);
    Input::poll();
    frames(10);
    EXPECT_EQ(page.getValue(), 0.0F);
    EXPECT_EQ(stored("sense"), -1.0F) << "nothing stored while the page is shown";

    // The keys alone choose plus, silently, and change nothing.
    pointAway();
    tap(page, Keyboard::KEY_DOWN);
    ASSERT_EQ(page.getPage().getSelected(), 3);
    takeSounds();
    tap(page, Keyboard::KEY_RETURN);
    // If choosing plus by key started the movement, these 1000 ms would raise the value from 0 to
    // 0.2.
    frames(100);
    EXPECT_EQ(page.getValue(), 0.0F);
    EXPECT_TRUE(takeSounds().empty());

    page.leaveState(game);
    EXPECT_EQ(stored("sense"), 0.0F);
}

TEST_F(ControlSettingsTest, WithoutAPadThePadOptionCannotBeChosenAndTheKeysStayInUse) {
    Configuration::setGlobalValue("gamepad", 1.0F);
    enter();
    EXPECT_TRUE(page.isController()) << "the stored option";
    press(kGamepad);
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_FALSE(page.isConfiguringX());
    const auto quads = test::captureQuads([&] { page.render(game, 10); });
    // Draws the expected message alone, to compare with the end of the page's own quads: the
    // message must come last. With 100 quads on the page and 20 in the line, quad 80 is its first
    // letter.
    const auto line =
        test::captureQuads([&] { page.getPage().drawLine(450, "No Controllers Found"); });
    // Guards the unsigned subtraction below, which would wrap to a huge index if the page drew
    // fewer quads than the line.
    ASSERT_GE(quads.size(), line.size());
    EXPECT_EQ(quads[quads.size() - line.size()].left, line[0].left);
    page.leaveState(game);
    EXPECT_TRUE(MC::isKeyboard());
    EXPECT_TRUE(MC::isEnabled());
    EXPECT_EQ(stored("gamepad"), 1.0F) << "kept for a start with the pad plugged in";
}

// Walks the wizard through in order: switching the pad option on asks for the first axis, a push
// answers it and asks for the second, and a push of a different axis finishes. Each answer is
// stored and taken over by the controller at once.
TEST_F(ControlSettingsTest, TheWizardStoresTwoDifferentAxesMovedEitherWayThenThePadIsUsed) {
    attachPad();
    enter();
    press(kGamepad);
    EXPECT_EQ(stored("gamepad"), 1.0F);
    EXPECT_TRUE(page.isConfiguringX());
    frames(5);
    EXPECT_FALSE(page.isConfiguringY()) << "a stick at rest is no answer";

    stick(SDL_CONTROLLER_AXIS_RIGHTX, 1.0F);  // right, not left: any direction counts
    frames(1);
    EXPECT_TRUE(page.isConfiguringY());
    EXPECT_EQ(stored("xaxis"), 3.0F);
    EXPECT_EQ(MC::getXAxisIndex(), 3);
    // The first axis is still pushed; the second must be another one.
    frames(5);
    EXPECT_FALSE(page.isConfigDone());
    // A negative push short of full travel also counts, and the first stick is still held over, so
    // the page has to pick out the newly moved axis.
    stick(SDL_CONTROLLER_AXIS_RIGHTY, -0.8F);
    frames(1);
    EXPECT_TRUE(page.isConfigDone());
    EXPECT_EQ(stored("yaxis"), 2.0F);
    EXPECT_EQ(MC::getYAxisIndex(), 2);
    EXPECT_TRUE(page.isConfiguringX()) << "the lines add up";

    test::GLContext& gl = test::GLContext::get();
    glClearColor(0.25F, 0.45F, 0.8F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    page.render(game, 10);
    gl.saveScreenshot((test::artifactDir() / "control-settings-wizard.png").string());

    EXPECT_TRUE(MC::isKeyboard()) << "the pad is switched in only when the page is left";
    page.leaveState(game);
    EXPECT_FALSE(MC::isKeyboard());
    EXPECT_TRUE(MC::isEnabled());
}

// A pad in use stays in use when the page is left alone, as the stored option says; a
// wizard left half way switches the pad off and stores that.
TEST_F(ControlSettingsTest, LeavingKeepsThePadAndTheStoredOptionInAgreement) {
    // Stored before attachPad, because the controller's init reads it to decide whether the pad
    // starts enabled.
    Configuration::setGlobalValue("gamepad", 1.0F);
    attachPad();
    ASSERT_FALSE(MC::isKeyboard()) << "enabled at start from the stored option";
    enter();
    page.leaveState(game);
    EXPECT_FALSE(MC::isKeyboard());
    EXPECT_EQ(stored("gamepad"), 1.0F);

    enter();
    press(kGamepad);  // off
    press(kGamepad);  // on again: the wizard asks for the first axis
    // Answers only the first question, so the page is left with the second still open.
    stick(SDL_CONTROLLER_AXIS_LEFTX, -1.0F);
    frames(1);
    ASSERT_TRUE(page.isConfiguringY());
    page.leaveState(game);
    EXPECT_TRUE(MC::isKeyboard());
    EXPECT_EQ(stored("gamepad"), 0.0F);
    enter();
    EXPECT_FALSE(page.isController());
}

TEST_F(ControlSettingsTest, SwitchingThePadOffWhileAskingClearsTheWizardAndStoresIt) {
    attachPad();
    enter();
    press(kGamepad);
    ASSERT_TRUE(page.isConfiguringX());
    press(kGamepad);
    EXPECT_FALSE(page.isConfiguringX());
    EXPECT_FALSE(page.isConfiguringY());
    EXPECT_FALSE(page.isConfigDone());
    EXPECT_EQ(stored("gamepad"), 0.0F);
    // The same kind of push that answers the wizard elsewhere must store nothing now that it has
    // been cleared.
    stick(SDL_CONTROLLER_AXIS_LEFTX, 1.0F);
    frames(3);
    EXPECT_EQ(stored("xaxis"), -1.0F);
    page.leaveState(game);
    EXPECT_TRUE(MC::isKeyboard());
}

TEST_F(ControlSettingsTest, TheKeysSelectionSurvivesLeavingAndBackLeadsToTheHub) {
    enter();
    pointAway();
    // From a fresh page the first tap lands on plus (3), the second on drag-to-move (4).
    tap(page, Keyboard::KEY_DOWN);
    tap(page, Keyboard::KEY_DOWN);
    ASSERT_EQ(page.getPage().getSelected(), 4);
    page.leaveState(game);
    enter();
    // No arrow key is pressed after coming back, so Return can switch drag-to-move off only if
    // choice 4 is still selected.
    tap(page, Keyboard::KEY_RETURN);
    EXPECT_FALSE(page.isDragToMove());
    press(kBack);
    // Comparing the whole list also proves that just one change of state was asked for, and that
    // leaving and entering asked for none.
    EXPECT_EQ(game.changes, std::vector<int>{7});
    EXPECT_TRUE(game.whiteFades);
}

}  // namespace
}  // namespace lumenfell::marbolix
