#pragma once

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::marbolix {

// A round post.
class Cylinder {
public:
    // Asks for what every Cylinder shares, once at start-up (queued for the loading screen
    // while loading is deferred).
    static void init();

    static inline render::Texture* texture = nullptr;
};

}  // namespace lumenfell::marbolix
