#pragma once

#include <memory>

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

class Ball;
class Body;
class Circle;
class Floor;
class GlobalEmitter;
class Map;
class Shape;

// Anything placed on a board: floors and their variants, walls, blocks, rails,
// posts, roofs, the ball and every item. A level owns its elements and drives them:
// it creates and destroys them, steps them, asks them to draw in two passes, reports
// contacts with a ball and copies them for play.
class MapElement {
public:
    MapElement() = default;
    virtual ~MapElement() = default;
    MapElement(const MapElement&) = delete;
    MapElement& operator=(const MapElement&) = delete;

    // The body that stands for the element in the level's physics space, or null.
    // The level reads it when the element is added and when it is removed, so an
    // element keeps one body for its whole life.
    virtual Body* getBody() = 0;
    // The shape of every overlap test: a floor's standing area, an item's outline,
    // the ball's bounds circle. Floors and items without a body must give one.
    virtual Shape* getShape() = 0;

    // Once, after the whole level has been assembled: lifts an element that is not a
    // floor to the height of the highest floor under it, then runs createImpl.
    void create(Map& map);
    // The element's own set-up on its level, such as adding the elements that belong
    // to it (a tube's side walls).
    virtual void createImpl() = 0;
    // Releases what drawing built (display lists), while the GL context exists.
    virtual void destroy() = 0;

    // The two drawing passes, lifted to the element's height. In the reflected pass
    // the caller has mirrored z, so the lift is negated.
    void render(int delta, bool reflected);
    void renderOther(int delta, bool reflected);
    virtual void renderImpl(int delta, bool reflected) = 0;
    virtual void renderOtherImpl(int delta, bool reflected) = 0;

    // One play step of `delta` ms under the board's angles (degrees).
    virtual void update(GlobalEmitter& emitter, int delta, float rx, float ry) = 0;
    // A contact with a ball (null when a floor is asked about an element being
    // placed). For contacts found by the physics space, true lets the ball pass and
    // false makes the contact solid; every other caller ignores the answer.
    virtual bool hit(Ball* ball, float depth) = 0;
    // A new element built from this one's construction values for `map`, or null
    // (logged) when it cannot be built or must be left out of the played level.
    virtual std::unique_ptr<MapElement> copy(Map& map) const = 0;

    // The floor family and the ball are asked for often enough to answer without a
    // cast.
    virtual Floor* asFloor() { return nullptr; }
    virtual Ball* asBall() { return nullptr; }

    float getZOffset() const { return zoffset; }

    // A shape outside every level.
    static Circle& noBounds();

protected:
    // The height at which the element is drawn: the floor under it, taken once by
    // create.
    float zoffset = 0.0F;
};

// Plays an effect once; an element whose class resources were never loaded (a level
// stepped without the game around it) stays silent.
void playEffect(sound::Sound* sound, float pitch, float gain);

}  // namespace lumenfell::marbolix
