#pragma once

#include <memory>
#include <string>
#include <vector>

#include "marbolix/geom/Circle.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/physics/Body.h"

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::marbolix {

class Map;

// A gravity well: a solid round post that pulls every ball within 5 units towards
// its centre, the harder the nearer.
class GravityProducer final : public MapElement {
public:
    static constexpr float POWER = 0.006F;
    static constexpr float kRadius = 0.6F;
    // The squared reach of the pull.
    static constexpr float kRangeSquared = 25.0F;

    // Loads what every GravityProducer shares, once at start-up (the stores queue
    // textures and sounds for the loading screen while loading is deferred).
    static void init();

    // The id is kept for the copy and not read.
    GravityProducer(Map& map, float x, float y, const std::string& data);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override;
    void destroy() override {}
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    bool hit(Ball* /*ball*/, float /*depth*/) override { return false; }
    std::unique_ptr<MapElement> copy(Map& map) const override;

    float getX() const { return x; }
    float getY() const { return y; }

private:
    float x;
    float y;
    std::string data;
    Map* map;
    Circle bounds;
    Body body{bounds};
    float ang = 0.0F;
    std::vector<Ball*> balls;

public:
    static inline render::ObjModel* model3 = nullptr;
    static inline render::ObjModel* model1 = nullptr;
    static inline render::ObjModel* model2 = nullptr;
    static inline render::Texture* texture = nullptr;
};

}  // namespace lumenfell::marbolix
