#pragma once

#include <memory>
#include <string>

#include "marbolix/effect/ParticleEffect.h"
#include "marbolix/geom/Circle.h"
#include "marbolix/level/MapElement.h"

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

class Map;

// A pad that sends the ball to another pad of the same number, with two sparkles
// circling it. The pad only starts the journey; the ball travels, and the level
// picks the partner. It has no body: the ball is on it once the pad's centre is
// within the ball's circle.
class Teleport final : public MapElement, public ParticleEffect {
public:
    // Loads what every Teleport shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    // The id's second token is the pairing number: "teleport,2". Throws
    // std::invalid_argument when it is missing or not a whole number.
    Teleport(Map& map, const std::string& id, float x, float y);

    Body* getBody() override { return nullptr; }
    Shape* getShape() override { return &shape; }
    void createImpl() override;
    void destroy() override {}
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    // Sends the ball on, unless it is leaving through this pad or has just arrived.
    bool hit(Ball* ball, float depth) override;
    std::unique_ptr<MapElement> copy(Map& map) const override;

    int getID() const { return id; }
    float getX() const { return x; }
    float getY() const { return y; }

    // The circling sparkles, for the whole play.
    void update(ParticleProvider& provider, render::ParticleEngine& engine, int delta) override;
    void updateParticle(int particle, int delta, render::ParticleEngine& engine,
                        int lifeLeft) override;
    bool finished() const override { return false; }

private:
    float x;
    float y;
    Circle shape;
    std::string data;
    GlobalEmitter* emitter = nullptr;
    float ang = 0.0F;
    int nextParticle = 0;
    int id = 0;

public:
    static inline render::ObjModel* model = nullptr;
    static inline sound::Sound* noise = nullptr;
    static inline render::Texture* texture = nullptr;
};

}  // namespace lumenfell::marbolix
