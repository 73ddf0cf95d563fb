#pragma once

#include <optional>
#include <string>
#include <vector>

#include "marbolix/floors/FloorStyle.h"
#include "marbolix/geom/AABox.h"
#include "marbolix/level/MapElement.h"
#include "render/util/DisplayList.h"

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::sound {
class Sound;
}

namespace lumenfell::marbolix {

// The rectangular slab the ball rolls on, and the base of every floor of the board.
// Its element data makes it fall away shortly after a ball first reaches it ("fall"),
// vanish and come back on a rhythm ("fade,<ms>"), stand raised ("step,<height>" with
// an optional thickness) or, from its id, travel along a looping move script of legs
// and pauses ("left,2,wait,1,right,2,wait,1"). A floor has no physics body: the level
// asks it for its rectangle and height and reports every ball found over it.
class Floor : public MapElement {
public:
    // One leg of a move script: a shift along x or y, or a pause, in level units (a
    // pause of n lasts as long as a shift of n), at 0.002 units a millisecond.
    struct Move {
        float xm = 0.0F;
        float ym = 0.0F;
        float wm = 0.0F;
        float xd = 0.0F;
        float yd = 0.0F;
        float wd = 0.0F;
        float speed = 0.002F;

        void init() {
            xd = 0.0F;
            yd = 0.0F;
            wd = 0.0F;
        }
        // Advances the leg and moves the floor; true on the step that completes it.
        bool update(Floor& floor, int delta);
    };

    // Asks for what every floor shares, once at start-up.
    static void init();

    // For the derived floors: the script from `id` and the resting state, nothing
    // else. A derived floor sets up its own shape and drawing and steps itself.
    explicit Floor(std::optional<std::string> id);
    // A plain slab: `data` chooses fall, fade or step, `id` gives the script.
    // Throws std::invalid_argument for a number that does not read, or is not
    // finite, and for a script word left without its number.
    Floor(std::optional<std::string> id, float x, float y, float width, float height,
          float thickness, FloorStyle style, std::optional<std::string> data);

    Body* getBody() override { return nullptr; }
    // The rectangle, until a fall has emptied it: an empty box still meets a circle
    // round its corner, so floor tests then get one outside every level.
    Shape* getShape() override { return fallen ? &gone : &box; }
    void createImpl() override {}
    void destroy() override;
    void renderImpl(int delta, bool reflected) override;
    void renderOtherImpl(int delta, bool reflected) override;
    void update(GlobalEmitter& emitter, int delta, float rx, float ry) override;
    // Arms a fall floor the first time a ball is reported; a floor always lets the
    // ball through.
    bool hit(Ball* ball, float depth) override;
    std::unique_ptr<MapElement> copy(Map& map) const override;
    Floor* asFloor() override { return this; }

    // The height the level sees; never changed by shaking or falling.
    virtual float getZ() const { return zoffset; }
    // The faces, emitted into the display lists.
    virtual void renderBox();
    virtual void renderEdges();
    // Advances the move script.
    virtual void move(int delta);
    // The shift the move script made in the latest step.
    virtual float getLastMoveX() const { return lastMoveX; }
    virtual float getLastMoveY() const { return lastMoveY; }

    const AABox& getBox() const { return box; }
    // The drawing offset while shaking or falling: 0 at rest, negative below.
    float getFallOffset() const { return z; }
    bool isFaded() const { return fader && faded; }
    bool isWood() const { return wood; }
    const std::vector<Move>& getMoves() const { return moves; }
    const FloorStyle& getStyle() const { return style; }

    static inline sound::Sound* snap = nullptr;
    static inline sound::Sound* click = nullptr;

protected:
    // Reads the move script from the id; a word other than the five is logged and
    // skipped with its number.
    void processMovement(const std::optional<std::string>& scriptId);
    // Draws one list at the slab's place, see-through while it falls.
    void drawList(render::DisplayList& list, void (Floor::*build)());
    // The style's texture, looked up at the first drawing: a level read before the
    // textures were loaded still finds its own.
    render::Texture& styleTexture();
    // The four sides of a slab over `at`, between a begin and an end of quads, from
    // `top` down to `base`. Along a face the texture runs from `tex`'s coordinates,
    // shifted by where the face lies, at `uScale` a unit; down it, from 0 to `vBase`.
    static void renderSides(const AABox& tex, const AABox& at, float top, float base, float uScale,
                            float vBase);

    AABox box{0.0F, 0.0F, 0.0F, 0.0F};
    render::Texture* texture = nullptr;
    float h = 0.0F;
    render::DisplayList top;
    render::DisplayList edges;
    FloorStyle style = FloorStyle::marble();
    std::string data;
    bool fall = false;
    float z = 0.0F;
    float vz = 0.0F;
    int fallTimer = 500;
    bool startFall = false;
    float wiggle = 0.0F;
    int fadeTimer = 0;
    bool fader = false;
    bool faded = false;
    float ox = 0.0F;
    float oy = 0.0F;
    std::optional<std::string> id;
    std::vector<Move> moves;
    std::size_t currentMove = 0;
    bool wood = false;
    float lastMoveX = 0.0F;
    float lastMoveY = 0.0F;

private:
    void renderTop();
    // The rectangle the lists are built from: the slab as constructed.
    AABox restBox{0.0F, 0.0F, 0.0F, 0.0F};
    // Set once a fall has emptied the rectangle; the slab is still drawn at its corner.
    bool fallen = false;
    AABox gone{10000.0F, 10000.0F, 0.0F, 0.0F};
};

}  // namespace lumenfell::marbolix
