#include "marbolix/geom/collide/CircleCircleCollision.h"

#include "marbolix/geom/Circle.h"
#include "marbolix/geom/CollisionResult.h"
#include "marbolix/geom/collide/Util.h"

namespace lumenfell::marbolix {

void CircleCircleCollision::collides(float vx, float vy, const Circle& first, Circle& second,
                                     bool move, CollisionResult& result) {
    const float s = second.getRadius() + first.getRadius();
    const float dy = second.getY() - first.getY();
    const float dx = second.getX() - first.getX();
    if (!(dy * dy + dx * dx <= s * s)) {
        result.missed();
        return;
    }
    // Two centres on one spot give no direction: the second circle goes back
    // the way it came (or up the board when at rest).
    float awayX = 0.0F;
    float awayY = -1.0F;
    if (!(dx * dx + dy * dy > 0.0F)) {
        Util::directionAgainst(vx, vy, 0.0F, -1.0F, awayX, awayY);
    }
    const float depth = Util::moveAway(second, first.getX(), first.getY(), s, move, awayX, awayY);
    const float nx = second.getX() - first.getX();
    const float ny = second.getY() - first.getY();
    if (nx * nx + ny * ny > 0.0F) {
        result.hit(nx, ny, depth);
    } else {
        result.hit(awayX, awayY, depth);
    }
}

}  // namespace lumenfell::marbolix
