#pragma once

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// A switch that flips its doors each time the ball rolls over it.
class ToggleSwitch {
public:
    // Asks for what every ToggleSwitch shares, once at start-up (queued for the loading screen
    // while loading is deferred).
    static void init();

    static inline render::Texture* blueOff = nullptr;
    static inline render::Texture* blueOn = nullptr;
    static inline render::Texture* redOff = nullptr;
    static inline render::Texture* redOn = nullptr;
    static inline render::Texture* particle = nullptr;
    static inline sound::Sound* collect = nullptr;
};

}  // namespace lumenfell::marbolix
