/*
 * Turns the state of a game pad, or of the cursor keys, into axis values and one-shot presses. All
 * state is static: init picks the pad and the mode, and the keyboard flag then decides which
 * device the axis and press reads ask. Direction presses in pad mode go through readAxis, so
 * asking for a press can also widen the range that later readings are scaled by. The latches move
 * on only when their method is called, so a screen has to ask every frame.
 */
#include "marbolix/MarbolixController.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "marbolix/Configuration.h"
#include "platform/Controller.h"
#include "platform/Keyboard.h"
#include "util/Log.h"

namespace lumenfell::marbolix {

namespace {

using platform::Keyboard;

// A stored axis number as an int, its fraction dropped; a value that is no number or does
// not fit names no axis.
int axisSetting(const char* name, float def) {
    const float value = Configuration::getGlobalValue(name, def);
    // Converting a float outside int's range is undefined, so the range is tested first. The upper
    // bound is 2147483648 because 2147483647 has no exact float. A stored 1.9 gives axis 1.
    if (!std::isfinite(value) || value <= -2147483648.0F || value >= 2147483648.0F) {
        return -1;
    }
    return static_cast<int>(value);
}

}  // namespace

void MarbolixController::init() {
    // Keyboard mode is the fallback: only the last step of the try can turn it off, once a pad and
    // its settings have been read.
    keyboard = true;
    analogue = false;
    enabled = false;
    try {
        platform::Controllers::create();
        const int count = platform::Controllers::getControllerCount();
        if (count == 0) {
            works = false;
            util::Log::log("No controllers connected/detected");
            return;
        }
        works = true;
        controller = nullptr;
        for (int i = 0; i < count && controller == nullptr; ++i) {
            platform::Controller* pad = platform::Controllers::getController(i);
            // Devices that report no axes are passed over, so the pad chosen need not be number 0.
            if (pad != nullptr && pad->getAxisCount() > 0) {
                controller = pad;
            }
        }
        if (controller == nullptr) {
            enabled = false;
            works = false;
            util::Log::log("No valid controllers found");
            return;
        }
        util::Log::log("Controller: " + controller->getName() + " : " +
                       std::to_string(controller->getButtonCount()) + " : " +
                       std::to_string(controller->getAxisCount()));
        enabled = Configuration::getGlobalValue("gamepad", 0.0F) != 0.0F;
        xIndex = axisSetting("xaxis", 1.0F);
        yIndex = axisSetting("yaxis", 0.0F);
        keyboard = !enabled;
    } catch (const std::exception& failure) {
        works = false;
        keyboard = true;
        util::Log::log(failure);
    }
}

void MarbolixController::reset() {
    enabled = false;
    works = false;
    controller = nullptr;
    buttonLatch = false;
    xIndex = 1;
    yIndex = 0;
    analogue = false;
    up = false;
    down = false;
    left = false;
    right = false;
    posX = 0.0F;
    negX = 0.0F;
    posY = 0.0F;
    negY = 0.0F;
    // Neither mode is on after this, so isEnabled is false until init runs or setEnabled(false)
    // turns the keyboard on.
    keyboard = false;
}

void MarbolixController::setEnabled(bool on) {
    enabled = on;
    keyboard = !on;
}

bool MarbolixController::isEnabled() {
    return keyboard || (works && enabled);
}

float MarbolixController::readAxis(int index, float& positive, float& negative, int lowKey,
                                   int highKey) {
    if (keyboard) {
        if (Keyboard::isKeyDown(lowKey)) {
            return -1.0F;
        }
        return Keyboard::isKeyDown(highKey) ? 1.0F : 0.0F;
    }
    if (!works || controller == nullptr) {
        return 0.0F;
    }
    float v = controller->getAxisValue(index);
    // The extremes are widened before the division, so a non-zero reading never divides by zero
    // and the result stays within -1 to 1. With a largest push of 0.8, a reading of 0.4 becomes
    // 0.5; on the other side, -0.2 against -0.8 becomes -0.25.
    if (v < negative) {
        negative = v;
    }
    if (v > positive) {
        positive = v;
    }
    // Each side reads as its share of the largest deflection seen on that side.
    if (v < 0.0F) {
        v = std::fabs(v) / negative;
    }
    if (v > 0.0F) {
        v = v / positive;
    }
    if (v < 0.9F && v > 0.1F) {
        analogue = true;
    }
    return v;
}

float MarbolixController::getXAxis() {
    return readAxis(xIndex, posX, negX, Keyboard::KEY_LEFT, Keyboard::KEY_RIGHT);
}

float MarbolixController::getYAxis() {
    return readAxis(yIndex, posY, negY, Keyboard::KEY_UP, Keyboard::KEY_DOWN);
}

bool MarbolixController::keyPress(bool& latch, int key) {
    const bool wasDown = latch;
    latch = Keyboard::isKeyDown(key);
    return !wasDown && latch;
}

// A lean counts once: for rightPressed, readings of 0.7, 0.8, 0.5 and 0.7 give true, false, false
// and true, because only a reading back within the limit frees the latch.
bool MarbolixController::axisPress(bool& latch, bool passes) {
    if (!latch && passes) {
        latch = true;
        return true;
    }
    if (!passes) {
        latch = false;
    }
    return false;
}

bool MarbolixController::leftPressed() {
    if (keyboard) {
        return keyPress(left, Keyboard::KEY_LEFT);
    }
    const float x = getXAxis();
    return axisPress(left, x < -0.6F);
}

bool MarbolixController::rightPressed() {
    if (keyboard) {
        return keyPress(right, Keyboard::KEY_RIGHT);
    }
    const float x = getXAxis();
    return axisPress(right, x > 0.6F);
}

bool MarbolixController::upPressed() {
    if (keyboard) {
        return keyPress(up, Keyboard::KEY_UP);
    }
    const float y = getYAxis();
    return axisPress(up, y < -0.6F);
}

bool MarbolixController::downPressed() {
    if (keyboard) {
        return keyPress(down, Keyboard::KEY_DOWN);
    }
    const float y = getYAxis();
    return axisPress(down, y > 0.6F);
}

bool MarbolixController::buttonPressed() {
    if (keyboard) {
        const bool held =
            Keyboard::isKeyDown(Keyboard::KEY_RETURN) || Keyboard::isKeyDown(Keyboard::KEY_SPACE);
        // Return and Space share one latch, so pressing one while the other is held is no new
        // press.
        if (!buttonLatch && held) {
            buttonLatch = true;
            return true;
        }
        buttonLatch = held;
        return false;
    }
    if (!works || controller == nullptr) {
        return false;
    }
    const int buttons = controller->getButtonCount();
    // After a press nothing counts until a call finds every button up, so a second button pushed
    // while the first is held is ignored.
    if (buttonLatch) {
        bool anyDown = false;
        for (int i = 0; i < buttons && !anyDown; ++i) {
            anyDown = controller->isButtonPressed(i);
        }
        buttonLatch = anyDown;
        return false;
    }
    for (int i = 0; i < buttons; ++i) {
        if (controller->isButtonPressed(i)) {
            buttonLatch = true;
            return true;
        }
    }
    return false;
}

bool MarbolixController::isAnalgoue() {
    return !keyboard && analogue;
}

int MarbolixController::checkForAxisActivity(int skip) {
    // Forgets the analogue finding on each call, so later axis reads decide it afresh. The values
    // tested below are raw, not scaled by readAxis, and keyboard mode does not stop the search.
    analogue = false;
    if (controller == nullptr) {
        return -1;
    }
    const int axes = controller->getAxisCount();
    for (int i = 0; i < axes; ++i) {
        if (i != skip && std::fabs(controller->getAxisValue(i)) > 0.7F) {
            return i;
        }
    }
    return -1;
}

}  // namespace lumenfell::marbolix
