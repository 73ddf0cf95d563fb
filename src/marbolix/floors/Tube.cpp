/*
 * Turns a floor rectangle into a pipe, fenced by two wall blocks and drawn as ten flat quads. The
 * constructor fixes the direction and cuts the strip; createImpl and the drawing both read that
 * result, so walls and pipe agree. Drawing happens in renderOtherImpl alone, which places the axis
 * and hands the geometry for the chosen direction to the inherited display list.
 */
#include "marbolix/floors/Tube.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

#include "marbolix/floors/Block.h"
#include "marbolix/level/Map.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"
#include "util/Log.h"

namespace lumenfell::marbolix {

namespace {

// The pipe's radius; its axis lies as high, so its lowest line meets the floor.
constexpr float kRadius = 0.6F;
constexpr int kSegments = 10;
constexpr float kWall = 0.1F;
constexpr float kWallHeight = 0.05F;

}  // namespace

void Tube::init() {
    noise = sound::SoundStore::get().getOgg("res/sounds/teleport.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/tube.tga");
}

Tube::Tube(std::optional<std::string> tubeId, Map& level, float tx, float ty, float twidth,
           float theight, float thickness)
    : Floor(std::move(tubeId)), horizontal(twidth > theight), map(&level) {
    box.set(tx, ty, horizontal ? twidth : 1.0F, horizontal ? 1.0F : theight);
    // Stored negated, so copy has to pass -h: a thickness of 0.5 is held as -0.5 and handed on as
    // 0.5.
    h = -thickness;
}

void Tube::createImpl() {
    try {
        const auto wall = [this](float wx, float wy, float ww, float wh) {
            map->addItem(std::make_unique<Block>(*map, wx, wy, ww, wh, kWallHeight,
                                                 Block::Type::INVISIBLE, false));
        };
        const float x = box.getX();
        const float y = box.getY();
        const float width = box.getWidth();
        const float height = box.getHeight();
        if (horizontal) {
            // The walls stand outside the strip: for y 2 they cover 1.9 to 2 and 3 to 3.1, leaving
            // the full unit between them free.
            wall(x, y - kWall, width, kWall);
            wall(x, y + height, width, kWall);
        } else {
            wall(x - kWall, y, kWall, height);
            wall(x + width, y, kWall, height);
        }
    } catch (const std::exception& failure) {
        util::Log::log(failure);
    }
}

std::unique_ptr<MapElement> Tube::copy(Map& level) const {
    try {
        return std::make_unique<Tube>(id, level, box.getX(), box.getY(), box.getWidth(),
                                      box.getHeight(), -h);
    } catch (const std::exception& failure) {
        util::Log::log(failure);
        return nullptr;
    }
}

void Tube::renderOtherImpl(int /*delta*/, bool /*reflected*/) {
    glPushMatrix();
    // The pipe is seen from inside as well as outside, so both faces must be drawn. The matrix
    // push does not save these switches; they are set back by hand below to fixed values, not to
    // what the caller had.
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glTranslatef(box.getX() + box.getWidth() / 2.0F, box.getY() + box.getHeight() / 2.0F, kRadius);
    glColor4f(1.0F, 1.0F, 1.0F, 0.9F);
    // This is Tube's static texture, which hides the Floor member of the same name.
    if (texture != nullptr) {
        texture->bind();
    }
    top.draw([this] {
        if (horizontal) {
            renderHorizontal();
        } else {
            renderVertical();
        }
    });
    glColor4f(1.0F, 1.0F, 1.0F, 0.5F);
    glDisable(GL_BLEND);
    glEnable(GL_LIGHTING);
    glEnable(GL_CULL_FACE);
    glPopMatrix();
}

namespace {

// Emits the ten quads around an axis of length `length`; `place` turns a position
// along the axis and a point of the circle into a vertex.
template <typename Place>
void pipe(float length, Place&& place) {
    constexpr double kTurn = 2.0 * std::numbers::pi;
    glBegin(GL_QUADS);
    for (int i = 0; i < kSegments; ++i) {
        const double a0 = std::numbers::pi + i * kTurn / kSegments;
        // Each step is 36 degrees, starting at the side of the pipe and passing below first. The
        // end angle uses the same expression as the next quad's start angle, so neighbouring edges
        // coincide and no gap opens.
        const double a1 = std::numbers::pi + (i + 1) * kTurn / kSegments;
        const float t0 = static_cast<float>(i) / kSegments;
        const float t1 = static_cast<float>(i + 1) / kSegments;
        const auto c0 = static_cast<float>(kRadius * std::cos(a0));
        const auto s0 = static_cast<float>(kRadius * std::sin(a0));
        const auto c1 = static_cast<float>(kRadius * std::cos(a1));
        const auto s1 = static_cast<float>(kRadius * std::sin(a1));
        glTexCoord2f(0.0F, t0);
        place(-length / 2.0F, c0, s0);
        // The texture repeats once per unit of length and wraps once around the pipe, whatever the
        // length.
        glTexCoord2f(length, t0);
        place(length / 2.0F, c0, s0);
        glTexCoord2f(length, t1);
        place(length / 2.0F, c1, s1);
        glTexCoord2f(0.0F, t1);
        place(-length / 2.0F, c1, s1);
    }
    glEnd();
}

}  // namespace

void Tube::renderHorizontal() {
    pipe(box.getWidth(), [](float along, float c, float s) { glVertex3f(along, c, s); });
}

void Tube::renderVertical() {
    // Exchanging x and y mirrors the pipe and so reverses the winding of its quads, which does not
    // show because culling is off while it is drawn.
    pipe(box.getHeight(), [](float along, float c, float s) { glVertex3f(c, along, s); });
}

}  // namespace lumenfell::marbolix
