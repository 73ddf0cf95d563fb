#pragma once

#include <cstdint>

namespace lumenfell::platform {

// One poll of the window and input layer: window messages, keyboard, mouse and pads.
// Display::update polls after presenting a frame, so every read between two frames sees
// the same state. Scripted input (tests, headless runs) is applied at the next poll, after
// whatever the window system delivered, as if the user had done it.
class Input {
public:
    Input() = delete;

    static void poll();

    // Scripted input. Keys are game key codes (Keyboard::KEY_...); mouse positions are
    // window pixels with y counted up from the bottom edge; buttons 0 left, 1 right,
    // 2 middle.
    static void pressKey(int key, char16_t character = 0);
    static void releaseKey(int key);
    static void typeText(char16_t character);
    static void moveMouse(int x, int y);
    static void pressMouseButton(int button);
    static void releaseMouseButton(int button);
    static void scrollWheel(int notches);
    static void requestClose();
    // The window loses the keyboard focus (as when the user clicks another window) or
    // has it back. Display::isActive follows even on the offscreen driver, which has
    // no focus of its own; regaining hands the answer back to the window system.
    static void changeFocus(bool focused);

    // Every key and button up, no movement, no queued events, nothing scripted pending,
    // the focus the window system's again.
    static void reset();
};

}  // namespace lumenfell::platform
