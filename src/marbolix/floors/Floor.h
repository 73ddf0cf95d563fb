#pragma once

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// A floor of the board.
class Floor {
public:
    // Asks for what every Floor shares, once at start-up (queued for the loading screen
    // while loading is deferred).
    static void init();

    static inline sound::Sound* snap = nullptr;
    static inline sound::Sound* click = nullptr;
};

}  // namespace lumenfell::marbolix
