/*
 * Shows the settings hub, which leads to the display, audio and control pages or back to the main
 * menu. init builds the choices on a SettingsPage; update then settles the selection, steps the
 * key group and turns each press into a screen change through selectOption.
 */
#include "marbolix/screens/SettingsState.h"

#include "marbolix/screens/AudioSettingsState.h"
#include "marbolix/screens/ControlSettingsState.h"
#include "marbolix/screens/MenuState.h"
#include "marbolix/screens/VideoSettingsState.h"

namespace lumenfell::marbolix {

namespace {

// Counting on from kBack gives 2, 3 and 4, which keeps every code clear of kNoChoice.
enum Choice { kBack = SettingsPage::kBack, kDisplay, kAudio, kControls };

}  // namespace

SettingsState::SettingsState(render::LWJGLWindow& window) : page(window, "settings") {}

void SettingsState::init(state::StateBasedGame&) {
    page.loadPictures();
    page.addBack();
    page.addChoice(kDisplay, "res/displaysetup.tga", {174, 150, 256, 128}, {180, 140, 240, 50});
    page.addChoice(kAudio, "res/audiosetup.tga", {174, 215, 256, 128}, {180, 235, 240, 50});
    page.addChoice(kControls, "res/controlssetup.tga", {174, 300, 256, 128}, {180, 320, 240, 50});
    // Back was added first but comes last in the key order.
    page.setGroupOrder({kDisplay, kAudio, kControls, kBack});
}

void SettingsState::reinit(state::StateBasedGame&) {}

void SettingsState::render(state::StateBasedGame&, int) {
    page.beginDrawing();
    page.drawTitle(SettingsPage::kHubTitleX);
    for (const MenuChoice& choice : page.getChoices()) {
        ScreenForm::drawChoice(choice);
    }
    page.endDrawing();
}

void SettingsState::update(state::StateBasedGame& game, int delta) {
    page.considerChoices(delta);
    // The choices have already been asked, so a key step made here shows in the selection at the
    // next update.
    page.updateGroup();
    // Any mouse button chooses here, unlike the main menu, which takes the left one only.
    const int presses = page.takeChoosingPresses(ChoosingButtons::Any);
    for (int i = 0; i < presses; ++i) {
        selectOption(game);
    }
}

void SettingsState::selectOption(state::StateBasedGame& game) {
    int target = 0;
    switch (page.getSelected()) {
        case kBack:
            target = MenuState::ID;
            break;
        case kDisplay:
            target = VideoSettingsState::ID;
            break;
        case kAudio:
            target = AudioSettingsState::ID;
            break;
        case kControls:
            target = ControlSettingsState::ID;
            break;
        default:
            // A press with nothing selected leaves before the sound and the screen change.
            return;
    }
    ScreenForm::playSelect();
    ScreenForm::changeScreen(game, target);
}

void SettingsState::enterState(state::StateBasedGame&) {
    page.enter();
}

void SettingsState::leaveState(state::StateBasedGame&) {}

}  // namespace lumenfell::marbolix
