#pragma once

#include "marbolix/geom/AABox.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/physics/Body.h"
#include "render/util/DisplayList.h"

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::marbolix {

// A flat crate slab hanging over part of the board at a fixed height: the ball rolls
// underneath, hidden while it does. It takes no part in play: its shape lies outside
// every level, so nothing ever meets it, and it stays at height 0 whatever floor is
// under it.
class Roof : public MapElement {
public:
    // Asks for what every Roof shares, once at start-up (queued for the loading screen
    // while loading is deferred).
    static void init();

    // `h` is the slab's thickness; its base hangs 0.9 above the board.
    Roof(Map& map, float x, float y, float width, float height, float h);

    Body* getBody() override { return nullptr; }
    Shape* getShape() override { return &hitarea; }
    void createImpl() override {}
    void destroy() override;
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& /*emitter*/, int /*delta*/, float /*rx*/, float /*ry*/) override {}
    bool hit(Ball* /*ball*/, float /*depth*/) override { return false; }
    std::unique_ptr<MapElement> copy(Map& map) const override;

    // The slab: the block geometry between 0.9 and 0.9 + h, its underside always drawn.
    virtual void renderBox(const AABox& box, float h);

    const AABox& getBox() const { return box; }

    static inline render::Texture* crate = nullptr;

private:
    AABox box;
    AABox hitarea{10000.0F, 10000.0F, 0.0F, 0.0F};
    float h;
    render::DisplayList list;
};

}  // namespace lumenfell::marbolix
