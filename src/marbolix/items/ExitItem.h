#pragma once

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// An exit that takes the balls out of the level.
class ExitItem {
public:
    // Loads what every ExitItem shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    static inline render::Texture* ring = nullptr;
    static inline render::ObjModel* arrow = nullptr;
    static inline sound::Sound* appear = nullptr;
};

}  // namespace lumenfell::marbolix
