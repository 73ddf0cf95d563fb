#pragma once

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// A token that shrinks the ball for a while.
class ShrinkToken {
public:
    // Loads what every ShrinkToken shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    static inline render::ObjModel* model = nullptr;
    static inline sound::Sound* collect = nullptr;
    static inline render::Texture* texture = nullptr;
};

}  // namespace lumenfell::marbolix
