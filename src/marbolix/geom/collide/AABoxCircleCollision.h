#pragma once

namespace lumenfell::marbolix {

class AABox;
class Circle;
class CollisionResult;

// Box against circle, in both orders. Only the second shape is ever pushed.
class AABoxCircleCollision {
public:
    AABoxCircleCollision() = delete;

    // The box first: the normal points from the box toward the circle.
    static void collides(float vx, float vy, const AABox& box, Circle& circle, bool move,
                         CollisionResult& result);
    // The circle first: the box takes the opposite of the push the circle would
    // have had, and the normal is reversed.
    static void collides(float vx, float vy, Circle& circle, AABox& box, bool move,
                         CollisionResult& result);
};

}  // namespace lumenfell::marbolix
