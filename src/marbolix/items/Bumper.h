#pragma once

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// A bar that must be pushed down to raise the energy bridges.
class Bumper {
public:
    // Loads what every Bumper shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    static inline sound::Sound* thud = nullptr;
    static inline render::ObjModel* model = nullptr;
    static inline render::Texture* texture = nullptr;
};

}  // namespace lumenfell::marbolix
