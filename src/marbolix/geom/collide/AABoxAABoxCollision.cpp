#include "marbolix/geom/collide/AABoxAABoxCollision.h"

#include "marbolix/geom/AABox.h"
#include "marbolix/geom/CollisionResult.h"

namespace lumenfell::marbolix {

namespace {

// A face crossed this long ago or longer (in the velocity's time unit) is not
// taken as the one the box came through.
constexpr float kTimeLimit = 10.0F;

struct Contact {
    float nx = 0.0F;
    float ny = 0.0F;
    float pushX = 0.0F;
    float pushY = 0.0F;
    float depth = 0.0F;
};

// Fills `result`; answers whether the second box should be pushed by the
// contact's push (a face was chosen).
bool test(float vx, float vy, const AABox& a, const AABox& b, CollisionResult& result, Contact& c) {
    const float ax = a.getX();
    const float ay = a.getY();
    const float ax2 = a.getX2();
    const float ay2 = a.getY2();
    const float bx = b.getX();
    const float by = b.getY();
    const float bx2 = b.getX2();
    const float by2 = b.getY2();

    const bool overlapX = (bx >= ax && bx < ax2) || (ax >= bx && ax < bx2);
    const bool overlapY = (by >= ay && by < ay2) || (ay >= by && ay < by2);
    if (!(overlapX && overlapY)) {
        result.missed();
        return false;
    }

    float bestTime = 0.0F;
    const auto consider = [&](float pen, float speed, float nx, float ny, float pushX,
                              float pushY) {
        const float time = pen / speed;
        if (time > bestTime && time < kTimeLimit) {
            bestTime = time;
            c.nx = nx;
            c.ny = ny;
            c.pushX = pushX;
            c.pushY = pushY;
            c.depth = pen;
        }
    };
    if (ay2 > by && vy < 0.0F) {
        const float pen = ay2 - by;
        consider(pen, -vy, 0.0F, 1.0F, 0.0F, pen);
    }
    if (by2 > ay && vy > 0.0F) {
        const float pen = by2 - ay;
        consider(pen, vy, 0.0F, -1.0F, 0.0F, -pen);
    }
    if (bx2 > ax && vx > 0.0F) {
        const float pen = bx2 - ax;
        consider(pen, vx, -1.0F, 0.0F, -pen, 0.0F);
    }
    if (ax2 > bx && vx < 0.0F) {
        const float pen = ax2 - bx;
        consider(pen, -vx, 1.0F, 0.0F, pen, 0.0F);
    }

    if (c.depth == 0.0F) {
        // No face: the box is at rest, moves toward no face, or crossed every
        // face too long ago. A diagonal normal, and nothing moves.
        result.hit(1.0F, 1.0F, bx - ax);
        return false;
    }
    result.hit(c.nx, c.ny, c.depth);
    return true;
}

}  // namespace

void AABoxAABoxCollision::collides(float vx, float vy, const AABox& first, AABox& second, bool move,
                                   CollisionResult& result) {
    Contact c;
    if (test(vx, vy, first, second, result, c) && move) {
        second.setY(second.getY() + c.pushY);
        second.setX(second.getX() + c.pushX);
    }
}

void AABoxAABoxCollision::collides(float vx, float vy, const AABox& first, const AABox& second,
                                   CollisionResult& result) {
    Contact c;
    test(vx, vy, first, second, result, c);
}

}  // namespace lumenfell::marbolix
