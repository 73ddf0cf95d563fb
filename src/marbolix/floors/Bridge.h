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

// An energy bridge: a floor of translucent plasma that stands only while every
// bumper of the level is down. Switched on or off it fades in or out over 300 ms with
// a sound, and it carries the ball from the first step of fading in until it has
// faded out completely. Its texture scrolls slowly down the level.
class Bridge : public Floor {
public:
    // Asks for what every Bridge shares, once at start-up (queued for the loading screen
    // while loading is deferred).
    static void init();

    // Absent until switched on. The id is read as a move script that never runs, so
    // a word in it without its number fails (std::invalid_argument).
    Bridge(std::optional<std::string> id, float x, float y, float width, float height,
           float thickness);

    // The rectangle while the bridge can be seen, else a box outside every level.
    Shape* getShape() override;
    void createImpl() override {}
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int delta, bool reflected) override;
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    bool hit(Ball* /*ball*/, float /*depth*/) override { return true; }
    std::unique_ptr<MapElement> copy(Map& map) const override;
    void renderBox() override;
    void renderEdges() override;

    // Turns the bridge towards standing or towards absent; a change plays the sound.
    virtual void setPresent(bool present);

    bool isPresent() const { return present; }
    // The opacity: 0 absent, 0.3 standing.
    float getFade() const { return fade; }
    float getScroll() const { return toffset; }

    static inline sound::Sound* noise = nullptr;
    static inline render::Texture* texture = nullptr;

private:
    AABox gone{10000.0F, 10000.0F, 0.0F, 0.0F};
    float fade = 0.0F;
    bool present = false;
    float toffset = 0.0F;
};

}  // namespace lumenfell::marbolix
