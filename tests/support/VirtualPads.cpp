/*
 * Attaches virtual joysticks to SDL and keeps their device numbers and open handles until
 * release() gives them up.
 */
#include "support/VirtualPads.h"

#include <gtest/gtest.h>

namespace lumenfell::test {

VirtualPads::VirtualPads() : open_(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {
    if (!open_) {
        ADD_FAILURE() << "SDL joysticks: " << SDL_GetError();
    }
}

VirtualPads::~VirtualPads() {
    release();
    // Quits the subsystem only if the constructor started it, and after the pads are released.
    if (open_) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
}

SDL_Joystick* VirtualPads::attach(SDL_JoystickType type, int axes, int buttons, int hats) {
    const int device = SDL_JoystickAttachVirtual(type, axes, buttons, hats);
    EXPECT_GE(device, 0) << SDL_GetError();
    attached_.push_back(device);
    opened_.push_back(SDL_JoystickOpen(device));
    return opened_.back();
}

void VirtualPads::release() {
    // Handles are closed before their devices are detached.
    for (SDL_Joystick* joystick : opened_) {
        SDL_JoystickClose(joystick);
    }
    for (const int device : attached_) {
        SDL_JoystickDetachVirtual(device);
    }
    // Emptied so that the destructor's release() after an explicit one does nothing.
    opened_.clear();
    attached_.clear();
}

}  // namespace lumenfell::test
