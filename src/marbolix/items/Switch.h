#pragma once

#include <memory>
#include <vector>

#include "marbolix/geom/Circle.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/physics/Body.h"

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

class Block;
class Map;

// A solid red or blue button. The first touch lifts every door of its colour out of
// the ball's way, for good, and leaves the button glowing.
class Switch final : public MapElement {
public:
    static constexpr int RED = 1;
    static constexpr int BLUE = 2;
    // Where the doors go: high enough to roll under.
    static constexpr float kOpenHeight = 2.0F;
    static constexpr float kRadius = 0.4F;

    // Loads what every Switch shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    // `type` is RED or BLUE.
    Switch(Map& map, float x, float y, int type);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override;
    void destroy() override {}
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& /*emitter*/, int /*delta*/, float /*rx*/, float /*ry*/) override {}
    // Pressed on the first touch; always solid.
    bool hit(Ball* ball, float depth) override;
    std::unique_ptr<MapElement> copy(Map& map) const override;

    bool isPressed() const { return pressed; }
    int getType() const { return type; }

private:
    Circle bounds;
    float x;
    float y;
    Map* map;
    bool pressed = false;
    Body body{bounds};
    int type;
    std::vector<Block*> blocks;

public:
    static inline sound::Sound* click = nullptr;
    static inline render::ObjModel* model = nullptr;
    static inline render::Texture* blueTexture = nullptr;
    static inline render::Texture* blueTextureOn = nullptr;
    static inline render::Texture* redTexture = nullptr;
    static inline render::Texture* redTextureOn = nullptr;
    static inline render::Texture* particle = nullptr;
};

}  // namespace lumenfell::marbolix
