/*
 * Lets the player set drag-to-move, auto-centre, mouse sensitivity and the game pad. enterState
 * loads the settings into members; update then looks for stick movement, moves the sensitivity
 * while a button is held and hands presses to selectOption. Switching the pad on starts a search
 * for two axes that probeAxes carries on over later updates, its progress held in configureX,
 * configureY and configDone. leaveState settles the result: it turns the pad off if the search is
 * unfinished, tells MarbolixController whether to use it and stores the sensitivity.
 */
#include "marbolix/screens/ControlSettingsState.h"

#include <algorithm>

#include "marbolix/Configuration.h"
#include "marbolix/MarbolixController.h"
#include "marbolix/screens/SettingsState.h"
#include "platform/Mouse.h"

namespace lumenfell::marbolix {

namespace {

enum Choice { kBack = SettingsPage::kBack, kMinus, kPlus, kDrag, kAuto, kGamepad };

// Sensitivity gained or lost a millisecond while the mouse button is held on plus or minus:
// the whole range in five seconds.
constexpr float kSensePerMillisecond = 0.0002F;

// Any value but 0 counts as on. Each caller gives its own default for a setting never stored: the
// pad starts off, the other two options on.
bool isOn(const char* name, float def) {
    return Configuration::getGlobalValue(name, def) != 0.0F;
}

void store(const char* name, bool on) {
    Configuration::setGlobalValue(name, on ? 1.0F : 0.0F);
}

}  // namespace

ControlSettingsState::ControlSettingsState(render::LWJGLWindow& window)
    : page(window, "controls") {}

void ControlSettingsState::init(state::StateBasedGame&) {
    page.loadPictures();
    sense = ScreenForm::loadPicture("res/msense.tga");
    drag = ScreenForm::loadPicture("res/dragtomove.tga");
    autoLabel = ScreenForm::loadPicture("res/autocenter.tga");
    gamepad = ScreenForm::loadPicture("res/gamepad.tga");
    page.addBack();
    // Minus and plus get areas like the other choices, but update reads them as held buttons, so
    // selectOption has no case for them.
    page.addChoice(kMinus, "res/minus.tga", {75, 175, 64, 32}, {75, 165, 50, 50});
    page.addChoice(kPlus, "res/plus.tga", {470, 158, 64, 64}, {470, 155, 50, 50});
    page.addCheckBox(kDrag, 230, 230);
    page.addCheckBox(kAuto, 290, 290);
    page.addCheckBox(kGamepad, 350, 350);
    page.setGroupOrder({kMinus, kPlus, kDrag, kAuto, kGamepad, kBack});
}

void ControlSettingsState::reinit(state::StateBasedGame&) {}

void ControlSettingsState::render(state::StateBasedGame&, int) {
    page.beginDrawing();
    page.drawTitle(SettingsPage::kHubTitleX);
    ScreenForm::drawPicture(sense, {50, 65, 512, 128});
    ScreenForm::drawPicture(drag, {140, 230, 256, 64});
    ScreenForm::drawPicture(autoLabel, {140, 290, 256, 64});
    ScreenForm::drawPicture(gamepad, {190, 350, 256, 128});
    page.drawCheckBox(page.getChoice(kAuto), autoCentre);
    page.drawCheckBox(page.getChoice(kDrag), dragToMove);
    // The stored option can be on while no pad works. The box is then drawn empty, though
    // controller keeps its value.
    page.drawCheckBox(page.getChoice(kGamepad), controller && MarbolixController::isWorking());
    ScreenForm::drawChoice(page.getChoice(kMinus));
    ScreenForm::drawChoice(page.getChoice(kPlus));
    ScreenForm::drawChoice(page.getChoice(kBack));
    page.drawValueBar(150, value);
    if (!MarbolixController::isWorking()) {
        page.drawLine(450, "No Controllers Found");
    } else {
        // The flags stay set as the search moves on, so the lines add up: the first prompt at 450,
        // the second joins it at 470 and the completion line at 490.
        if (configureX) {
            page.drawLine(450, "Move control stick left");
        }
        if (configureY) {
            page.drawLine(470, "Move control stick up");
        }
        if (configDone) {
            page.drawLine(490, "Configuration Complete");
        }
    }
    page.endDrawing();
}

// configureX alone means the first axis is wanted, configureX with configureY the second, and
// configDone ends the search. A result of -1 means no axis has moved yet, and the same question is
// asked again next update. If axis 0 answers first, it is stored as "xaxis" and handed to the
// second check as the one already taken.
void ControlSettingsState::probeAxes() {
    // The second axis first: it is looked for from the update after the first was found.
    if (configureY && !configDone) {
        const int axis = MarbolixController::checkForAxisActivity(xaxis);
        if (axis != -1) {
            MarbolixController::setYAxisIndex(axis);
            Configuration::setGlobalValue("yaxis", static_cast<float>(axis));
            configDone = true;
        }
    }
    if (configureX && !configDone && !configureY) {
        const int axis = MarbolixController::checkForAxisActivity(-1);
        if (axis != -1) {
            xaxis = axis;
            MarbolixController::setXAxisIndex(axis);
            Configuration::setGlobalValue("xaxis", static_cast<float>(axis));
            configureY = true;
        }
    }
}

void ControlSettingsState::update(state::StateBasedGame& game, int delta) {
    // Runs before the presses are handled, so a search started by a press in this update makes its
    // first check in the next.
    probeAxes();
    // Auto-centre is open to choice only while drag-to-move is on, and the pad box only while a
    // pad works. Closing a choice does not change its stored value.
    page.considerChoices(delta, [this](const MenuChoice& choice) {
        switch (choice.getCode()) {
            case kAuto:
                return dragToMove;
            case kGamepad:
                return MarbolixController::isWorking();
            default:
                return true;
        }
    });
    // Scaled by the time passed, so the speed does not hang on the update rate: 20 ms give 0.004,
    // and going from 0.5 to either end takes two and a half seconds.
    const float change = kSensePerMillisecond * static_cast<float>(delta);
    // Asks whether the button is down now instead of counting presses, so the value keeps moving
    // for as long as the pointer stays on the area. The limits hold it from passing 0 or 1.
    if (page.getChoice(kMinus).isHovered() && platform::Mouse::isButtonDown(0)) {
        value = std::max(0.0F, value - change);
    }
    if (page.getChoice(kPlus).isHovered() && platform::Mouse::isButtonDown(0)) {
        value = std::min(1.0F, value + change);
    }
    page.updateGroup();
    const int presses = page.takeChoosingPresses(ChoosingButtons::Any);
    for (int i = 0; i < presses; ++i) {
        selectOption(game);
    }
}

void ControlSettingsState::selectOption(state::StateBasedGame& game) {
    switch (page.getSelected()) {
        case kBack:
            ScreenForm::playSelect();
            ScreenForm::changeScreen(game, SettingsState::ID);
            break;
        case kDrag:
            ScreenForm::playSelect();
            dragToMove = !dragToMove;
            store("dragmove", dragToMove);
            break;
        case kAuto:
            ScreenForm::playSelect();
            autoCentre = !autoCentre;
            store("centre", autoCentre);
            break;
        case kGamepad:
            // Asked again at the moment of the press; without a working pad the press is ignored,
            // with no sound and nothing stored.
            if (!MarbolixController::isWorking()) {
                break;
            }
            ScreenForm::playSelect();
            controller = !controller;
            store("gamepad", controller);
            // Switching on starts the search from the first axis, even if both were found before.
            // Switching off clears configureX and so stops a search under way.
            configureX = controller;
            configureY = false;
            configDone = false;
            break;
        default:
            break;
    }
}

void ControlSettingsState::enterState(state::StateBasedGame&) {
    // The selection the keys or pad left on the last visit stays.
    page.enterKeepingSelection();
    dragToMove = isOn("dragmove", 1.0F);
    value = Configuration::getGlobalValue("sense", 0.5F);
    autoCentre = isOn("centre", 1.0F);
    controller = isOn("gamepad", 0.0F);
    // Entering with the pad already on starts no search, so leaving again does not count as
    // unfinished. xaxis needs no reset: it is read only once configureY is set, which happens
    // right after a new axis is put in it.
    configureX = false;
    configureY = false;
    configDone = false;
}

void ControlSettingsState::leaveState(state::StateBasedGame&) {
    // True as well when the first axis was found but not the second. This has to be settled before
    // setEnabled below, which goes by the corrected controller value.
    const bool asking = configureX && !configDone;
    if (asking) {
        // Half an axis wizard leaves the axes unfit to steer with: the pad goes off, and
        // the stored option says so, so that the next start agrees.
        controller = false;
        store("gamepad", false);
    }
    // A pad that was in use and left alone on this visit stays in use, as "gamepad" says.
    MarbolixController::setEnabled(controller && MarbolixController::isWorking());
    // The sensitivity is written once here, not on each update of a held button; until now the
    // change was only in value.
    Configuration::setGlobalValue("sense", value);
}

}  // namespace lumenfell::marbolix
