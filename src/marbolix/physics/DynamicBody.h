#pragma once

#include <string>

#include "marbolix/physics/Body.h"

namespace lumenfell::marbolix {

class DynamicBodyListener;
class Space;

// A body that the space moves: a velocity (1 is one level unit per 100 ms), a
// bounce (the share of the velocity along a contact's normal kept, reversed) and
// a friction (the share along the contact's surface kept).
class DynamicBody : public Body {
public:
    explicit DynamicBody(Shape& shape) : DynamicBody(shape, 0.4F, 1.0F) {}
    DynamicBody(Shape& shape, float bounce, float friction)
        : Body(shape), bounce_(bounce), friction_(friction) {}

    // Told of each impact; null to clear.
    void setListener(DynamicBodyListener* listener) { listener_ = listener; }
    // Off: the body moves through everything without any contact search.
    void setCollide(bool collide) { collide_ = collide; }
    // Read only by the space's superseded search.
    bool pushable() const { return pushable_; }
    void setPushable(bool pushable) { pushable_ = pushable; }
    float getBounce() const { return bounce_; }
    float getFriction() const { return friction_; }

    // Puts the shape back where it stood before the last step.
    void undoMove();
    // One step of `delta` milliseconds: move, look for the contact, and either
    // take the contact's new velocity or gain gravity.
    void update(Space& space, int delta);

    float getSpeed() const;
    void adjustVelocity(float dx, float dy) {
        vx_ += dx;
        vy_ += dy;
    }
    float getVelocityX() const { return vx_; }
    float getVelocityY() const { return vy_; }
    void setVelocity(float x, float y) {
        vx_ = x;
        vy_ = y;
    }
    void stop() { setVelocity(0.0F, 0.0F); }
    void scaleVelocity(float f) {
        vx_ *= f;
        vy_ *= f;
    }
    // "DynBody: " and the shape's text.
    std::string toString() const override;
    DynamicBody* asDynamic() override { return this; }

private:
    float vx_ = 0.0F;
    float vy_ = 0.0F;
    float scalar_ = 0.01F;
    float bounce_;
    float friction_;
    bool pushable_ = true;
    DynamicBodyListener* listener_ = nullptr;
    bool moving_ = false;
    bool collide_ = true;
    float oldx_ = 0.0F;
    float oldy_ = 0.0F;
};

}  // namespace lumenfell::marbolix
