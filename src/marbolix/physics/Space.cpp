/*
 * Steps the moving bodies of a level and settles what they run into. A body's own update moves its
 * shape and then calls back into checkForCollision, which walks the static list and then the
 * dynamic one, puts overlaps to the listener and turns the velocity against the deepest solid
 * contact. The search_ record is shared by that walk and by remove, so that a listener can take
 * bodies out in the middle of a search.
 */
#include "marbolix/physics/Space.h"

#include <algorithm>

#include "marbolix/geom/Shape.h"
#include "marbolix/geom/collide/BoundsCheck.h"
#include "marbolix/physics/Body.h"
#include "marbolix/physics/DynamicBody.h"
#include "marbolix/physics/SpaceListener.h"

namespace lumenfell::marbolix {

using render::Tuple2;

void Space::getBodies(std::vector<Body*>& list) const {
    list.clear();
    list.insert(list.end(), staticBodies_.begin(), staticBodies_.end());
    list.insert(list.end(), dynamicBodies_.begin(), dynamicBodies_.end());
}

// Goes straight to the static list, because add would ask asDynamic and put the body among the
// moving ones.
void Space::addAsStatic(DynamicBody& body) {
    staticBodies_.push_back(&body);
}

void Space::add(Body& body) {
    if (DynamicBody* dynamic = body.asDynamic()) {
        dynamicBodies_.push_back(dynamic);
    } else {
        staticBodies_.push_back(&body);
    }
}

void Space::remove(Body& body) {
    bool removed = false;
    const auto s = std::find(staticBodies_.begin(), staticBodies_.end(), &body);
    if (s != staticBodies_.end()) {
        staticBodies_.erase(s);
        removed = true;
    }
    const auto d = std::find(dynamicBodies_.begin(), dynamicBodies_.end(), &body);
    if (d != dynamicBodies_.end()) {
        dynamicBodies_.erase(d);
        removed = true;
    }
    if (removed) {
        noteRemoved(&body);
    }
}

void Space::noteRemoved(const Body* body) {
    if (search_.mover == nullptr) {
        return;
    }
    if (body == search_.mover) {
        search_.moverRemoved = true;
    }
    if (body == search_.other) {
        search_.otherRemoved = true;
    }
    if (body == search_.best) {
        // Its contact can no longer be resolved; a later solid one may still be.
        search_.best = nullptr;
        // Back to the starting value, below a depth of 0, so that a later contact shallower than
        // the lost one can still win.
        search_.bestDepth = -1.0F;
    }
}

void Space::update(int delta) {
    for (std::size_t i = 0; i < dynamicBodies_.size(); ++i) {
        dynamicBodies_[i]->update(*this, delta);
    }
}

// The listener may remove `other` while it is being asked; remove then reports it through
// search_.otherRemoved, and the contact no longer counts as solid whatever the listener answers.
bool Space::askListener(DynamicBody& mover, Body& other, float depth) {
    search_.other = &other;
    search_.otherRemoved = false;
    const bool passes = listener_->hit(mover, other, depth);
    search_.other = nullptr;
    return !passes && !search_.otherRemoved;
}

template <typename List>
bool Space::searchList(const List& list, DynamicBody& mover) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        Body* const other = list[i];
        if (other == &mover || !other->isActive()) {
            continue;
        }
        Shape& moverShape = mover.getShape();
        // Far bodies would only report a miss; most of a level is far.
        if (!BoundsCheck::mayTouch(other->getShape(), moverShape)) {
            continue;
        }
        result_.missed();
        other->getShape().collides(mover.getVelocityX(), mover.getVelocityY(), moverShape, false,
                                   result_);
        if (!result_.collided()) {
            continue;
        }
        const float depth = result_.getPenDepth();
        const bool solid = askListener(mover, *other, depth);
        if (search_.moverRemoved) {
            return false;
        }
        // Strictly greater, so the first of two equal depths stays: 0.1, 0.3, 0.3 keeps the second
        // body, and a static body wins a tie with a dynamic one.
        if (solid && depth > search_.bestDepth) {
            search_.bestDepth = depth;
            search_.best = other;
        }
    }
    return true;
}

