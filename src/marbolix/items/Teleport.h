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

// A teleport that sends the ball to its partner.
class Teleport final : public MapElement {
public:
    // Loads what every Teleport shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    // The id's second token is the pairing number: "teleport,2".
    Teleport(Map& map, const std::string& id, float x, float y);

    Body* getBody() override { return nullptr; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override {}
    void destroy() override {}
    void renderImpl(int /*delta*/, bool /*reflected*/) override {}
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& /*emitter*/, int /*delta*/, float /*rx*/, float /*ry*/) override {}
    // Sends the ball on, unless it has just arrived here.
    bool hit(Ball* ball, float depth) override;
    std::unique_ptr<MapElement> copy(Map& map) const override;

    int getID() const { return number; }
    float getX() const { return x; }
    float getY() const { return y; }

private:
    std::string id;
    float x;
    float y;
    int number;
    Circle bounds;

public:
    static inline render::ObjModel* model = nullptr;
    static inline sound::Sound* noise = nullptr;
    static inline render::Texture* texture = nullptr;
};

}  // namespace lumenfell::marbolix
