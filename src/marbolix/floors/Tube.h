#pragma once

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// A tube the ball rolls through.
class Tube {
public:
    // Asks for what every Tube shares, once at start-up (queued for the loading screen
    // while loading is deferred).
    static void init();

    static inline sound::Sound* noise = nullptr;
    static inline render::Texture* texture = nullptr;
};

}  // namespace lumenfell::marbolix
