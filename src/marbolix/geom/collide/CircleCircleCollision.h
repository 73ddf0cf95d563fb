#pragma once

namespace lumenfell::marbolix {

class Circle;
class CollisionResult;

// Circle against circle; touching counts as a contact.
class CircleCircleCollision {
public:
    CircleCircleCollision() = delete;

    static void collides(float vx, float vy, const Circle& first, Circle& second, bool move,
                         CollisionResult& result);
};

}  // namespace lumenfell::marbolix
