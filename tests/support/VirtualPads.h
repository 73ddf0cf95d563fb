#pragma once

#include <SDL2/SDL.h>

#include <vector>

namespace lumenfell::test {

// Game pads made with SDL's virtual joysticks. Holds SDL's joystick subsystem open for
// its own life.
class VirtualPads {
public:
    VirtualPads();
    ~VirtualPads();
    VirtualPads(const VirtualPads&) = delete;
    VirtualPads& operator=(const VirtualPads&) = delete;

    // A new pad, opened; its axes, buttons and hats are set with SDL_JoystickSetVirtual*.
    SDL_Joystick* attach(SDL_JoystickType type, int axes, int buttons, int hats = 0);
    // Closes and detaches every pad made so far; the destructor does it too.
    void release();

private:
    bool open_ = false;
    std::vector<int> attached_;
    std::vector<SDL_Joystick*> opened_;
};

}  // namespace lumenfell::test
