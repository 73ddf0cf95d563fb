#pragma once

#include <memory>
#include <optional>
#include <string>

#include "marbolix/effect/ParticleEffect.h"
#include "marbolix/geom/AABox.h"
#include "marbolix/geom/CollisionResult.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/physics/Body.h"

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::marbolix {

class Map;

// A solid one-by-one fan that switches itself on and off. While on and spinning
// fast enough it blows the level's ball along a box in front of its face and
// streams white wind out of it. Id: "fan,<direction>,<interval ms>,<first switch
// ms>,<box length>,<power>", the numbers optional; "left", "right" or "up" anywhere
// in the id turns it that way, anything else blows towards -y.
class Fan final : public MapElement, public ParticleEffect {
public:
    static constexpr int kDefaultInterval = 2000;
    static constexpr float kDefaultLength = 2.5F;
    static constexpr float kDefaultPower = 0.008F;
    static constexpr float kTopSpeed = 0.8F;
    // The spin above which the fan blows, and above which it makes wind.
    static constexpr float kBlowingSpeed = 0.5F;
    static constexpr float kWindSpeed = 0.4F;

    // Loads what every Fan shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    // Throws std::invalid_argument for an id of fewer than two tokens or a number
    // that does not read. An absent id has every default.
    Fan(Map& map, float x, float y, std::optional<std::string> data);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override {}
    void destroy() override {}
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    bool hit(Ball* /*ball*/, float /*depth*/) override { return false; }
    std::unique_ptr<MapElement> copy(Map& map) const override;

    float getX() const { return x; }
    float getY() const { return y; }

    // The wind.
    bool finished() const override { return false; }
    void update(ParticleProvider& provider, render::ParticleEngine& engine, int delta) override;
    void updateParticle(int particle, int delta, render::ParticleEngine& engine,
                        int lifeLeft) override;

    bool isOn() const { return on; }
    float getSpeed() const { return speed; }
    float getFacing() const { return rot; }
    float getPower() const { return power; }
    int getInterval() const { return interval; }
    const AABox& getBlowArea() const { return blowArea; }

private:
    float x;
    float y;
    std::optional<std::string> data;
    Map* map;
    AABox bounds;
    Body body{bounds};
    float ang = 0.0F;
    float rot = 0.0F;
    bool on = false;
    AABox blowArea{0.0F, 0.0F, 0.0F, 0.0F};
    int interval = kDefaultInterval;
    int timer = 0;
    float power = kDefaultPower;
    float speed = 0.0F;
    GlobalEmitter* emitter = nullptr;
    CollisionResult result;

public:
    static inline render::ObjModel* model2 = nullptr;
    static inline render::ObjModel* model1 = nullptr;
    static inline render::Texture* texture = nullptr;
};

}  // namespace lumenfell::marbolix
