#pragma once

namespace lumenfell::marbolix {

class Shape;

// The push-out shared by the circle and capsule routines.
class Util {
public:
    Util() = delete;

    // Returns how far the shape's reference point lies inside 1.01 x `distance`
    // of the point (x, y); with `move` also pushes the reference point out to
    // exactly that distance, along the line from (x, y) through it. When the
    // reference point lies on (x, y) there is no such line, and it is pushed
    // along the unit direction (awayX, awayY) instead.
    static float moveAway(Shape& shape, float x, float y, float distance, bool move, float awayX,
                          float awayY);

    // A unit direction for a push that has no direction of its own: back along
    // the velocity (vx, vy), or along (fallbackX, fallbackY) when at rest.
    static void directionAgainst(float vx, float vy, float fallbackX, float fallbackY, float& outX,
                                 float& outY);
};

}  // namespace lumenfell::marbolix
