/*
 * Drives an SDL virtual joystick: the constructor attaches and opens the device, the setters write
 * raw values to it, and the destructor undoes these steps in reverse. An instance holds one
 * reference on SDL's joystick subsystem, which a failed constructor gives back itself because no
 * destructor will run.
 */
#include "platform/VirtualPad.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/InputInternal.h"
#include "util/Errors.h"

namespace lumenfell::platform {

namespace {

SDL_Joystick* handle(void* joystick) {
    return static_cast<SDL_Joystick*>(joystick);
}

}  // namespace

VirtualPad::VirtualPad(int axes, int buttons) : axes_(std::max(0, axes)) {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        throw util::DisplayError(std::string("Unable to make a pad: ") + SDL_GetError());
    }
    // A plain joystick, with no game-controller layout laid over its axes.
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, axes_, std::max(0, buttons), 0);
    if (device_ >= 0) {
        joystick_ = SDL_JoystickOpen(device_);
    }
    if (joystick_ == nullptr) {
        // Copied first, because the clean-up calls below may replace SDL's error text.
        const std::string reason = SDL_GetError();
        if (device_ >= 0) {
            SDL_JoystickDetachVirtual(device_);
        }
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        throw util::DisplayError("Unable to make a pad: " + reason);
    }
}

VirtualPad::~VirtualPad() {
    SDL_JoystickClose(handle(joystick_));
    SDL_JoystickDetachVirtual(device_);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void VirtualPad::setAxis(int index, float value) {
    if (index < 0 || index >= axes_) {
        return;
    }
    const float v = std::isnan(value) ? 0.0F : std::clamp(value, -1.0F, 1.0F);
    // The raw range is lopsided, so each sign has its own scale: -1 gives -32768, 0.5 gives 16384
    // and 1 gives 32767.
    const auto raw = static_cast<Sint16>(std::lround(v < 0.0F ? v * 32768.0F : v * 32767.0F));
    SDL_JoystickSetVirtualAxis(handle(joystick_), internal::joystickAxisSource(index, axes_), raw);
}

void VirtualPad::setButton(int index, bool down) {
    SDL_JoystickSetVirtualButton(handle(joystick_), index, down ? 1 : 0);
}

}  // namespace lumenfell::platform
