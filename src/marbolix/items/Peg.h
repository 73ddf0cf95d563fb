#pragma once

#include <memory>
#include <string>

#include "marbolix/geom/Circle.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/physics/Body.h"

namespace lumenfell::render {
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::marbolix {

class Map;

// A thin solid post, metal or (by the id's last word) red, blue or yellow.
class Peg final : public MapElement {
public:
    static constexpr float kRadius = 0.1F;

    // Loads what every Peg shares, once at start-up (the stores queue textures and
    // sounds for the loading screen while loading is deferred).
    static void init();

    Peg(Map& map, float x, float y, const std::string& data);

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override {}
    void destroy() override {}
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& /*emitter*/, int /*delta*/, float /*rx*/, float /*ry*/) override {}
    bool hit(Ball* /*ball*/, float /*depth*/) override { return false; }
    std::unique_ptr<MapElement> copy(Map& map) const override;

    float getX() const { return x; }
    float getY() const { return y; }
    // The look chosen from the id; null before the class's textures are loaded.
    render::Texture* getTexture() const { return texture; }

private:
    float x;
    float y;
    std::string data;
    Circle bounds;
    Body body{bounds};
    render::Texture* texture;

public:
    static inline render::ObjModel* model = nullptr;
    static inline render::Texture* metal = nullptr;
    static inline render::Texture* redwall = nullptr;
    static inline render::Texture* bluewall = nullptr;
    static inline render::Texture* yellowwall = nullptr;
};

}  // namespace lumenfell::marbolix
