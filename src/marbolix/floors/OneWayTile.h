#pragma once

#include <optional>
#include <string>

#include "marbolix/geom/AABox.h"
#include "marbolix/level/MapElement.h"

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::marbolix {

// A marked patch of floor that the ball may cross one way only. It is no wall: while
// a ball overlaps it and moves against its direction, or not at all along its axis,
// it adds a push to the ball's velocity its own way.
class OneWayTile : public MapElement {
public:
    // The direction named by the id: "up" (and any id that is none of the others,
    // or none at all) passes towards +y, "down" towards -y, "left" towards -x,
    // "right" towards +x.
    enum class Type { UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };

    // Asks for what every OneWayTile shares, once at start-up (queued for the loading
    // screen while loading is deferred).
    static void init();

    // The push area is the rectangle inset by 0.1 on every side.
    OneWayTile(Map& map, float x, float y, float width, float height,
               std::optional<std::string> id);

    Body* getBody() override { return nullptr; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override {}
    void destroy() override {}
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& /*emitter*/, int /*delta*/, float /*rx*/, float /*ry*/) override {}
    // Pushes the ball its way unless it already moves that way; never solid.
    bool hit(Ball* ball, float depth) override;
    std::unique_ptr<MapElement> copy(Map& map) const override;

    Type getType() const { return type; }

    static inline render::Texture* texture = nullptr;

private:
    // The push for a velocity component: 2.5 times its size, held within 0.2 to 2.
    static float getAdjust(float v);

    AABox bounds;
    std::optional<std::string> id;
    float x1;
    float y1;
    float width;
    float height;
    float ux = -1.0F;
    float vx = 0.0F;
    float uy = 0.0F;
    float vy = -1.0F;
    Type type = Type::UP;
};

}  // namespace lumenfell::marbolix
