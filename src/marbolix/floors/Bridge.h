#pragma once

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// An energy bridge: a floor that stands only while every bumper is down.
class Bridge {
public:
    // Asks for what every Bridge shares, once at start-up (queued for the loading screen
    // while loading is deferred).
    static void init();

    static inline sound::Sound* noise = nullptr;
    static inline render::Texture* texture = nullptr;
};

}  // namespace lumenfell::marbolix
