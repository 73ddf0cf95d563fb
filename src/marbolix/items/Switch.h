#pragma once

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// A floor button that sinks or raises the doors of its colour.
class Switch {
public:
    // Loads what every Switch shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    static inline sound::Sound* click = nullptr;
    static inline render::ObjModel* model = nullptr;
    static inline render::Texture* blueTexture = nullptr;
    static inline render::Texture* blueTextureOn = nullptr;
    static inline render::Texture* redTexture = nullptr;
    static inline render::Texture* redTextureOn = nullptr;
    static inline render::Texture* particle = nullptr;
};

}  // namespace lumenfell::marbolix
