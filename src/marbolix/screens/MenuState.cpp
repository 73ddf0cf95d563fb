#include "marbolix/screens/MenuState.h"

#include "marbolix/Marbolix.h"
#include "platform/Mouse.h"
#include "render/window/LWJGLWindow.h"

namespace lumenfell::marbolix {

namespace {

// Where the menu's Quit choice stands in the screen space.
constexpr float kQuitX = 220.0F;
constexpr float kQuitY = 508.0F;
constexpr float kQuitWidth = 160.0F;
constexpr float kQuitHeight = 65.0F;

}  // namespace

void MenuState::init(state::StateBasedGame& game) {
    PlaceholderScreen::init(game);
    quit = std::make_unique<MouseOverArea>(window, kQuitX, kQuitY, kQuitWidth, kQuitHeight);
}

void MenuState::render(state::StateBasedGame& game, int delta) {
    PlaceholderScreen::render(game, delta);
    window.enterOrtho(600, 600);
    drawCentred(548, "Quit");
    window.leaveOrtho();
}

void MenuState::update(state::StateBasedGame&, int delta) {
    const bool overQuit = quit->considerMouse(delta);
    while (platform::Mouse::next()) {
        if (overQuit && platform::Mouse::getEventButton() == 0 &&
            platform::Mouse::getEventButtonState()) {
            Marbolix::exit();
            return;
        }
    }
}

}  // namespace lumenfell::marbolix
