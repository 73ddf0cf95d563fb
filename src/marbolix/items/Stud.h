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

// A metal dome of any radius ("stud,<radius>", 0.4 without one). The level makes
// no contact sound for it.
class Stud final : public MapElement {
public:
    static constexpr float kDefaultRadius = 0.4F;

    // Loads what every Stud shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    // Throws std::invalid_argument when the radius does not read as a finite number.
    Stud(Map& map, float x, float y, std::optional<std::string> id);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override {}
    void destroy() override {}
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& /*emitter*/, int /*delta*/, float /*rx*/, float /*ry*/) override {}
    bool hit(Ball* /*ball*/, float /*depth*/) override { return false; }
    std::unique_ptr<MapElement> copy(Map& map) const override;

    float getRadius() const { return rad; }

private:
    Circle bounds;
    float x;
    float y;
    Body body{bounds};
    std::optional<std::string> id;
    float rad = kDefaultRadius;

public:
    static inline render::Texture* texture = nullptr;
    static inline render::ObjModel* model = nullptr;
};

}  // namespace lumenfell::marbolix
