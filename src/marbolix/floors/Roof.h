#pragma once

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::marbolix {

// A roof over part of the board.
class Roof {
public:
    // Asks for what every Roof shares, once at start-up (queued for the loading screen
    // while loading is deferred).
    static void init();

    static inline render::Texture* crate = nullptr;
};

}  // namespace lumenfell::marbolix
