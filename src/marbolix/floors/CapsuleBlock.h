#pragma once

#include "marbolix/geom/Capsule.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/physics/Body.h"
#include "render/util/DisplayList.h"

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::marbolix {

// A straight wooden rail 0.6 high with rounded ends between two points: a solid wall
// whose capsule body lets the ball slide round its ends.
class CapsuleBlock : public MapElement {
public:
    // Asks for what every CapsuleBlock shares, once at start-up (queued for the loading
    // screen while loading is deferred).
    static void init();

    CapsuleBlock(float x1, float y1, float x2, float y2, float radius);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &shape; }
    void createImpl() override {}
    void destroy() override;
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& /*emitter*/, int /*delta*/, float /*rx*/, float /*ry*/) override {}
    bool hit(Ball* /*ball*/, float /*depth*/) override { return false; }
    std::unique_ptr<MapElement> copy(Map& map) const override;

    // The rail's geometry: long sides, end walls, the top and the end lids.
    static void renderCapsule(float x1, float y1, float x2, float y2, float radius);

    static inline render::Texture* crate = nullptr;

private:
    Capsule shape;
    Body body;
    render::DisplayList list;
};

}  // namespace lumenfell::marbolix
