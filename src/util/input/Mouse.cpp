/*
 * Chooses the mouse behind Mouse::get(); each init destroys the previous one, ending pointers to
 * it.
 */
#include "util/input/Mouse.h"

#include "util/input/AWTMouse.h"
#include "util/input/LWJGLMouse.h"

namespace lumenfell::util {

void Mouse::init() {
    impl = std::make_unique<LWJGLMouse>();
}

void Mouse::init(platform::Component& component) {
    impl = std::make_unique<AWTMouse>(component);
}

}  // namespace lumenfell::util
