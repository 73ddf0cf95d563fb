#pragma once

#include <memory>
#include <vector>

#include "marbolix/geom/Circle.h"
#include "marbolix/level/MapElement.h"

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::marbolix {

class Block;
class Map;

// A flat plate: a ball arriving on it lifts every yellow door of the level, and the
// doors come back down once that ball has left the square around the plate.
class WaitPad final : public MapElement {
public:
    static constexpr float kOpenHeight = 3.0F;
    static constexpr int kCooldown = 400;
    // The ball on the pad releases it once this far off on either axis.
    static constexpr float kLeaveDistance = 0.8F;

    // Loads what every WaitPad shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    WaitPad(Map& map, float x, float y);

    Body* getBody() override { return nullptr; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override;
    void destroy() override {}
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    bool hit(Ball* ball, float depth) override;
    std::unique_ptr<MapElement> copy(Map& map) const override;

    bool isUp() const { return up; }
    const Ball* getBall() const { return ball; }

private:
    void moveDoors(float z);

    Circle bounds;
    float x;
    float y;
    Map* map;
    bool up = false;
    Ball* ball = nullptr;
    int lastUp = 0;
    std::vector<Block*> blocks;

public:
    static inline render::Texture* texture = nullptr;
};

}  // namespace lumenfell::marbolix
