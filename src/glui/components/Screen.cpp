#include "glui/components/Screen.h"

#include <GL/gl.h>

#include "platform/Keyboard.h"
#include "platform/Mouse.h"
#include "render/window/LWJGLWindow.h"
#include "util/Numbers.h"

namespace lumenfell::glui {

Screen::Screen(render::LWJGLWindow& window, Font& font)
    : Container(*this, window.getWidth(), window.getHeight()), window(&window), font(&font) {}

void Screen::render(int delta) {
    window->enterOrtho();
    glEnable(GL_SCISSOR_TEST);
    render(0, 0, delta);
    glDisable(GL_SCISSOR_TEST);
    window->leaveOrtho();
}

void Screen::setKeyFocus(Component* component) {
    if (focused != nullptr) {
        focused->setHasKeyFocus(false);
    }
    focused = component;
    if (focused != nullptr) {
        focused->setHasKeyFocus(true);
    }
}

void Screen::clearKeyFocus() {
    setKeyFocus(nullptr);
}

Component* Screen::getKeyFocus() const {
    return focused;
}

Font& Screen::getDefaultFont() const {
    return *font;
}

void Screen::updateImpl(int delta) {
    // The mouse comes with y up from the window's bottom edge.
    const long long mouseY = platform::Mouse::getY();
    considerMouseEvents(platform::Mouse::getX(), util::clampToInt(height - mouseY));
    // Every queued key event is taken; without a visible focused component it is lost.
    // The focus is looked up per event, since a key may move it.
    while (platform::Keyboard::next()) {
        if (focused == nullptr || !focused->isVisible()) {
            continue;
        }
        const char16_t character = platform::Keyboard::getEventCharacter();
        const int key = platform::Keyboard::getEventKey();
        if (platform::Keyboard::getEventKeyState()) {
            focused->keyPressed(character, key);
        } else {
            focused->keyReleased(character, key);
        }
    }
    Container::updateImpl(delta);
}

}  // namespace lumenfell::glui
