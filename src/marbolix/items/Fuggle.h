#pragma once

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// The creature that wanders the board.
class Fuggle {
public:
    // Loads what every Fuggle shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    static inline sound::Sound* spark = nullptr;
    static inline sound::Sound* pop = nullptr;
    static inline render::Texture* normal = nullptr;
    static inline render::Texture* electro = nullptr;
    static inline render::ObjModel* model = nullptr;
    static inline render::ObjModel* modelbase = nullptr;
};

}  // namespace lumenfell::marbolix
