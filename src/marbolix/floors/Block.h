#pragma once

#include <memory>
#include <optional>
#include <string>

#include "marbolix/geom/AABox.h"
#include "marbolix/geom/CollisionResult.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/physics/Body.h"
#include "render/util/DisplayList.h"

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// A box wall: crates and metal walls of any height, the red, blue and yellow doors
// that switches lift out of the ball's way and lower again, soft walls that the ball
// rolls through (they turn half transparent around it), up-down walls that rise out
// of the floor and sink back on a timer, and the invisible solid strips that other
// elements add (a drawbridge's hinge, a tube's sides).
//
// z is the block's own offset above the floor under it: 0 at rest, positive lifted
// (a door lets the ball pass beneath), negative sunk (an up-down wall lying low).
class Block : public MapElement {
public:
    enum class Type { WOOD = 1, METAL = 2, RED = 3, BLUE = 4, YELLOW = 5, INVISIBLE = 6 };

    // Asks for what every Block shares, once at start-up (queued for the loading screen
    // while loading is deferred).
    static void init();

    // A block over the rectangle, `h` high. An id holding "updown" makes an up-down
    // wall whose fourth and fifth comma-separated tokens are its interval and first
    // turn in ms; std::invalid_argument when those do not read.
    Block(Map& map, float x, float y, float width, float height, float h, Type type, bool soft,
          std::string id = "");

    Body* getBody() override { return body ? &*body : nullptr; }
    Shape* getShape() override { return &box; }
    void createImpl() override {}
    void destroy() override;
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    // Solid, unless soft: a soft block remembers the ball inside it and lets it pass.
    bool hit(Ball* ball, float depth) override;
    std::unique_ptr<MapElement> copy(Map& map) const override;

    virtual Type getType() const { return type; }
    // The offset the block moves to; a change of target slides with its sound, at
    // most once every 600 ms of steps.
    virtual void setTargetZ(float targetZ);

    // "[Block (<identity>) [Box x,y width,height] <type number>)".
    virtual std::string toString() const;

    float getOffset() const { return z; }
    float getTargetZ() const { return targetZ; }
    float getFadeValue() const { return fadeValue; }
    float getHeight() const { return h; }
    bool isSoft() const { return soft; }
    bool isUpDown() const { return updown; }
    const AABox& getBox() const { return box; }

    // The block geometry in level units, between a begin and an end of quads: the top,
    // the bottom for a door, the four sides. For whoever compiles it into a list.
    static void renderBox(const AABox& box, float h, Type type = Type::WOOD);
    // The same solid from `base` up to `base + h`, its underside drawn when `bottom`.
    static void renderSolid(const AABox& box, float base, float h, bool bottom);

    static inline sound::Sound* slide = nullptr;
    static inline render::Texture* crate = nullptr;
    static inline render::Texture* metal = nullptr;
    static inline render::Texture* redwall = nullptr;
    static inline render::Texture* bluewall = nullptr;
    static inline render::Texture* yellowwall = nullptr;

protected:
    Map& getMap() const { return *map; }

private:
    // The shared texture of this block's type, looked up when drawn: level templates
    // are read before the textures exist.
    render::Texture* textureOfType() const;
    // The red, blue and yellow doors: inset from their rectangle, drawn with a bottom.
    static bool isDoor(Type type);

    Type type;
    AABox box;
    float h;
    render::DisplayList list;
    std::optional<Body> body;
    float z = 0.0F;
    float targetZ = 0.0F;
    int lastPlay = 0;
    Map* map;
    bool soft;
    bool faded = false;
    Ball* fadeBall = nullptr;
    float fadeValue = 1.0F;
    std::string id;
    bool updown = false;
    int interval = 1000;
    int updownTimer = 0;
    CollisionResult result;
    // The rectangle as drawn, before a door's inset, for the copy.
    float drawnX;
    float drawnY;
    float drawnWidth;
    float drawnHeight;
};

}  // namespace lumenfell::marbolix
