/*
 * Routes a box's collision query to the pair test for the other shape's kind and passes the result
 * object through. The overloads for a known circle or box skip the kind check and call the same
 * tests.
 */
#include "marbolix/geom/AABox.h"

#include "marbolix/geom/Circle.h"
#include "marbolix/geom/CollisionResult.h"
#include "marbolix/geom/collide/AABoxAABoxCollision.h"
#include "marbolix/geom/collide/AABoxCircleCollision.h"
#include "util/FloatText.h"

namespace lumenfell::marbolix {

using util::floatToString;

void AABox::collides(float vx, float vy, Shape& other, bool move, CollisionResult& result) {
    switch (other.kind()) {
        case ShapeKind::Box:
            // The cast is unchecked and relies on kind() telling the real type, which AABox
            // ensures by passing Box to its base.
            AABoxAABoxCollision::collides(vx, vy, *this, static_cast<AABox&>(other), move, result);
            return;
        case ShapeKind::Circle:
            AABoxCircleCollision::collides(vx, vy, *this, static_cast<Circle&>(other), move,
                                           result);
            return;
        case ShapeKind::Capsule:
            break;
    }
    // Capsules have no test here, so a box reports a miss against one, leaving result set on this
    // path too.
    result.missed();
}

void AABox::collides(float vx, float vy, Circle& circle, bool move, CollisionResult& result) {
    AABoxCircleCollision::collides(vx, vy, *this, circle, move, result);
}

void AABox::collides(float vx, float vy, AABox& box, bool move, CollisionResult& result) {
    AABoxAABoxCollision::collides(vx, vy, *this, box, move, result);
}

std::string AABox::toString() const {
    return "[Box " + floatToString(x_) + "," + floatToString(y_) + " " + floatToString(width_) +
           "," + floatToString(height_) + "]";
}

}  // namespace lumenfell::marbolix
