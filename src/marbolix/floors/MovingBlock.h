#pragma once

#include "marbolix/geom/AABox.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/physics/DynamicBody.h"
#include "marbolix/physics/DynamicBodyListener.h"
#include "render/util/DisplayList.h"

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// A metal block that slides loose along one axis as the board leans, losing a little
// speed every step; it stops dead against whatever it meets, with a thud, and is a
// solid wall for the ball, which cannot push it.
class MovingBlock : public MapElement, public DynamicBodyListener {
public:
    // Asks for what every MovingBlock shares, once at start-up (queued for the loading
    // screen while loading is deferred).
    static void init();

    // `floorFriction` is the share of the velocity kept each step; `h` the height.
    MovingBlock(float x, float y, float width, float height, bool movex, bool movey,
                float floorFriction, float h);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &box; }
    void createImpl() override {}
    void destroy() override;
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    // Holds the locked axis at the drawn place, re-arms the thud, slows the block.
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    bool hit(Ball* /*ball*/, float /*depth*/) override { return false; }
    std::unique_ptr<MapElement> copy(Map& map) const override;

    // The physics space's report of a contact that stopped the block.
    void hit(Body& other) override;

    const AABox& getBox() const { return box; }
    DynamicBody& getPhysicsBody() { return body; }

    static inline sound::Sound* thud = nullptr;
    static inline render::Texture* texture = nullptr;

private:
    AABox box;
    DynamicBody body;
    render::DisplayList list;
    float x;
    float y;
    float width;
    float height;
    bool movex;
    bool movey;
    float floorFriction;
    float h;
    bool stopped = false;
    float lastx = 0.0F;
    float lasty = 0.0F;
    int timer = 0;
    float originalx;
    float originaly;
};

}  // namespace lumenfell::marbolix
