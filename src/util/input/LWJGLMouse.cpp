/*
 * Forwards each reading unchanged to the static platform::Mouse, so objects of this class hold no
 * state and share one source of movement.
 */
#include "util/input/LWJGLMouse.h"

#include "platform/Mouse.h"

namespace lumenfell::util {

int LWJGLMouse::getDX() {
    return platform::Mouse::getDX();
}

int LWJGLMouse::getDY() {
    return platform::Mouse::getDY();
}

int LWJGLMouse::getX() {
    return platform::Mouse::getX();
}

int LWJGLMouse::getY() {
    return platform::Mouse::getY();
}

bool LWJGLMouse::isButtonDown(int button) {
    return platform::Mouse::isButtonDown(button);
}

}  // namespace lumenfell::util
