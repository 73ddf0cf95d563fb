/*
 * Tests points by their squared distance to the spine, and passes circle contacts to the shared
 * pair routine with the capsule first, so a push moves the circle.
 */
#include "marbolix/geom/Capsule.h"

#include "marbolix/geom/Circle.h"
#include "marbolix/geom/CollisionResult.h"
#include "marbolix/geom/collide/CircleCapsuleCollision.h"
#include "util/FloatText.h"

namespace lumenfell::marbolix {

using util::floatToString;

// Comparing squares avoids a root; at radius 2, a point exactly 2 away gives 4 <= 4 and counts as
// inside.
bool Capsule::inside(float px, float py) const {
    return line_.distanceSquared(render::Tuple2(px, py)) <= radius_ * radius_;
}

void Capsule::collides(float vx, float vy, Shape& other, bool move, CollisionResult& result) {
    if (other.kind() == ShapeKind::Circle) {
        CircleCapsuleCollision::collides(vx, vy, *this, static_cast<Circle&>(other), move, result);
        return;
    }
    // The caller reuses the result, so an unsupported pair must clear the previous contact.
    result.missed();
}

std::string Capsule::toString() const {
    return "[Capsule " + floatToString(line_.p1_.x) + "," + floatToString(line_.p1_.y) + " " +
           floatToString(line_.p2_.x) + "," + floatToString(line_.p2_.y) + "  " +
           floatToString(radius_) + "]";
}

}  // namespace lumenfell::marbolix
