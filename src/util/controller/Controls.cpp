/*
 * Gathers mouse, keyboard and pad input into static state that callers read between updates.
 * create() chooses the pad, update() copies the mouse readings and drains the keyboard queue into
 * keys, and the axis and button queries combine those flags with the pad. Pad values are not
 * copied: they are read from gamepad at the moment of the query. The state has no locking, so the
 * calls belong on one thread.
 */
#include "util/controller/Controls.h"

#include <exception>
#include <string>

#include "platform/Mouse.h"
#include "util/Log.h"
#include "util/controller/ControllerAdapter.h"

namespace lumenfell::util {

namespace {

using platform::Keyboard;

// Reads before create() find a pad that never counts rather than no pad at all.
const platform::Controller& pad(const platform::Controller* gamepad) {
    static const ControllerAdapter none;
    return gamepad != nullptr ? *gamepad : none;
}

}  // namespace

void Controls::create() {
    Log::log("creating input stuff");
    gamepad = nullptr;
    try {
        platform::Controllers::create();
        const int count = platform::Controllers::getControllerCount();
        Log::log(std::to_string(count) + " Controllers Found");
        for (int i = 0; i < count && gamepad == nullptr; ++i) {
            platform::Controller* pad = platform::Controllers::getController(i);
            // The button queries below read pad buttons 0 to 2, hence at least three.
            if (pad != nullptr && pad->getButtonCount() >= 3) {
                gamepad = pad;
            }
        }
    } catch (const std::exception&) {
        Log::log("Unable to create Controllers - using dummy adapter");
    }
    // Still null if no pad was found, none had enough buttons, or an exception came first. dummy
    // owns the adapter and gamepad only points at it.
    if (gamepad == nullptr) {
        dummy = std::make_unique<ControllerAdapter>();
        gamepad = dummy.get();
    }
}

void Controls::update() {
    mx = platform::Mouse::getX();
    my = platform::Mouse::getY();
    m1 = platform::Mouse::isButtonDown(0);
    m2 = platform::Mouse::isButtonDown(1);
    m3 = platform::Mouse::isButtonDown(2);
    wheel = platform::Mouse::getDWheel();

    lastchar = 0;
    while (Keyboard::next()) {
        const int key = Keyboard::getEventKey();
        if (key <= Keyboard::KEY_NONE || key >= Keyboard::KEYBOARD_SIZE) {
            continue;
        }
        const bool pressed = Keyboard::getEventKeyState();
        bool& flag = keys[static_cast<std::size_t>(key)];
        // Only a change from up to down sets lastchar, so repeats of a held key do not. A key
        // pressed and released within one update ends as up, yet its character can still be read
        // until the next update.
        if (!flag && pressed) {
            lastchar = Keyboard::getEventCharacter();
        }
        flag = pressed;
    }
    // The pad layer keeps no queue of pad events, only the state of the last poll, so
    // there is nothing pending to discard.
}

bool Controls::keyDown(int key) {
    return key > Keyboard::KEY_NONE && key < Keyboard::KEYBOARD_SIZE &&
           keys[static_cast<std::size_t>(key)];
}

// Both directions are worked out separately and then subtracted: the right key with the stick at
// -0.8 gives 1 - 1 = 0. The thresholds are strict, so a stick at exactly 0.5 counts as centred.
int Controls::getXAxisState() {
    const bool right = keyDown(Keyboard::KEY_RIGHT) || pad(gamepad).getXAxisValue() > 0.5F ||
                       pad(gamepad).getPovX() > 0.5F;
    const bool left = keyDown(Keyboard::KEY_LEFT) || pad(gamepad).getXAxisValue() < -0.5F ||
                      pad(gamepad).getPovX() < -0.5F;
    return (right ? 1 : 0) - (left ? 1 : 0);
}

int Controls::getYAxisState() {
    const bool down = keyDown(Keyboard::KEY_DOWN) || pad(gamepad).getYAxisValue() > 0.5F ||
                      pad(gamepad).getPovY() > 0.5F;
    const bool up = keyDown(Keyboard::KEY_UP) || pad(gamepad).getYAxisValue() < -0.5F ||
                    pad(gamepad).getPovY() < -0.5F;
    return (down ? 1 : 0) - (up ? 1 : 0);
}

bool Controls::isButton1Pressed() {
    return keyDown(Keyboard::KEY_LCONTROL) || keyDown(Keyboard::KEY_Z) ||
           keyDown(Keyboard::KEY_A) || pad(gamepad).isButtonPressed(0);
}

bool Controls::isButton2Pressed() {
    return keyDown(Keyboard::KEY_LMENU) || keyDown(Keyboard::KEY_X) || keyDown(Keyboard::KEY_S) ||
           pad(gamepad).isButtonPressed(1);
}

bool Controls::isButton3Pressed() {
    return keyDown(Keyboard::KEY_SPACE) || keyDown(Keyboard::KEY_C) || keyDown(Keyboard::KEY_D) ||
           pad(gamepad).isButtonPressed(2);
}

bool Controls::clearKey(int key) {
    const bool down = keyDown(key);
    // keyDown() has already checked the range, so the write below stays inside keys.
    if (down) {
        keys[static_cast<std::size_t>(key)] = false;
    }
    return down;
}

bool Controls::isMouseButtonDown(int button) {
    switch (button) {
        case 0:
            return m1;
        case 1:
            return m2;
        case 2:
            return m3;
        default:
            return false;
    }
}

void Controls::reset() {
    mx = 0;
    my = 0;
    m1 = false;
    m2 = false;
    m3 = false;
    keys.fill(false);
    lastchar = 0;
    wheel = 0;
    // gamepad may point at the dummy, so it is cleared before the dummy is destroyed; later reads
    // get the fallback in pad().
    gamepad = nullptr;
    dummy.reset();
}

}  // namespace lumenfell::util
