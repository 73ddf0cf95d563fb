#pragma once

namespace lumenfell::render {
class ObjModel;
}

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// A cubit: collecting every one opens the exits.
class CubitItem {
public:
    // Loads what every CubitItem shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    static inline render::ObjModel* model = nullptr;
    static inline sound::Sound* collect = nullptr;
};

}  // namespace lumenfell::marbolix
