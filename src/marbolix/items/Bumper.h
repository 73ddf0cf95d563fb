#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "marbolix/geom/AABox.h"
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

class Bridge;
class Map;

// A short bar the ball knocks down into the floor. It stays down for its interval
// (the id in ms, 10000 without one; 0 or less: for good), trembles in the last
// quarter of it and pops back up. The level's energy bridges stand only while every
// bumper is down at once.
class Bumper final : public MapElement {
public:
    static constexpr int HORIZONTAL = 1;
    static constexpr int VERTICAL = 2;
    static constexpr int kDefaultInterval = 10000;
    static constexpr float kDownZ = -0.5F;

    // Loads what every Bumper shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    // Throws std::invalid_argument for an id that is not a whole number.
    Bumper(Map& map, float x, float y, int type, std::optional<std::string> id);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override;
    void destroy() override {}
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    // Knocked down if up; solid either way.
    bool hit(Ball* ball, float depth) override;
    std::unique_ptr<MapElement> copy(Map& map) const override;

    bool isDown() const { return z != 0.0F; }
    int getInterval() const { return interval; }
    int getTimeLeft() const { return timeout; }
    // Whether it trembles now: down, in the last quarter of its down time.
    bool isShaking() const;

private:
    void checkBridgeStatus();

    AABox bounds;
    float x;
    float y;
    Map* map;
    Body body{bounds};
    int type;
    float zrot;
    float z = 0.0F;
    int interval = kDefaultInterval;
    std::optional<std::string> id;
    int timeout = 0;
    std::vector<Bumper*> bumpers;
    std::vector<Bridge*> bridges;

public:
    static inline sound::Sound* thud = nullptr;
    static inline render::ObjModel* model = nullptr;
    static inline render::Texture* texture = nullptr;
};

}  // namespace lumenfell::marbolix
