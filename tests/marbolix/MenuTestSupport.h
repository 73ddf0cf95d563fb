#pragma once

#include "platform/Input.h"
#include "render/window/LWJGLWindow.h"
#include "render/window/WindowListener.h"
#include "support/IdleListener.h"

namespace lumenfell::test {

// A window of that size that is never shown.
class SizedWindow {
public:
    SizedWindow(int width, int height) : window_("test", listener_, width, height, false) {}
    render::LWJGLWindow& get() { return window_; }

private:
    test::IdleListener listener_;
    render::LWJGLWindow window_;
};

// The mouse at window pixel (x, y), y up from the bottom edge, from the next read on.
inline void moveMouse(int x, int y) {
    platform::Input::moveMouse(x, y);
    platform::Input::poll();
}

}  // namespace lumenfell::test
