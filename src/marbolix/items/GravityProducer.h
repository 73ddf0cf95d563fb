#pragma once

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::marbolix {

// A gravity well that pulls the ball in.
class GravityProducer {
public:
    // Loads what every GravityProducer shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    static inline render::ObjModel* model3 = nullptr;
    static inline render::ObjModel* model1 = nullptr;
    static inline render::ObjModel* model2 = nullptr;
    static inline render::Texture* texture = nullptr;
};

}  // namespace lumenfell::marbolix
