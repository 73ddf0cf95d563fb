#pragma once

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::marbolix {

// A metal stud the ball knocks against.
class Stud {
public:
    // Loads what every Stud shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    static inline render::Texture* texture = nullptr;
    static inline render::ObjModel* model = nullptr;
};

}  // namespace lumenfell::marbolix
