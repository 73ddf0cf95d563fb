#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "marbolix/effect/ParticleEffect.h"
#include "marbolix/geom/Circle.h"
#include "marbolix/geom/Line.h"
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

// A post of an electric fence ("fence,<N>,<offset ms>"). Post N stretches a beam to
// the post numbered N + 1 (the last such post in the level); the beam comes on
// 1000 ms plus the offset into play, then goes off and on every 2000 ms, and a ball
// touching its line while it is on explodes. That post then stops switching for
// the rest of the play. A post without a post N + 1 is a plain solid post. The beam
// is drawn by particles only.
class Fence final : public MapElement, public ParticleEffect {
public:
    // How long (ms) a beam particle takes from one end of the beam to the other.
    static constexpr float LIFE = 500.0F;
    static constexpr int kInterval = 2000;
    static constexpr int kTableSize = 5000;

    // Loads what every Fence shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    // Throws std::invalid_argument when the post number is missing or a number does
    // not read.
    Fence(Map& map, float x, float y, const std::string& data);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &bounds; }
    // Finds the partner post.
    void createImpl() override;
    void destroy() override {}
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    bool hit(Ball* /*ball*/, float /*depth*/) override { return false; }
    std::unique_ptr<MapElement> copy(Map& map) const override;

    // Switches the beam on (with a spark) or off.
    void toggle();
    float getX() const { return x; }
    float getY() const { return y; }
    int getID() const { return id; }

    // The beam's energy and the sparks before it comes on.
    void update(ParticleProvider& provider, render::ParticleEngine& engine, int delta) override;
    void updateParticle(int particle, int delta, render::ParticleEngine& engine,
                        int lifeLeft) override;
    bool finished() const override { return false; }

    bool hasBeam() const { return blast; }
    bool isOn() const { return !off; }
    bool hasStopped() const { return stopped; }
    float getPartnerX() const { return tx; }
    float getPartnerY() const { return ty; }
    // cos(a) from the table, for any angle.
    static float quickCos(float a);

private:
    void createBall(ParticleProvider& provider, render::ParticleEngine& engine, float px, float py);
    void createEnergy(ParticleProvider& provider, render::ParticleEngine& engine, float fraction);
    static float random();

    float x;
    float y;
    std::string data;
    Map* map;
    Circle bounds;
    Body body{bounds};
    float tx = 0.0F;
    float ty = 0.0F;
    bool blast = false;
    int id = 0;
    GlobalEmitter* emitter = nullptr;
    bool init_ = false;
    bool created = false;
    bool off = true;
    int timer = 0;
    int interval = kInterval;
    std::optional<Line> line;
    int lastTime = 10000;
    int genTimer = 0;
    // A post that has exploded a ball switches and tests no more.
    bool stopped = false;
    std::vector<Fence*> fences;
    std::vector<Ball*> balls;

public:
    static inline render::ObjModel* model = nullptr;
    static inline render::Texture* texture = nullptr;
    static inline sound::Sound* spark = nullptr;
    static const std::array<float, kTableSize> results;
};

}  // namespace lumenfell::marbolix
