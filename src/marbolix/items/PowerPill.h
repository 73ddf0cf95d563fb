#pragma once

namespace lumenfell::render {
class ObjModel;
}

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// A power pill: for a while the ball destroys the creature.
class PowerPill {
public:
    // Loads what every PowerPill shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    static inline sound::Sound* collect = nullptr;
    static inline render::ObjModel* model = nullptr;
};

}  // namespace lumenfell::marbolix
