#pragma once

#include <memory>
#include <string>

#include "marbolix/effect/ParticleEffect.h"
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

// A glowing green pill with rising sparkles: the ball that collects it is powered
// for 10 s, and a powered ball bursts the creature it meets.
class PowerPill final : public MapElement, public ParticleEffect {
public:
    static constexpr float kRadius = 0.25F;

    // Loads what every PowerPill shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    // The id ("powerpill") is kept for the copy and not read.
    PowerPill(Map& map, float x, float y, const std::string& id);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override {}
    void destroy() override {}
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    bool hit(Ball* ball, float depth) override;
    std::unique_ptr<MapElement> copy(Map& map) const override;

    // The sparkles: one a step while the pill waits.
    void update(ParticleProvider& provider, render::ParticleEngine& engine, int delta) override;
    void updateParticle(int particle, int delta, render::ParticleEngine& engine,
                        int lifeLeft) override;
    bool finished() const override { return done; }

private:
    Circle bounds;
    float x;
    float y;
    Body body{bounds};
    Map* map;
    std::string id;
    bool done = false;
    GlobalEmitter* emitter = nullptr;

public:
    static inline render::ObjModel* model = nullptr;
    static inline sound::Sound* collect = nullptr;
};

}  // namespace lumenfell::marbolix
