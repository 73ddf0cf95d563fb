#pragma once

namespace lumenfell::marbolix {

class AABox;
class CollisionResult;

// Box against box: the only routine that reads the velocity, to tell which face
// of the first box the moving second box came through.
class AABoxAABoxCollision {
public:
    AABoxAABoxCollision() = delete;

    static void collides(float vx, float vy, const AABox& first, AABox& second, bool move,
                         CollisionResult& result);
    // The same test that never pushes (the box-against-circle pretest).
    static void collides(float vx, float vy, const AABox& first, const AABox& second,
                         CollisionResult& result);
};

}  // namespace lumenfell::marbolix
