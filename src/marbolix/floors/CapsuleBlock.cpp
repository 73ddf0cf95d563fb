/*
 * Builds a solid rail from two end points and a radius, and draws it from the same capsule that
 * serves as its collision shape. The shape is fixed at construction and update() does nothing, so
 * the geometry is handed to a display list. renderCapsule() uses no member, and takes the offsets
 * of the long sides and the corners of the rounded ends from CapsuleOutline.
 */
#include "marbolix/floors/CapsuleBlock.h"

#include <GL/gl.h>

#include "marbolix/floors/CapsuleOutline.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"

namespace lumenfell::marbolix {

namespace {

constexpr float kHeight = 0.6F;

}  // namespace

void CapsuleBlock::init() {
    crate = render::TextureLoader::get().getTextureLinear("res/wood2.tga");
}

// shape must stay declared before body in the class: members are initialised in that order, and
// body is built from the finished shape.
CapsuleBlock::CapsuleBlock(float ax1, float ay1, float ax2, float ay2, float r)
    : shape(render::Tuple2(ax1, ay1), render::Tuple2(ax2, ay2), r), body(shape) {}

std::unique_ptr<MapElement> CapsuleBlock::copy(Map& /*map*/) const {
    return std::make_unique<CapsuleBlock>(shape.getP1().x, shape.getP1().y, shape.getP2().x,
                                          shape.getP2().y, shape.getRadius());
}

void CapsuleBlock::destroy() {
    list.release();
}

void CapsuleBlock::renderImpl(int /*delta*/, bool /*reflected*/) {
    if (crate != nullptr) {
        crate->bind();
    }
    list.draw([this] {
        renderCapsule(shape.getP1().x, shape.getP1().y, shape.getP2().x, shape.getP2().y,
                      shape.getRadius());
    });
}

void CapsuleBlock::renderCapsule(float x1, float y1, float x2, float y2, float radius) {
    const CapsuleOutline outline(x1, y1, x2, y2, radius);
    const float nx = outline.nx;
    const float ny = outline.ny;
    // The step from the centre line out to a long side; one side adds it and the other subtracts
    // it.
    const float tx = nx * radius;
    const float ty = ny * radius;
    const auto corner = [](float u, float v, float x, float y, float z) {
        glTexCoord2f(u, v);
        glVertex3f(x, y, z);
    };

    glBegin(GL_QUADS);
    // The texture repeats five times along a side whatever its length: a rail 4 long has a repeat
    // every 0.8 units. The two sides list their corners in opposite orders, which gives both the
    // same winding seen from outside.
    glNormal3f(-nx, -ny, 0.0F);
    corner(5.0F, 0.0F, x2 - tx, y2 - ty, 0.0F);
    corner(5.0F, 1.0F, x2 - tx, y2 - ty, kHeight);
    corner(0.0F, 1.0F, x1 - tx, y1 - ty, kHeight);
    corner(0.0F, 0.0F, x1 - tx, y1 - ty, 0.0F);
    glNormal3f(nx, ny, 0.0F);
    corner(5.0F, 0.0F, x2 + tx, y2 + ty, 0.0F);
    corner(0.0F, 0.0F, x1 + tx, y1 + ty, 0.0F);
    corner(0.0F, 1.0F, x1 + tx, y1 + ty, kHeight);
    corner(5.0F, 1.0F, x2 + tx, y2 + ty, kHeight);
    outline.forEachEndSegment(outline.skew(),
                              [&](float ex, float ey, float ax, float ay, float bx, float by) {
                                  // Each normal points from the end's centre out to its corner, so
                                  // the light runs smoothly over the flat segments. A normal stays
                                  // current until replaced: the one for b serves two corners, and
                                  // the one for a must be set again for the last.
                                  glNormal3f(ax - ex, ay - ey, 0.0F);
                                  corner(0.0F, 0.0F, ax, ay, 0.0F);
                                  glNormal3f(bx - ex, by - ey, 0.0F);
                                  corner(1.0F, 0.0F, bx, by, 0.0F);
                                  corner(1.0F, 1.0F, bx, by, kHeight);
                                  glNormal3f(ax - ex, ay - ey, 0.0F);
                                  corner(0.0F, 1.0F, ax, ay, kHeight);
                              });
    glEnd();

    glBegin(GL_TRIANGLES);
    glNormal3f(0.0F, 0.0F, 1.0F);
    // The lids always start half a step round, whatever the walls do.
    outline.forEachTopCorner(-15.0F, [](float x, float y) {
        glTexCoord2f(x * 0.5F, y * 0.5F);
        glVertex3f(x, y, kHeight);
    });
    glEnd();
}

}  // namespace lumenfell::marbolix
