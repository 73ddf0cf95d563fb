/*
 * Runs one level: it files elements by role, steps the physics and passes contacts to the elements
 * concerned. Items with a body go into the space, whose contacts come back through hit; items
 * without one are tested against the balls by update, after the space has moved. Floors and then
 * items get their own update last. A copy is built by sending copied elements through addFloor and
 * addItem, which fill the lists and counts again, and it needs create before play so that its
 * exits can open.
 */
#include "marbolix/level/Map.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>

#include "marbolix/floors/Floor.h"
#include "marbolix/geom/collide/BoundsCheck.h"
#include "marbolix/items/CubitItem.h"
#include "marbolix/items/ExitItem.h"
#include "marbolix/items/Fuggle.h"
#include "marbolix/items/Stud.h"
#include "marbolix/items/Teleport.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/play/Ball.h"
#include "render/models/obj/ObjModel.h"
#include "render/texture/Texture.h"
#include "render/util/Color.h"
#include "util/FloatText.h"

namespace lumenfell::marbolix {

namespace {

// Compares plain addresses, so a Floor and its MapElement part must share one address for
// removeFloor to find it. An element that is not in the list changes nothing.
template <typename T>
void eraseFirst(std::vector<T*>& list, const void* element) {
    const auto found = std::find(list.begin(), list.end(), element);
    if (found != list.end()) {
        list.erase(found);
    }
}

}  // namespace

Map::Map(int locX, int locY) : space_(*this), locX_(locX), locY_(locY) {}

Map::~Map() = default;

std::string Map::toString() const {
    char identity[32];
    std::snprintf(identity, sizeof identity, "%p", static_cast<const void*>(this));
    return "[Map (" + std::string(identity) + ") " + util::floatToString(minX_) + "," +
           util::floatToString(minY_) + " -> " + util::floatToString(maxX_) + "," +
           util::floatToString(maxY_) + "]";
}

void Map::addBody(Body& body, MapElement& owner) {
    space_.add(body);
    bodies_[&body] = &owner;
}

void Map::removeBody(Body& body) {
    // The entry in bodies_ is kept on purpose: owner still finds the element, whereas removeItem
    // drops the entry as well.
    space_.remove(body);
}

// The maxima come before the minima; with four floats, a swapped order would compile unnoticed.
void Map::setBounds(float maxX, float maxY, float minX, float minY) {
    maxX_ = maxX;
    maxY_ = maxY;
    minX_ = minX;
    minY_ = minY;
    // A level without cubits opens its exits when a played copy is created, not
    // here: the templates are read before any sound exists and are never played.
}

Teleport& Map::getOtherTeleport(Teleport& teleport) {
    const int id = teleport.getID();
    int partners = 0;
    for (const Teleport* other : teleports_) {
        if (other != &teleport && other->getID() == id) {
            ++partners;
        }
    }
    if (partners == 0) {
        return teleport;
    }
    int n = static_cast<int>(Ball::random() * 10.0 + 1.0);
    // The walk goes round the list until the n-th partner; one pass counts every
    // partner once, so the whole turns can be skipped.
    n = (n - 1) % partners + 1;
    for (Teleport* other : teleports_) {
        // The order of the tests matters: n goes down only for a real partner, never for the
        // teleport itself or another number.
        if (other != &teleport && other->getID() == id && --n == 0) {
            return *other;
        }
    }
    return teleport;
}

MapElement& Map::addFloor(std::unique_ptr<MapElement> floor) {
    Floor* asFloor = floor->asFloor();
    // Checked before either list is touched, so a refused floor leaves the level as it was and is
    // freed with the argument.
    if (asFloor == nullptr) {
        throw std::invalid_argument("Only floors go into a level's floors");
    }
    floors_.push_back(asFloor);
    owned_.push_back(std::move(floor));
    return *owned_.back();
}

void Map::removeFloor(MapElement& floor) {
    eraseFirst(floors_, &floor);
}

MapElement& Map::addItem(std::unique_ptr<MapElement> item) {
    // The reference is taken before the move, which leaves the pointer empty; the object itself
    // stays where it is.
    MapElement& element = *item;
    owned_.push_back(std::move(item));
    if (dynamic_cast<CubitItem*>(&element) != nullptr) {
        ++cubitCount_;
    }
    if (Ball* ball = element.asBall()) {
        ball_ = ball;
        balls_.push_back(ball);
    }
    if (auto* teleport = dynamic_cast<Teleport*>(&element)) {
        teleports_.push_back(teleport);
    }
    // A body decides how contact is found: the space reports it for items in others_, while
    // colliders_ are tested by hand in update. An item must therefore give the same answer from
    // getBody for as long as it is in the level.
    if (Body* body = element.getBody()) {
        others_.push_back(&element);
        bodies_[body] = &element;
        space_.add(*body);
    } else {
        colliders_.push_back(&element);
    }
    items_.push_back(&element);
    return element;
}

// Call it once per item, since a cubit lowers the count whether or not it is still listed. The
// object stays in owned_, which lets an element remove itself in the middle of its own hit and
// then carry on.
void Map::removeItem(MapElement& item) {
    if (dynamic_cast<CubitItem*>(&item) != nullptr) {
        --cubitCount_;
        // Taking the last cubit opens the exits at once, within the same step.
        if (cubitCount_ == 0) {
            showExits();
        }
    }
    if (Body* body = item.getBody()) {
        bodies_.erase(body);
        space_.remove(*body);
    }
    eraseFirst(items_, &item);
}

void Map::showExits() {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (auto* exit = dynamic_cast<ExitItem*>(items_[i])) {
            exit->show();
        }
    }
}

