#pragma once

#include <memory>
#include <string>

#include "marbolix/effect/ParticleEffect.h"
#include "marbolix/geom/Circle.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/physics/DynamicBody.h"

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

class Map;

// The creature that wanders the board: it walks straight at 3 units a second and
// turns a quarter (right, or left with "left" in its id) whenever it walks into
// anything but a ball, stops moving, or finds no floor under its centre. To a ball
// it is solid, except that a powered ball bursts it; the big one ("big", three times
// the size) kicks the ball away, and the electro one ("electro") explodes the first
// ball that touches it and then stands still for good.
class Fuggle final : public MapElement, public ParticleEffect {
public:
    static constexpr float kSpeed = 0.3F;
    static constexpr int kExplodeTime = 1000;
    // How long it walks after turning at an edge before it looks for floor again.
    static constexpr int kEdgeGrace = 150;

    // Loads what every Fuggle shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    Fuggle(Map& map, float x, float y, const std::string& id);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override {}
    void destroy() override {}
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    // A contact with a ball, whichever of the two moved: true lets the ball pass.
    bool hit(Ball* ball, float depth) override;
    std::unique_ptr<MapElement> copy(Map& map) const override;

    // Walked into something other than a ball: a quarter turn.
    void blocked();

    // The sparks of the electro creature and the burst.
    void update(ParticleProvider& provider, render::ParticleEngine& engine, int delta) override;
    void updateParticle(int particle, int delta, render::ParticleEngine& engine,
                        int lifeLeft) override;
    bool finished() const override { return explodeTimer < 0; }

    float getX() const { return x; }
    float getY() const { return y; }
    float getDirectionX() const { return dx; }
    float getDirectionY() const { return dy; }
    float getScale() const { return scale; }
    bool turnsLeft() const { return left; }
    bool isElectro() const { return electroFuggle; }
    bool isExploding() const { return exploding; }
    // An electro creature that has exploded a ball.
    bool isDone() const { return done; }
    DynamicBody& getPhysicsBody() { return body; }

private:
    void explode();

    float scale;
    Circle bounds;
    Circle floorBounds;
    float x;
    float y;
    float startX;
    float startY;
    DynamicBody body;
    Map* map;
    std::string id;
    float ang = 0.0F;
    float dx = 0.0F;
    float dy = 1.0F;
    bool left;
    int ignore = 0;
    bool done = false;
    bool exploding = false;
    int explodeTimer = 0;
    bool first = true;
    GlobalEmitter* emitter = nullptr;
    float lastx = 0.0F;
    float lasty = 0.0F;
    bool electroFuggle;
    render::Texture* texture;
    float loop = 0.0F;

public:
    static inline render::Texture* normal = nullptr;
    static inline render::Texture* electro = nullptr;
    static inline render::ObjModel* model = nullptr;
    static inline render::ObjModel* modelbase = nullptr;
    static inline sound::Sound* spark = nullptr;
    static inline sound::Sound* pop = nullptr;
};

}  // namespace lumenfell::marbolix
