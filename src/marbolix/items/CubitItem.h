#pragma once

#include <memory>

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

// A spinning yellow cubit. Any ball collects it on first contact; collecting the
// last one of a level opens its exits.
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
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    // Collected: the cubit leaves the level; the ball passes.
    bool hit(Ball* ball, float depth) override;
    std::unique_ptr<MapElement> copy(Map& map) const override;

    float getSpin() const { return zrot; }

private:
    Circle bounds;
    float x;
    float y;
    float zrot;
    Map* map;
    Body body{bounds};

public:
    static inline render::ObjModel* model = nullptr;
    static inline sound::Sound* collect = nullptr;
};

}  // namespace lumenfell::marbolix
