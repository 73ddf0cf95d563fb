#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "marbolix/geom/Circle.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/physics/Body.h"
#include "render/util/Color.h"

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

class Map;

// An exit: hidden until the level's cubits are all collected, then rings rise out
// of it and an arrow bobs over it, and a ball that rolls in rises out of the level.
// Each exit takes one ball while others are still out; it then turns grey and
// closes. An exit with a target is a secret entrance: it draws red rings and sets
// the global setting of that name when a ball goes through.
class ExitItem final : public MapElement {
public:
    static constexpr int kRings = 4;

    // Loads what every ExitItem shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    // `id` is the target; absent or empty for an ordinary exit.
    ExitItem(Map& map, float x, float y, std::optional<std::string> id);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override;
    void destroy() override {}
    // The arrow.
    void renderImpl(int delta, bool reflected) override;
    // The rings.
    void renderOtherImpl(int delta, bool reflected) override;
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    // Takes the ball out of the level; never stops it.
    bool hit(Ball* ball, float depth) override;
    // A secret exit is left out until the player has the stars for its bonus level.
    std::unique_ptr<MapElement> copy(Map& map) const override;

    float getX() const { return x; }
    float getY() const { return y; }
    // Opens the exit.
    void show();

    bool isShown() const { return visible; }
    bool isUsed() const { return used; }
    const std::optional<std::string>& getTarget() const { return target; }
    const std::array<float, kRings>& getRingPositions() const { return ringPos; }
    const std::array<float, kRings>& getRingSizes() const { return ringSize; }
    // Whether the arrow is drawn in the normal pass.
    bool showsArrow() const;
    // The colour ring i is drawn in: green, red for a secret exit, grey once used;
    // opaque low down, fading out on the way to the top.
    render::Color ringColour(std::size_t i) const;

private:
    Circle bounds;
    float x;
    float y;
    Map* map;
    std::array<float, kRings> ringSize{};
    std::array<float, kRings> ringPos{};
    float zrot = 0.0F;
    bool visible = false;
    Ball* currentBall = nullptr;
    Body body{bounds};
    std::optional<std::string> target;
    std::vector<Ball*> result;
    bool used = false;

public:
    static inline render::Texture* ring = nullptr;
    static inline render::ObjModel* arrow = nullptr;
    static inline sound::Sound* appear = nullptr;
};

}  // namespace lumenfell::marbolix
