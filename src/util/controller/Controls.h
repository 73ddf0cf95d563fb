#pragma once

#include <array>
#include <memory>

#include "platform/Controller.h"
#include "platform/Keyboard.h"

namespace lumenfell::util {

// A polled summary of mouse, keyboard and one pad: two three-way axes and three action
// buttons. create() before reading; update() once a frame.
class Controls {
public:
    Controls() = delete;

    // Takes the first pad with at least 3 buttons, else a dummy pad.
    static void create();
    static void update();
    // -1, 0 or 1: left/right (cursor keys, stick or hat); both ways at once give 0.
    static int getXAxisState();
    // -1 up, 1 down.
    static int getYAxisState();
    static bool isButton1Pressed();
    static bool isButton2Pressed();
    static bool isButton3Pressed();
    // Whether the key is down, then forgets it until its next press.
    static bool clearKey(int key);
    static char16_t getLastChar() { return lastchar; }

    static int getMouseX() { return mx; }
    static int getMouseY() { return my; }
    static bool isMouseButtonDown(int button);
    static int getWheel() { return wheel; }
    static platform::Controller* getGamepad() { return gamepad; }

    // Back to nothing polled and no pad (tests).
    static void reset();

private:
    static bool keyDown(int key);

    static inline int mx = 0;
    static inline int my = 0;
    static inline bool m1 = false;
    static inline bool m2 = false;
    static inline bool m3 = false;
    static inline std::array<bool, platform::Keyboard::KEYBOARD_SIZE> keys{};
    static inline char16_t lastchar = 0;
    static inline int wheel = 0;
    static inline platform::Controller* gamepad = nullptr;
    static inline std::unique_ptr<platform::Controller> dummy;
};

}  // namespace lumenfell::util
