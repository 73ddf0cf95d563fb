#pragma once

#include "marbolix/geom/Circle.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/physics/Body.h"
#include "render/util/DisplayList.h"

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::marbolix {

// A round post: a twelve-sided prism with a lid, solid on its circle.
class Cylinder : public MapElement {
public:
    // Asks for what every Cylinder shares, once at start-up (queued for the loading
    // screen while loading is deferred).
    static void init();

    // From the height `bottom` to the height `top`.
    Cylinder(float x, float y, float rad, float bottom, float top);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override {}
    void destroy() override;
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& /*emitter*/, int /*delta*/, float /*rx*/, float /*ry*/) override {}
    bool hit(Ball* /*ball*/, float /*depth*/) override { return false; }
    std::unique_ptr<MapElement> copy(Map& map) const override;

    // The post's sides, and its lid when `caps`.
    static void renderCylinder(float x, float y, float rad, float top, float bottom,
                               bool caps = true);

    float getTop() const { return top; }
    float getBottom() const { return bottom; }

    static inline render::Texture* texture = nullptr;

private:
    Circle bounds;
    float top;
    float bottom;
    render::DisplayList list;
    Body body;
};

}  // namespace lumenfell::marbolix
