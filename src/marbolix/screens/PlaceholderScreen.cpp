/*
 * Shows the screen's name on a 600 by 600 plane and frees the mouse on entry; the other state
 * hooks do nothing.
 */
#include "marbolix/screens/PlaceholderScreen.h"

#include "marbolix/SharedUI.h"
#include "platform/Mouse.h"
#include "render/util/Color.h"
#include "render/window/LWJGLWindow.h"

namespace lumenfell::marbolix {

void PlaceholderScreen::init(state::StateBasedGame&) {}

void PlaceholderScreen::reinit(state::StateBasedGame&) {}

void PlaceholderScreen::drawCentred(int y, const std::string& text) {
    // Until the shared font is set, no text is drawn.
    if (SharedUI::font != nullptr) {
        // A text 80 wide starts at 300 - 80 / 2 = 260, which puts its middle on x 300.
        SharedUI::font->drawString(300 - SharedUI::font->getWidth(text) / 2, y, text,
                                   render::Color::black);
    }
}

void PlaceholderScreen::render(state::StateBasedGame&, int) {
    window.enterOrtho(600, 600);
    drawCentred(300, name);
    window.leaveOrtho();
}

void PlaceholderScreen::update(state::StateBasedGame&, int) {}

void PlaceholderScreen::enterState(state::StateBasedGame&) {
    platform::Mouse::setGrabbed(false);
}

void PlaceholderScreen::leaveState(state::StateBasedGame&) {}

}  // namespace lumenfell::marbolix
