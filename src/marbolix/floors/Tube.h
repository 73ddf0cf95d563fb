#pragma once

#include <optional>
#include <string>

#include "marbolix/floors/Floor.h"

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// A corridor one unit wide, drawn as a translucent pipe around the ball's path, with
// an invisible solid wall along each long side and both ends open. The strip keeps
// its rectangle's corner of least x and y and is cut to one unit across: along x when
// the rectangle is wider than high, else along y.
class Tube : public Floor {
public:
    // Asks for what every Tube shares, once at start-up (queued for the loading screen
    // while loading is deferred).
    static void init();

    // The id is read as a move script that never runs, so a word in it without its
    // number fails (std::invalid_argument).
    Tube(std::optional<std::string> id, Map& map, float x, float y, float width, float height,
         float thickness);

    // Adds the side walls to the level.
    void createImpl() override;
    void renderImpl(int /*delta*/, bool /*reflected*/) override {}
    void renderOtherImpl(int delta, bool reflected) override;
    void update(GlobalEmitter& /*emitter*/, int /*delta*/, float /*rx*/, float /*ry*/) override {}
    bool hit(Ball* /*ball*/, float /*depth*/) override { return true; }
    std::unique_ptr<MapElement> copy(Map& map) const override;
    // The pipe around the axis, centred on the origin.
    virtual void renderHorizontal();
    virtual void renderVertical();

    bool isHorizontal() const { return horizontal; }

    static inline sound::Sound* noise = nullptr;
    static inline render::Texture* texture = nullptr;

private:
    bool horizontal;
    Map* map;
};

}  // namespace lumenfell::marbolix
