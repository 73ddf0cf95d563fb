#pragma once

#include <memory>
#include <optional>
#include <string>

#include "marbolix/geom/Circle.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/physics/Body.h"

namespace lumenfell::render {
class ObjModel;
}

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

class Map;

// A cubit: collecting every one opens the exits.
class CubitItem final : public MapElement {
public:
    // Loads what every CubitItem shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    CubitItem(Map& map, float x, float y);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override {}
    void destroy() override {}
    void renderImpl(int /*delta*/, bool /*reflected*/) override {}
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& /*emitter*/, int /*delta*/, float /*rx*/, float /*ry*/) override {}
    // Collected: the cubit leaves the level.
    bool hit(Ball* ball, float depth) override;
    std::unique_ptr<MapElement> copy(Map& map) const override;

private:
    Map* map;
    float x;
    float y;
    Circle bounds;
    Body body{bounds};

public:
    static inline render::ObjModel* model = nullptr;
    static inline sound::Sound* collect = nullptr;
};

}  // namespace lumenfell::marbolix
