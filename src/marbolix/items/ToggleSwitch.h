#pragma once

#include <memory>
#include <string>
#include <vector>

#include "marbolix/floors/Block.h"
#include "marbolix/geom/Circle.h"
#include "marbolix/level/MapElement.h"

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

class Map;

// A flat red or blue plate the ball rolls over ("toggle", with "red" anywhere for a
// red plate and "on" anywhere for one that starts on). Each touch flips it; the doors
// of its colour stand lifted while every plate of that colour is on and come back
// down at any flip that leaves one off. A flip needs the plate's 400 ms cooldown
// run out and the ball of the last flip gone from around it.
class ToggleSwitch final : public MapElement {
public:
    static constexpr Block::Type RED = Block::Type::RED;
    static constexpr Block::Type BLUE = Block::Type::BLUE;
    static constexpr int kCooldown = 400;
    // The ball of the last flip re-arms the plate once this far off on either axis.
    static constexpr float kClearDistance = 0.6F;

    // Loads what every ToggleSwitch shares, once at start-up (the stores queue textures
    // and sounds for the loading screen while loading is deferred).
    static void init();

    ToggleSwitch(Map& map, float x, float y, const std::string& id);

    Body* getBody() override { return nullptr; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override;
    void destroy() override {}
    void renderImpl(int delta, bool reflected) override;
    // The glow over a plate that is on.
    void renderOtherImpl(int delta, bool reflected) override;
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    bool hit(Ball* ball, float depth) override;
    std::unique_ptr<MapElement> copy(Map& map) const override;

    bool isOn() const { return state; }
    Block::Type getType() const { return type; }

private:
    render::Texture* faceTexture() const;

    Circle bounds;
    float x;
    float y;
    Map* map;
    Ball* ball = nullptr;
    int lastUp = 0;
    Block::Type type;
    std::string id;
    bool state;
    bool clear = true;
    std::vector<ToggleSwitch*> switchs;
    std::vector<Block*> blocks;

public:
    static inline render::Texture* blueOff = nullptr;
    static inline render::Texture* blueOn = nullptr;
    static inline render::Texture* redOff = nullptr;
    static inline render::Texture* redOn = nullptr;
    static inline render::Texture* particle = nullptr;
    static inline sound::Sound* collect = nullptr;
};

}  // namespace lumenfell::marbolix
