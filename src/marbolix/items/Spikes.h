#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "marbolix/geom/AABox.h"
#include "marbolix/geom/CollisionResult.h"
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

// A metal block whose spikes shoot out of one side and draw back in, each every
// 1500 ms ("spikes,<angle>,<first delay ms>"). Coming out, they burst every ball in
// their path; while out they are as solid as the block.
class Spikes final : public MapElement {
public:
    static constexpr int kInterval = 1500;

    // Loads what every Spikes shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    // Registers the spike body with `map`. The angle names the side the spikes come
    // out of: 0 (+x), 90 (+y), 180 (-x), 270 (-y). Spikes at any other angle are
    // drawn turned but have no spike area: they never burst a ball. Throws
    // std::invalid_argument when a number does not read.
    Spikes(Map& map, float x, float y, const std::string& data);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &blockBounds; }
    void createImpl() override;
    void destroy() override {}
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    bool hit(Ball* /*ball*/, float /*depth*/) override { return false; }
    std::unique_ptr<MapElement> copy(Map& map) const override;

    float getX() const { return x; }
    float getY() const { return y; }

    bool areOut() const { return spikesOut; }
    // The area the spikes fill when out, or null for an angle without one.
    const AABox* getSpikeArea() const { return outerBounds ? &*outerBounds : nullptr; }
    const Body* getSpikeBody() const { return bodyOut ? &*bodyOut : nullptr; }

private:
    float x;
    float y;
    std::string data;
    Map* map;
    AABox blockBounds;
    Body body{blockBounds};
    std::optional<AABox> outerBounds;
    std::optional<Body> bodyOut;
    float ang = 0.0F;
    bool spikesOut = false;
    int timer = 0;
    CollisionResult result;
    std::vector<Ball*> balls;

public:
    static inline sound::Sound* snap = nullptr;
    static inline render::ObjModel* model = nullptr;
    static inline render::ObjModel* model2 = nullptr;
    static inline render::Texture* texture = nullptr;
};

}  // namespace lumenfell::marbolix
