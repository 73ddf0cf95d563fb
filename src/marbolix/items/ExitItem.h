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

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

class Map;

// An exit that takes the balls out of the level.
class ExitItem final : public MapElement {
public:
    // Loads what every ExitItem shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    ExitItem(Map& map, float x, float y, std::optional<std::string> id);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override {}
    void destroy() override {}
    void renderImpl(int /*delta*/, bool /*reflected*/) override {}
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& /*emitter*/, int /*delta*/, float /*rx*/, float /*ry*/) override {}
    // Takes the ball out of the level.
    bool hit(Ball* ball, float depth) override;
    std::unique_ptr<MapElement> copy(Map& map) const override;

    // Opens the exit.
    void show();
    bool isShown() const { return shown; }
    float getX() const { return x; }
    float getY() const { return y; }

private:
    Map* map;
    float x;
    float y;
    std::optional<std::string> target;
    Circle bounds;
    Body body{bounds};
    bool shown = false;

public:
    static inline render::Texture* ring = nullptr;
    static inline render::ObjModel* arrow = nullptr;
    static inline sound::Sound* appear = nullptr;
};

}  // namespace lumenfell::marbolix
