#pragma once

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::marbolix {

// A coloured peg.
class Peg {
public:
    // Loads what every Peg shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    static inline render::ObjModel* model = nullptr;
    static inline render::Texture* metal = nullptr;
    static inline render::Texture* redwall = nullptr;
    static inline render::Texture* bluewall = nullptr;
    static inline render::Texture* yellowwall = nullptr;
};

}  // namespace lumenfell::marbolix
