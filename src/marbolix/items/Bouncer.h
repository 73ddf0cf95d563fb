#pragma once

#include <memory>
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

// A round kicker: every touch kicks the ball away, with a rebound sound and a
// short swell of the drum.
class Bouncer final : public MapElement {
public:
    static constexpr float kRadius = 0.35F;
    static constexpr float kKick = 2.5F;

    // Loads what every Bouncer shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    // The id is kept for the copy and not read.
    Bouncer(Map& map, float x, float y, const std::string& data);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override {}
    void destroy() override {}
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    // Kicks the ball; the contact stays solid so the kick leaves as speed away.
    bool hit(Ball* ball, float depth) override;
    std::unique_ptr<MapElement> copy(Map& map) const override;

    float getSwell() const { return scale; }

private:
    float x;
    float y;
    Map* map;
    std::string data;
    Circle bounds;
    Body body{bounds};
    float scale = 0.0F;

public:
    static inline render::ObjModel* model = nullptr;
    static inline sound::Sound* rebound = nullptr;
    static inline render::Texture* texture = nullptr;
};

}  // namespace lumenfell::marbolix
