#pragma once

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// A block that slides until it meets something.
class MovingBlock {
public:
    // Asks for what every MovingBlock shares, once at start-up (queued for the loading screen
    // while loading is deferred).
    static void init();

    static inline sound::Sound* thud = nullptr;
    static inline render::Texture* texture = nullptr;
};

}  // namespace lumenfell::marbolix
