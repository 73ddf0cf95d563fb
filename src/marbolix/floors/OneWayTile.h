#pragma once

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::marbolix {

// A tile the ball may cross one way only.
class OneWayTile {
public:
    // Asks for what every OneWayTile shares, once at start-up (queued for the loading screen
    // while loading is deferred).
    static void init();

    static inline render::Texture* texture = nullptr;
};

}  // namespace lumenfell::marbolix
