#pragma once

#include "render/window/IdleWindowListener.h"
#include "render/window/LWJGLWindow.h"

namespace lumenfell::test {

// A window of that size that is never shown: enough for drawing that only asks the
// window its size (the screen space, the menus' mouse test).
class SizedWindow {
public:
    SizedWindow(int width, int height) : window_("test", listener_, width, height, false) {}
    render::LWJGLWindow& get() { return window_; }

private:
    render::IdleWindowListener listener_;
    render::LWJGLWindow window_;
};

}  // namespace lumenfell::test
