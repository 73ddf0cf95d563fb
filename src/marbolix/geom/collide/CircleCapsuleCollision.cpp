#include "marbolix/geom/collide/CircleCapsuleCollision.h"

#include <cmath>

#include "marbolix/geom/Capsule.h"
#include "marbolix/geom/Circle.h"
#include "marbolix/geom/CollisionResult.h"
#include "marbolix/geom/collide/Util.h"
#include "render/util/Tuple2.h"

namespace lumenfell::marbolix {

using render::Tuple2;

namespace {

// For a centre that lies on the segment itself: a unit direction across the
// segment, on the side the moving shape came from; for a segment without
// direction, back along the velocity.
void acrossSegment(const Line& line, float vx, float vy, float& outX, float& outY) {
    const float ex = line.getX2() - line.getX1();
    const float ey = line.getY2() - line.getY1();
    const double dex = ex;
    const double dey = ey;
    const double l = std::sqrt(dex * dex + dey * dey);
    if (!(l > 0.0) || !std::isfinite(l)) {
        Util::directionAgainst(vx, vy, 0.0F, -1.0F, outX, outY);
        return;
    }
    float px = static_cast<float>(-ey / l);
    float py = static_cast<float>(ex / l);
    if (px * vx + py * vy > 0.0F) {
        px = -px;
        py = -py;
    }
    outX = px;
    outY = py;
}

// Whether the circle's centre lies nearer than `reach` to the segment; if so, `pt` is
// the segment's point closest to it.
bool closestWithin(const Line& line, const Circle& circle, float reach, Tuple2& pt) {
    const Tuple2 center(circle.getX(), circle.getY());
    if (!line.mayReach(center, reach) || !(line.distanceSquared(center) < reach * reach)) {
        return false;
    }
    line.getClosestPoint(center, pt);
    return true;
}

}  // namespace

void CircleCapsuleCollision::collides(float vx, float vy, const Capsule& capsule, Circle& circle,
                                      bool move, CollisionResult& result) {
    const Line& line = capsule.getLine();
    const float sum = circle.getRadius() + capsule.getRadius();
    Tuple2 pt;
    if (!closestWithin(line, circle, sum, pt)) {
        result.missed();
        return;
    }
    const float nx = pt.x - circle.getX();
    const float ny = pt.y - circle.getY();
    if (nx * nx + ny * ny > 0.0F) {
        result.hit(nx, ny, Util::moveAway(circle, pt.x, pt.y, sum, move, 0.0F, -1.0F));
        return;
    }
    // The centre lies on the segment: push the circle across it, and the
    // capsule then lies the other way.
    float awayX = 0.0F;
    float awayY = -1.0F;
    acrossSegment(line, vx, vy, awayX, awayY);
    const float depth = Util::moveAway(circle, pt.x, pt.y, sum, move, awayX, awayY);
    result.hit(-awayX, -awayY, depth);
}

void CircleCapsuleCollision::collides(float vx, float vy, const Circle& circle, Capsule& capsule,
                                      bool move, CollisionResult& result) {
    const Line& line = capsule.getLine();
    const float sum = circle.getRadius() + capsule.getRadius();
    Tuple2 pt;
    if (!closestWithin(line, circle, sum, pt)) {
        result.missed();
        return;
    }
    const float nx = pt.x - circle.getX();
    const float ny = pt.y - circle.getY();
    if (nx * nx + ny * ny > 0.0F) {
        // The offset may vanish in the subtraction from the end point's far
        // larger coordinates; then the push still goes along n.
        const double dnx = nx;
        const double dny = ny;
        const double l = std::sqrt(dnx * dnx + dny * dny);
        const float depth =
            Util::moveAway(capsule, capsule.getX() - nx, capsule.getY() - ny, sum, move,
                           static_cast<float>(dnx / l), static_cast<float>(dny / l));
        result.hit(nx, ny, depth);
        return;
    }
    // The segment runs through the centre: push the capsule across it.
    float awayX = 0.0F;
    float awayY = -1.0F;
    acrossSegment(line, vx, vy, awayX, awayY);
    const float depth =
        Util::moveAway(capsule, capsule.getX(), capsule.getY(), sum, move, awayX, awayY);
    result.hit(awayX, awayY, depth);
}

}  // namespace lumenfell::marbolix