Body* Space::checkForCollision(DynamicBody& mover) {
    search_ = Search{};
    search_.mover = &mover;
    // Null here means that the mover was removed. moverRemoved stays set until the next search, so
    // that DynamicBody::update can tell this from a step without contact.
    if (!searchList(staticBodies_, mover) || !searchList(dynamicBodies_, mover)) {
        search_.mover = nullptr;
        return nullptr;
    }
    Body* const best = search_.best;
    search_.mover = nullptr;
    if (best != nullptr) {
        // The best contact is tested again, now with the push, because result_ holds whichever
        // body was tested last. The velocity is read afresh, as the listener may have changed it.
        best->getShape().collides(mover.getVelocityX(), mover.getVelocityY(), mover.getShape(),
                                  true, result_);
        velocity_.set(mover.getVelocityX(), mover.getVelocityY());
        resolve(mover, velocity_, result_.getNormal(), temp_);
        mover.setVelocity(temp_.x, temp_.y);
    }
    return best;
}

// The part along the surface is taken before the negation and keeps its direction; the part along
// the normal is taken after it and comes out reversed. With velocity (3, 4), normal (0, 1), bounce
// 0.4 and friction 1 the parts are (3, 0) and (0, -1.6), so out is (3, -1.6).
void Space::resolve(const DynamicBody& body, Tuple2& velocity, const Tuple2& normal, Tuple2& out) {
    perp_.set(normal.y, -normal.x);
    velocity.projectOntoUnit(perp_, frictionVector_);
    velocity.scale(-1.0F);
    velocity.projectOntoUnit(normal, bounceVector_);
    bounceVector_.scale(body.getBounce());
    frictionVector_.scale(body.getFriction());
    out.set(bounceVector_);
    out.add(frictionVector_);
}

// Static contacts are answered as they come up, so one turn changes the velocity used for the
// next; the first solid dynamic body ends the search.
Body* Space::checkForCollision_THEOLDWAY(DynamicBody& mover) {
    search_ = Search{};
    search_.mover = &mover;
    const auto turn = [&]() {
        velocity_.set(mover.getVelocityX(), mover.getVelocityY());
        resolve(mover, velocity_, result_.getNormal(), temp_);
        mover.setVelocity(temp_.x, temp_.y);
    };
    for (std::size_t i = 0; i < staticBodies_.size(); ++i) {
        Body* const other = staticBodies_[i];
        if (other == &mover || !other->isActive()) {
            continue;
        }
        result_.missed();
        other->getShape().collides(mover.getVelocityX(), mover.getVelocityY(), mover.getShape(),
                                   true, result_);
        if (!result_.collided()) {
            continue;
        }
        const bool solid = askListener(mover, *other, result_.getPenDepth());
        if (search_.moverRemoved) {
            search_.mover = nullptr;
            return nullptr;
        }
        if (solid) {
            turn();
            search_.best = other;
        }
    }
    for (std::size_t i = 0; i < dynamicBodies_.size(); ++i) {
        Body* const other = dynamicBodies_[i];
        if (other == &mover || !other->isActive()) {
            continue;
        }
        result_.missed();
        other->getShape().collides(mover.getVelocityX(), mover.getVelocityY(), mover.getShape(),
                                   false, result_);
        if (!result_.collided()) {
            continue;
        }
        const bool solid = askListener(mover, *other, result_.getPenDepth());
        if (search_.moverRemoved) {
            search_.mover = nullptr;
            return nullptr;
        }
        if (solid) {
            // The dynamic test does not push, so the mover goes back to where its step began.
            mover.undoMove();
            if (mover.pushable()) {
                turn();
            } else {
                mover.stop();
            }
            search_.mover = nullptr;
            return other;
        }
    }
    // The last solid static body, unless a listener has since removed it.
    Body* const lastSolid = search_.best;
    search_.mover = nullptr;
    return lastSolid;
}

}  // namespace lumenfell::marbolix
