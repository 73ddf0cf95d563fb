#pragma once

#include <optional>
#include <string>

#include "marbolix/floors/Floor.h"
#include "marbolix/geom/Circle.h"

namespace lumenfell::marbolix {

// A round floor: the ball stands on it wherever it overlaps the disc. It never moves,
// falls or fades. Its class resources are the floor's.
class CircleFloor : public Floor {
public:
    // The id is read as a move script that never runs, so a word in it without its
    // number fails (std::invalid_argument).
    CircleFloor(std::optional<std::string> id, float x, float y, float r, float height,
                FloorStyle style);

    Shape* getShape() override { return &bounds; }
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int delta, bool reflected) override;
    void update(GlobalEmitter& /*emitter*/, int /*delta*/, float /*rx*/, float /*ry*/) override {}
    bool hit(Ball* /*ball*/, float /*depth*/) override { return true; }
    std::unique_ptr<MapElement> copy(Map& map) const override;
    // The rim, from the floor's top down to its thickness.
    void renderEdges() override;
    // The disc, a hair above a plain floor's top.
    virtual void renderTop();

    const Circle& getBounds() const { return bounds; }

private:
    Circle bounds;
};

}  // namespace lumenfell::marbolix
