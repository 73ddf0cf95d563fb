#pragma once

#include <memory>
#include <optional>
#include <string>

#include "marbolix/geom/Circle.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/physics/Body.h"

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::marbolix {

class Map;

// A metal stud the ball knocks against.
class Stud final : public MapElement {
public:
    // Loads what every Stud shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    Stud(Map& map, float x, float y, std::optional<std::string> id);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override {}
    void destroy() override {}
    void renderImpl(int /*delta*/, bool /*reflected*/) override {}
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& /*emitter*/, int /*delta*/, float /*rx*/, float /*ry*/) override {}
    bool hit(Ball* /*ball*/, float /*depth*/) override { return false; }
    std::unique_ptr<MapElement> copy(Map& map) const override;

private:
    float x;
    float y;
    std::optional<std::string> id;
    Circle bounds;
    Body body{bounds};

public:
    static inline render::Texture* texture = nullptr;
    static inline render::ObjModel* model = nullptr;
};

}  // namespace lumenfell::marbolix