bool Map::ballsThroughExit() const {
    // A level without balls gives true here and in ballsFinished, but false in the two any_of
    // checks below.
    return std::all_of(balls_.begin(), balls_.end(),
                       [](const Ball* b) { return b->throughExit(); });
}

bool Map::ballsFinished() const {
    return std::all_of(balls_.begin(), balls_.end(), [](const Ball* b) { return b->completed(); });
}

bool Map::ballsFallComplete() const {
    return std::any_of(balls_.begin(), balls_.end(),
                       [](const Ball* b) { return !b->completed() && b->fallComplete(); });
}

bool Map::ballsDead() const {
    return std::any_of(balls_.begin(), balls_.end(),
                       [](const Ball* b) { return !b->completed() && b->isDead(); });
}

// Each call overwrites the shared result_, so a caller that needs the depth must read it before
// the next query. The early return for a null shape leaves the old result in place, which makes
// the depth meaningful only after true.
bool Map::overlaps(MapElement& element, Shape& shape) {
    Shape* own = element.getShape();
    if (own == nullptr) {
        return false;
    }
    result_.missed();
    // Most of the hundreds of elements a query walks lie far from the shape.
    if (!BoundsCheck::mayTouch(*own, shape)) {
        return false;
    }
    own->collides(0.0F, 0.0F, shape, false, result_);
    return result_.collided();
}

bool Map::onFloor(Ball* ball, Shape& shape) {
    for (std::size_t i = 0; i < floors_.size(); ++i) {
        Floor* floor = floors_[i];
        if (overlaps(*floor, shape)) {
            floor->hit(ball, 0.0F);
            return true;
        }
    }
    return false;
}

Floor* Map::getHighestFloor(Ball* ball, Shape& shape) {
    float best = -1000.0F;
    Floor* answer = nullptr;
    for (std::size_t i = 0; i < floors_.size(); ++i) {
        Floor* floor = floors_[i];
        if (overlaps(*floor, shape)) {
            floor->hit(ball, 0.0F);
            // The strict comparison keeps the earliest floor among equal heights. A floor at -1000
            // or lower is told of the ball but never returned.
            if (floor->getZ() > best) {
                best = floor->getZ();
                answer = floor;
            }
        }
    }
    return answer;
}

bool Map::clear(const MapElement* element, Shape& shape) {
    for (std::size_t i = 0; i < others_.size(); ++i) {
        MapElement* other = others_[i];
        if (other != element && overlaps(*other, shape)) {
            return false;
        }
    }
    return true;
}

void Map::update(GlobalEmitter& emitter, int delta, float rx, float ry) {
    // No time has passed: the gravity's 5 / delta has no value, and nothing is to move.
    if (delta <= 0) {
        return;
    }
    // Dividing by delta makes gravity times step length independent of the frame rate: with ry = 2
    // and delta = 10, scale is 0.5 and gravity 0.2, and 0.2 * 10 is 2 again, just as 0.4 * 5 is at
    // delta = 5.
    const float scale = 5.0F / static_cast<float>(delta);
    space_.setGravity(ry * 0.2F * scale, -rx * 0.2F * scale);
    space_.update(delta);

    // Runs after the space so that the balls are tested where this step has put them. The depth is
    // read as an argument before the collider's hit starts, so queries made inside that hit cannot
    // change it. The return value is ignored, as these items do not block.
    for (std::size_t b = 0; b < balls_.size(); ++b) {
        Ball* ball = balls_[b];
        Shape& bounds = *ball->getShape();
        for (std::size_t c = 0; c < colliders_.size(); ++c) {
            MapElement* collider = colliders_[c];
            if (overlaps(*collider, bounds)) {
                collider->hit(ball, result_.getPenDepth());
            }
        }
    }
    for (std::size_t i = 0; i < floors_.size(); ++i) {
        floors_[i]->update(emitter, delta, rx, ry);
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        items_[i]->update(emitter, delta, rx, ry);
    }
}

void Map::renderFloor(int delta) {
    for (std::size_t i = 0; i < floors_.size(); ++i) {
        floors_[i]->render(delta, false);
    }
}

