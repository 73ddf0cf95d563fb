#pragma once

#include <optional>
#include <string>

#include "marbolix/floors/Block.h"
#include "marbolix/floors/Floor.h"

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// A drawbridge: a crate plank standing upright on one edge of its rectangle, hinged
// there. A light push against the hinge makes it wobble; a hard one knocks it down,
// and it falls flat over its rectangle in 360 ms and lands with a snap, a floor the
// ball can cross. The push is felt by an invisible solid strip along the hinge edge,
// which the drawbridge adds to its level when the level is created for play.
//
// Its rectangle counts as floor whether the plank stands, falls or lies flat: while
// it stands, the hinge strip is what keeps the ball off it.
class FallingBridge : public Floor {
public:
    // The hinge strip: an invisible block that decides, on each contact with a ball,
    // whether the drawbridge wobbles or falls. Always solid.
    class FlipBlock : public Block {
    public:
        FlipBlock(FallingBridge& bridge, Map& map, float x, float y, float width, float height,
                  float h, Type type);

        bool hit(Ball* ball, float depth) override;
        // "[FLIP BLOCK: " and the block's own text, then "]".
        std::string toString() const override;

    private:
        FallingBridge& bridge;
    };

    // Asks for what every FallingBridge shares, once at start-up (queued for the loading
    // screen while loading is deferred).
    static void init();

    // Standing. The hinge is the edge of least x when the rectangle is wider than
    // high, else the edge of least y. The id is read as a move script that never
    // runs, so a word in it without its number fails (std::invalid_argument).
    FallingBridge(std::optional<std::string> id, Map& map, float x, float y, float width,
                  float height, float thickness);

    // Adds the hinge strip to the level.
    void createImpl() override;
    void renderImpl(int /*delta*/, bool /*reflected*/) override {}
    void renderOtherImpl(int delta, bool reflected) override;
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    bool hit(Ball* /*ball*/, float /*depth*/) override { return true; }
    std::unique_ptr<MapElement> copy(Map& map) const override;
    // The plank in its hinge frame: origin at the middle of the hinge edge.
    void renderBox() override;

    // Plays the snap when the value changes; nothing else depends on it.
    virtual void setPresent(bool present);

    // The plank's angle to the floor in degrees: 90 standing, 0 flat.
    float getAngle() const { return ang; }
    bool isFalling() const { return falling; }
    bool isComplete() const { return complete; }
    bool isWobbling() const { return wobble; }
    bool isHorizontal() const { return horizontal; }
    // The hinge strip while it is in the level, else null.
    FlipBlock* getHinge() const { return hinge; }

    static inline sound::Sound* noise = nullptr;
    static inline render::Texture* texture = nullptr;

private:
    bool present = false;
    bool falling = false;
    float ang = 90.0F;
    Map* map;
    bool complete = false;
    bool wobble = false;
    bool horizontal;
    bool wobblea = false;
    bool wobbleb = false;
    bool wobblec = false;
    FlipBlock* hinge = nullptr;
    // Knocked down during the physics step: the strip leaves the level after it, so
    // the contact that knocked it down is still solid.
    bool hingeLeaving = false;
};

}  // namespace lumenfell::marbolix
