/*
 * Sends a circle's contact tests to the routine for the pair, choosing by the kind tag when only a
 * Shape is known. The circle goes in first, so against a box or capsule a push moves the other
 * shape.
 */
#include "marbolix/geom/Circle.h"

#include "marbolix/geom/Capsule.h"
#include "marbolix/geom/CollisionResult.h"
#include "marbolix/geom/collide/AABoxCircleCollision.h"
#include "marbolix/geom/collide/CircleCapsuleCollision.h"
#include "marbolix/geom/collide/CircleCircleCollision.h"
#include "util/FloatText.h"

namespace lumenfell::marbolix {

using util::floatToString;

void Circle::collides(float vx, float vy, Shape& other, bool move, CollisionResult& result) {
    switch (other.kind()) {
        case ShapeKind::Box:
            // The routine moves this circle to measure the push, then restores it: pushed from x 5
            // to 8, it returns to 5 and the box shifts by -3.
            AABoxCircleCollision::collides(vx, vy, *this, static_cast<AABox&>(other), move, result);
            return;
        case ShapeKind::Circle:
            CircleCircleCollision::collides(vx, vy, *this, static_cast<Circle&>(other), move,
                                            result);
            return;
        case ShapeKind::Capsule:
            CircleCapsuleCollision::collides(vx, vy, *this, static_cast<Capsule&>(other), move,
                                             result);
            return;
    }
    result.missed();
}

// Chosen by the argument's static type; a circle passed as Shape& takes the switch above to the
// same routine.
void Circle::collides(float vx, float vy, Circle& circle, bool move, CollisionResult& result) {
    CircleCircleCollision::collides(vx, vy, *this, circle, move, result);
}

void Circle::collides(float vx, float vy, AABox& box, bool move, CollisionResult& result) {
    AABoxCircleCollision::collides(vx, vy, *this, box, move, result);
}

// A push shifts both capsule ends equally, which keeps the spine's stored direction valid.
void Circle::collides(float vx, float vy, Capsule& capsule, bool move, CollisionResult& result) {
    CircleCapsuleCollision::collides(vx, vy, *this, capsule, move, result);
}

std::string Circle::toString() const {
    return "[Circle " + floatToString(x_) + "," + floatToString(y_) + "  " + floatToString(rad_) +
           "]";
}

}  // namespace lumenfell::marbolix
