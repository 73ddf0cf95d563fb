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

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

class Map;

// A spinning pickup that changes the ball for a while: collected on first contact,
// it leaves the level and gives its effect for `getEffectLength()` ms. The id is the
// token's word, optionally followed by ",<ms>" (10000 without).
class Token : public MapElement {
public:
    static constexpr int kDefaultLength = 10000;

    // What every token of one kind shares: the word of its id, and the model, face and
    // sound its class's init loads. Looked up when used, as level templates are read
    // before the resources exist.
    struct Kind {
        const char* word;
        render::ObjModel* model = nullptr;
        sound::Sound* collect = nullptr;
        render::Texture* texture = nullptr;

        void load(const char* modelFile, const char* soundFile, const char* textureFile);
    };

    Body* getBody() override { return &body; }
    Shape* getShape() override { return &bounds; }
    void createImpl() override {}
    void destroy() override {}
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int /*delta*/, bool /*reflected*/) override {}
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    bool hit(Ball* ball, float depth) override;

    int getEffectLength() const { return effectLength; }
    float getSpin() const { return zrot; }

protected:
    // Throws std::invalid_argument when the number after the word does not read.
    Token(Map& map, float x, float y, const std::string& id, const Kind& kind);

    // The copy's id: the word, a comma and the length.
    std::string idText() const;

    float x;
    float y;

private:
    virtual void apply(Ball& ball) const = 0;

    const Kind* shared;
    Circle bounds;
    float zrot;
    Map* map;
    Body body{bounds};
    int effectLength = kDefaultLength;
};

}  // namespace lumenfell::marbolix
