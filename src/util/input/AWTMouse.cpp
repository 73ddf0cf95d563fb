/*
 * Turns a component's mouse events into values that can be read at any time. The object registers
 * itself on construction and removes itself on destruction, so the component must outlive it.
 */
#include "util/input/AWTMouse.h"

namespace lumenfell::util {

AWTMouse::AWTMouse(platform::Component& component) : component_(component) {
    component_.addMouseListener(*this);
    component_.addMouseMotionListener(*this);
}

AWTMouse::~AWTMouse() {
    component_.removeMouseListener(*this);
    component_.removeMouseMotionListener(*this);
}

bool AWTMouse::isButtonDown(int button) {
    return button >= 0 && button < static_cast<int>(buttons_.size()) &&
           buttons_[static_cast<std::size_t>(button)].load();
}

void AWTMouse::mousePressed(platform::ComponentMouseEvent& event) {
    setButton(event.button, true);
}

void AWTMouse::mouseReleased(platform::ComponentMouseEvent& event) {
    setButton(event.button, false);
}

void AWTMouse::moved(platform::ComponentMouseEvent& event) {
    event.consume();
    // Component y is flipped to count from the bottom: at height 600, an event at y 10 becomes
    // 590.
    const int y = component_.getHeight() - event.y;
    // The first event has no earlier position to compare with; without this test it would report a
    // jump from 0,0.
    if (!first_.load()) {
        dx_.store(event.x - x_.load());
        dy_.store(y - y_.load());
    }
    x_.store(event.x);
    y_.store(y);
    first_.store(false);
}

// Buttons the component numbers beyond 1 to 3 have no flag and are ignored.
void AWTMouse::setButton(int componentButton, bool down) {
    const int index = componentButton - 1;
    if (index >= 0 && index < static_cast<int>(buttons_.size())) {
        buttons_[static_cast<std::size_t>(index)].store(down);
    }
}

}  // namespace lumenfell::util
