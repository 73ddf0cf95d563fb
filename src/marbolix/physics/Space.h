#pragma once

#include <vector>

#include "marbolix/geom/CollisionResult.h"
#include "render/util/Tuple2.h"

namespace lumenfell::marbolix {

class Body;
class DynamicBody;
class SpaceListener;

// The physics of one level: gravity, and for each moving body after it moves
// the deepest contact that the listener calls solid, out of which the body is
// pushed and against which its velocity turns. No mass, no rotation, no broad
// phase, and at most one contact resolved per body and step.
//
// The space holds its bodies but does not own them. Its lists are walked by
// index with the size read afresh, so listeners may add and remove bodies while
// a step runs; a body removed during a step is not touched by the space again in
// that step.
class Space {
public:
    explicit Space(SpaceListener& listener) : listener_(&listener) {}
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;

    // Every static body, then every dynamic one.
    void getBodies(std::vector<Body*>& list) const;
    void setGravity(float x, float y) {
        gravityX_ = x;
        gravityY_ = y;
    }
    float getGravityX() const { return gravityX_; }
    float getGravityY() const { return gravityY_; }

    // A moving body that stands in the way of others but is not moved.
    void addAsStatic(DynamicBody& body);
    // A dynamic body joins the moving bodies, any other the static ones.
    void add(Body& body);
    // Takes the body out of both lists.
    void remove(Body& body);

    // One step of every dynamic body, in the order they were added.
    void update(int delta);

    // Finds the deepest solid contact of the mover, pushes it out and turns its
    // velocity; answers the body of that contact, or null.
    Body* checkForCollision(DynamicBody& mover);
    // Writes the velocity after a contact with unit normal `normal` into `out`:
    // -bounce (v.n) n + friction (v.t) t with t = (n.y, -n.x). Leaves `velocity`
    // negated.
    void resolve(const DynamicBody& body, render::Tuple2& velocity, const render::Tuple2& normal,
                 render::Tuple2& out);
    // The earlier search that pushed the mover out of every static overlap in
    // turn; kept for comparison, nothing in the game calls it.
    Body* checkForCollision_THEOLDWAY(DynamicBody& mover);

private:
    friend class DynamicBody;

    // What a search must not touch again once a listener has removed it.
    struct Search {
        DynamicBody* mover = nullptr;
        Body* other = nullptr;
        Body* best = nullptr;
        float bestDepth = -1.0F;
        bool moverRemoved = false;
        bool otherRemoved = false;
    };

    // Walks one list, offering every overlap of the mover to the listener and
    // keeping the deepest solid one; false when the mover has left the space.
    template <typename List>
    bool searchList(const List& list, DynamicBody& mover);
    // Asks the listener about one overlap; answers true when the contact is
    // solid and `other` is still in the space.
    bool askListener(DynamicBody& mover, Body& other, float depth);
    // Tells the running search that `body` has left the space.
    void noteRemoved(const Body* body);
    // Whether the last search ended because its mover was removed.
    bool moverRemovedInSearch() const { return search_.moverRemoved; }

    std::vector<Body*> staticBodies_;
    std::vector<DynamicBody*> dynamicBodies_;
    float gravityX_ = 0.0F;
    float gravityY_ = 0.0F;
    SpaceListener* listener_;
    CollisionResult result_;
    render::Tuple2 velocity_;
    render::Tuple2 perp_;
    render::Tuple2 frictionVector_;
    render::Tuple2 bounceVector_;
    render::Tuple2 temp_;
    Search search_;
};

}  // namespace lumenfell::marbolix
