#pragma once

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::marbolix {

// A pad that opens its doors while the ball waits on it.
class WaitPad {
public:
    // Asks for what every WaitPad shares, once at start-up (queued for the loading screen
    // while loading is deferred).
    static void init();

    static inline render::Texture* texture = nullptr;
};

}  // namespace lumenfell::marbolix