void Map::renderFloorOther(int delta) {
    // With GL_LESS, fragments at exactly the depth already drawn are rejected in this pass;
    // GL_LEQUAL is set again for what follows.
    glDepthFunc(GL_LESS);
    for (std::size_t i = 0; i < floors_.size(); ++i) {
        floors_[i]->renderOther(delta, false);
    }
    glDepthFunc(GL_LEQUAL);
}

void Map::renderBits(int delta, bool reflected) {
    const float alpha = reflected ? 0.5F : 1.0F;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Set before each element because drawing may leave another colour behind, as the static
        // render does with its alpha of 0.5.
        glColor4f(1.0F, 1.0F, 1.0F, alpha);
        items_[i]->render(delta, reflected);
    }
    // A second loop instead of two calls in the first, so these parts are drawn after the first
    // pass of all items.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        glColor4f(1.0F, 1.0F, 1.0F, alpha);
        items_[i]->renderOther(delta, reflected);
    }
}

void Map::create() {
    for (std::size_t i = 0; i < floors_.size(); ++i) {
        floors_[i]->create(*this);
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        items_[i]->create(*this);
    }
    // A level without cubits is open from the start.
    if (cubitCount_ == 0) {
        showExits();
    }
}

void Map::destroy() {
    for (std::size_t i = 0; i < floors_.size(); ++i) {
        floors_[i]->destroy();
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        items_[i]->destroy();
    }
}

std::unique_ptr<Map> Map::copy() const {
    auto level = std::make_unique<Map>(locX_, locY_);
    level->maxX_ = maxX_;
    level->maxY_ = maxY_;
    level->minX_ = minX_;
    level->minY_ = minY_;
    level->name_ = name_;
    level->objective_ = objective_;
    level->targetTime_ = targetTime_;
    for (const Floor* floor : floors_) {
        // An element may answer null to stay out of the copy. The new level is passed in because
        // elements keep a pointer to the level they belong to.
        if (std::unique_ptr<MapElement> copied = floor->copy(*level)) {
            level->addFloor(std::move(copied));
        }
    }
    for (const MapElement* item : items_) {
        if (std::unique_ptr<MapElement> copied = item->copy(*level)) {
            level->addItem(std::move(copied));
        }
    }
    return level;
}

MapElement* Map::owner(const Body& body) const {
    const auto found = bodies_.find(&body);
    return found == bodies_.end() ? nullptr : found->second;
}

bool Map::hit(DynamicBody& mover, Body& other, float depth) {
    MapElement* moving = owner(mover);
    MapElement* touched = owner(other);
    // A body without a known owner is treated as solid.
    if (moving == nullptr || touched == nullptr) {
        return false;
    }
    // A ball gets its own hit first and the touched element then decides whether it passes; a
    // Token, for instance, returns true and lets it through. For a Stud the ball's own hit is
    // skipped.
    if (Ball* ball = moving->asBall()) {
        if (dynamic_cast<Stud*>(touched) != nullptr) {
            return touched->hit(ball, depth);
        }
        ball->hit(ball, depth);
        return touched->hit(ball, depth);
    }
    // A moving Fuggle is stopped by whatever it meets, since control falls through to false; only
    // a ball gets its hit, and anything else calls blocked.
    if (auto* creature = dynamic_cast<Fuggle*>(moving)) {
        if (Ball* ball = touched->asBall()) {
            creature->hit(ball, 0.0F);
        } else {
            creature->blocked();
        }
    }
    return false;
}

void Map::render(render::Texture* texture, const render::ObjModel* model,
                 const render::Color* colour, bool outline, float scale) {
    // Culling front faces leaves the far side of the enlarged model, which shows as a black rim
    // once the normal-sized model is drawn over it.
    if (outline) {
        render::Texture::bindNone();
        glColor4f(0.0F, 0.0F, 0.0F, 1.0F);
        glCullFace(GL_FRONT);
        glScalef(scale, scale, scale);
        model->render();
        // Undoes the scaling by its reciprocal instead of a matrix push, so scale must not be
        // zero.
        glScalef(1.0F / scale, 1.0F / scale, 1.0F / scale);
        glCullFace(GL_BACK);
    }
    if (texture != nullptr) {
        glColor4f(1.0F, 1.0F, 1.0F, 0.5F);
        texture->bind();
    } else {
        render::Texture::bindNone();
    }
    // Comes after the texture branch so that the given colour replaces the white set there and
    // tints the texture.
    if (colour != nullptr) {
        // Drawn at half alpha, as the colour always was; the caller's colour (often a
        // shared constant) is left as it is.
        glColor4f(colour->r, colour->g, colour->b, 0.5F);
    }
    model->render();
    glColor4f(1.0F, 1.0F, 1.0F, 0.5F);
}

}  // namespace lumenfell::marbolix
