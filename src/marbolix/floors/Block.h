#pragma once

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// A wall block or coloured door.
class Block {
public:
    // Asks for what every Block shares, once at start-up (queued for the loading screen
    // while loading is deferred).
    static void init();

    static inline sound::Sound* slide = nullptr;
    static inline render::Texture* crate = nullptr;
    static inline render::Texture* metal = nullptr;
    static inline render::Texture* redwall = nullptr;
    static inline render::Texture* bluewall = nullptr;
    static inline render::Texture* yellowwall = nullptr;
};

}  // namespace lumenfell::marbolix
