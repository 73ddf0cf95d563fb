#include "marbolix/physics/DynamicBody.h"

#include <cmath>

#include "marbolix/geom/Shape.h"
#include "marbolix/physics/DynamicBodyListener.h"
#include "marbolix/physics/Space.h"

namespace lumenfell::marbolix {

void DynamicBody::undoMove() {
    getShape().setX(oldx_);
    getShape().setY(oldy_);
}

void DynamicBody::update(Space& space, int delta) {
    const float gx = space.getGravityX();
    const float gy = space.getGravityY();
    Shape& shape = getShape();
    oldx_ = shape.getX();
    oldy_ = shape.getY();
    const float l = static_cast<float>(delta) * scalar_;
    shape.setX(oldx_ + vx_ * l);
    shape.setY(oldy_ + vy_ * l);

    Body* other = nullptr;
    if (collide_) {
        other = space.checkForCollision(*this);
        if (space.moverRemovedInSearch()) {
            // Taken out of the space by a listener: its step ends here.
            return;
        }
    }
    if (!collide_ || other == nullptr) {
        // Gravity after the move: the position used the velocity from before.
        moving_ = true;
        vx_ += l * l * gx;
        vy_ += l * l * gy;
        return;
    }
    // The search has already replaced the velocity. An impact is reported once,
    // on the first step that ends in a solid contact after a free one; the flag
    // changes first so the listener may do as it likes with this body.
    const bool wasMoving = moving_;
    moving_ = false;
    if (listener_ != nullptr && wasMoving) {
        listener_->hit(*other);
    }
}

float DynamicBody::getSpeed() const {
    return static_cast<float>(std::sqrt(static_cast<double>(vx_ * vx_ + vy_ * vy_)));
}

std::string DynamicBody::toString() const {
    return "DynBody: " + getShape().toString();
}

}  // namespace lumenfell::marbolix
