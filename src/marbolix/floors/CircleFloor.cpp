/*
 * Draws a round floor as twenty flat wedges with a rim of twenty quads. The constructor keeps the
 * thickness in h as a negative depth: renderEdges uses it directly as the z of the rim's lower
 * edge, and copy negates it again. The top and the rim go through separate display lists, one for
 * each render method. Both are built in level coordinates, so neither is translated before
 * drawing.
 */
#include "marbolix/floors/CircleFloor.h"

#include <GL/gl.h>

#include "marbolix/floors/CapsuleOutline.h"
#include "render/texture/Texture.h"
#include "util/Log.h"

namespace lumenfell::marbolix {

namespace {

constexpr float kTop = 0.001F;
constexpr int kSegments = 20;
// Twenty steps of 18 degrees make the full 360, so this and kSegments must change together or the
// disc is left open or overlaps itself.
constexpr float kStep = 18.0F;

}  // namespace

CircleFloor::CircleFloor(std::optional<std::string> floorId, float x, float y, float r,
                         float height, FloorStyle floorStyle)
    : Floor(std::move(floorId)), bounds(x, y, r) {
    style = std::move(floorStyle);
    h = -height;
}

std::unique_ptr<MapElement> CircleFloor::copy(Map& /*map*/) const {
    try {
        // The constructor parses the id again and can throw, so a caller has to expect null.
        return std::make_unique<CircleFloor>(id, bounds.getX(), bounds.getY(), bounds.getRadius(),
                                             -h, style);
    } catch (const std::exception& failure) {
        util::Log::log(failure);
        return nullptr;
    }
}

void CircleFloor::renderImpl(int /*delta*/, bool /*reflected*/) {
    styleTexture().bind();
    top.draw([this] { renderTop(); });
}

void CircleFloor::renderOtherImpl(int /*delta*/, bool /*reflected*/) {
    styleTexture().bind();
    edges.draw([this] { renderEdges(); });
}

void CircleFloor::renderTop() {
    const float cx = bounds.getX();
    const float cy = bounds.getY();
    const float r = bounds.getRadius();
    const float s = style.getTextureScale() * 0.5F;
    // Texture coordinates come from the position in the level, not from the disc's centre. At
    // texture scale 1, s is 0.5, so x = 3 gives u = 1.5 and the pattern repeats every 2 units.
    const auto vertex = [s](float x, float y) {
        glTexCoord2f(x * s, y * s);
        glVertex3f(x, y, kTop);
    };
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < kSegments; ++i) {
        const float a = kStep * static_cast<float>(i);
        glNormal3f(0.0F, 0.0F, 1.0F);
        vertex(cx, cy);
        vertex(cx + r * CapsuleOutline::cosDeg(a), cy + r * CapsuleOutline::sinDeg(a));
        vertex(cx + r * CapsuleOutline::cosDeg(a + kStep),
               cy + r * CapsuleOutline::sinDeg(a + kStep));
    }
    glEnd();
}

void CircleFloor::renderEdges() {
    const float cx = bounds.getX();
    const float cy = bounds.getY();
    const float r = bounds.getRadius();
    const float s = style.getTextureScale() * 0.5F;
    glBegin(GL_QUADS);
    for (int i = 0; i < kSegments; ++i) {
        const float a = kStep * static_cast<float>(i);
        const float ax = cx + r * CapsuleOutline::cosDeg(a);
        const float ay = cy + r * CapsuleOutline::sinDeg(a);
        const float bx = cx + r * CapsuleOutline::cosDeg(a + kStep);
        const float by = cy + r * CapsuleOutline::sinDeg(a + kStep);
        // The normals point out from the centre, so two neighbouring quads agree on the normal at
        // the edge they share.
        glNormal3f(ax - cx, ay - cy, 0.0F);
        glTexCoord2f(ax * s, s);
        glVertex3f(ax, ay, h);
        glNormal3f(bx - cx, by - cy, 0.0F);
        glTexCoord2f(bx * s, s);
        glVertex3f(bx, by, h);
        glTexCoord2f(bx * s, 0.0F);
        glVertex3f(bx, by, 0.0F);
        glNormal3f(ax - cx, ay - cy, 0.0F);
        glTexCoord2f(ax * s, 0.0F);
        glVertex3f(ax, ay, 0.0F);
    }
    glEnd();
}

}  // namespace lumenfell::marbolix
