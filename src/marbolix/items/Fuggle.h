#pragma once

#include <memory>
#include <optional>
#include <string>

#include "marbolix/geom/Circle.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/physics/DynamicBody.h"

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

class Map;

// The creature that wanders the board.
class Fuggle final : public MapElement {
public:
    // Loads what every Fuggle shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    Fuggle(Map& map, float x, float y, std::optional<std::string> id);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override {}
    void destroy() override {}
    void renderImpl(int /*delta*/, bool /*reflected*/) override {}
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& /*emitter*/, int /*delta*/, float /*rx*/, float /*ry*/) override {}
    bool hit(Ball* /*ball*/, float /*depth*/) override { return false; }
    std::unique_ptr<MapElement> copy(Map& map) const override;

    // The creature walked into a ball.
    bool hit(Ball& ball, float depth);
    // The creature walked into anything else: it turns aside.
    void blocked() {}

private:
    float x;
    float y;
    std::optional<std::string> id;
    Circle bounds;
    DynamicBody body{bounds};

public:
    static inline sound::Sound* spark = nullptr;
    static inline sound::Sound* pop = nullptr;
    static inline render::Texture* normal = nullptr;
    static inline render::Texture* electro = nullptr;
    static inline render::ObjModel* model = nullptr;
    static inline render::ObjModel* modelbase = nullptr;
};

}  // namespace lumenfell::marbolix
