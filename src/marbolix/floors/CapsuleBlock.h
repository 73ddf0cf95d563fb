#pragma once

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::marbolix {

// A rail: a wall with rounded ends.
class CapsuleBlock {
public:
    // Asks for what every CapsuleBlock shares, once at start-up (queued for the loading screen
    // while loading is deferred).
    static void init();

    static inline render::Texture* crate = nullptr;
};

}  // namespace lumenfell::marbolix
