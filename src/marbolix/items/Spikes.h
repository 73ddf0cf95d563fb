#pragma once

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// A block that pushes spikes out and draws them in.
class Spikes {
public:
    // Loads what every Spikes shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    static inline sound::Sound* snap = nullptr;
    static inline render::ObjModel* model = nullptr;
    static inline render::ObjModel* model2 = nullptr;
    static inline render::Texture* texture = nullptr;
};

}  // namespace lumenfell::marbolix
