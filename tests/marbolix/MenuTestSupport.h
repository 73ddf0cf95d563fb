#pragma once

#include "platform/Input.h"
#include "render/window/LWJGLWindow.h"
#include "render/window/WindowListener.h"

namespace lumenfell::test {

// A listener for windows that only give the menus their size; no display is made.
class IdleListener : public render::WindowListener {
public:
    void init() override {}
    void render(int) override {}
    void update(int) override {}
    void destroy() override {}
    void reinit() override {}
    bool closeRequested() override { return false; }
};

// A window of that size that is never shown.
class SizedWindow {
public:
    SizedWindow(int width, int height) : window_("test", listener_, width, height, false) {}
    render::LWJGLWindow& get() { return window_; }

private:
    IdleListener listener_;
    render::LWJGLWindow window_;
};

// The mouse at window pixel (x, y), y up from the bottom edge, from the next read on.
inline void moveMouse(int x, int y) {
    platform::Input::moveMouse(x, y);
    platform::Input::poll();
}

}  // namespace lumenfell::test
