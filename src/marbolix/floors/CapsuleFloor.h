#pragma once

#include <optional>
#include <string>

#include "marbolix/floors/Floor.h"
#include "marbolix/geom/Capsule.h"

namespace lumenfell::marbolix {

class CapsuleOutline;

// A floor of constant width between two end points, closed by a half disc at each
// end: the ball stands on it wherever it overlaps the capsule. It never moves, falls
// or fades. Its class resources are the floor's.
class CapsuleFloor : public Floor {
public:
    // The id is read as a move script that never runs, so a word in it without its
    // number fails (std::invalid_argument).
    CapsuleFloor(std::optional<std::string> id, float x1, float y1, float x2, float y2,
                 float radius, float height, FloorStyle style);

    Shape* getShape() override { return &bounds; }
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int delta, bool reflected) override;
    void update(GlobalEmitter& /*emitter*/, int /*delta*/, float /*rx*/, float /*ry*/) override {}
    bool hit(Ball* /*ball*/, float /*depth*/) override { return true; }
    std::unique_ptr<MapElement> copy(Map& map) const override;
    // The side walls, from the floor's top down to its thickness.
    void renderEdges() override;
    // The top surface, a little above a plain floor's.
    virtual void renderTop();

    const Capsule& getBounds() const { return bounds; }

private:
    // The outline drawn, from the shape's ends and radius.
    CapsuleOutline outline() const;

    Capsule bounds;
};

}  // namespace lumenfell::marbolix
