#pragma once

namespace lumenfell::marbolix {

class Capsule;
class Circle;
class CollisionResult;

// Circle against capsule, in both orders; a circle that only touches the
// capsule's edge makes no contact.
class CircleCapsuleCollision {
public:
    CircleCapsuleCollision() = delete;

    // The capsule first. The normal points from the circle's centre (as it was
    // before any push) toward the closest point of the segment.
    static void collides(float vx, float vy, const Capsule& capsule, Circle& circle, bool move,
                         CollisionResult& result);
    // The circle first: the whole capsule is pushed along the normal, which
    // points from the circle's centre toward the closest point of the segment.
    static void collides(float vx, float vy, const Circle& circle, Capsule& capsule, bool move,
                         CollisionResult& result);
};

}  // namespace lumenfell::marbolix
