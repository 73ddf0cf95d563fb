/*
 * Draws a round post as twelve upright quads with an optional lid of twelve triangles, and
 * supplies the solid body that balls meet. The texture is shared by every post and loaded by init;
 * the shape, the heights and the display list belong to each post. Nothing here changes a post
 * once it is built, so its recorded geometry needs no refresh.
 */
#include "marbolix/floors/Cylinder.h"

#include <GL/gl.h>

#include "marbolix/floors/CapsuleOutline.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"
#include "util/Log.h"

namespace lumenfell::marbolix {

namespace {

constexpr int kSides = 12;
// Twelve steps of 30 degrees close the circle, so this depends on kSides.
constexpr float kStep = 30.0F;

}  // namespace

void Cylinder::init() {
    texture = render::TextureLoader::get().getTextureLinear("res/crate.tga");
}

// The body is built from bounds, which works because bounds is declared before it in the class.
// The lower height comes first here, whereas renderCylinder takes the top first.
Cylinder::Cylinder(float cx, float cy, float r, float base, float lid)
    : bounds(cx, cy, r), top(lid), bottom(base), body(bounds) {}

std::unique_ptr<MapElement> Cylinder::copy(Map& /*map*/) const {
    try {
        return std::make_unique<Cylinder>(bounds.getX(), bounds.getY(), bounds.getRadius(), bottom,
                                          top);
    } catch (const std::exception& failure) {
        util::Log::log(failure);
        return nullptr;
    }
}

void Cylinder::destroy() {
    list.release();
}

void Cylinder::renderImpl(int /*delta*/, bool /*reflected*/) {
    // Without a texture the post is still drawn, with whatever texture is bound at the time.
    if (texture != nullptr) {
        texture->bind();
    }
    list.draw(
        [this] { renderCylinder(bounds.getX(), bounds.getY(), bounds.getRadius(), top, bottom); });
}

void Cylinder::renderCylinder(float x, float y, float rad, float top, float bottom, bool caps) {
    // Side i ends on the same angle at which side i + 1 starts, so their corners coincide without
    // a gap.
    const auto rim = [&](int i, float& px, float& py) {
        const float a = kStep * static_cast<float>(i);
        px = x + rad * CapsuleOutline::cosDeg(a);
        py = y + rad * CapsuleOutline::sinDeg(a);
    };
    glBegin(GL_QUADS);
    for (int i = 0; i < kSides; ++i) {
        float ax = 0.0F;
        float ay = 0.0F;
        float bx = 0.0F;
        float by = 0.0F;
        rim(i, ax, ay);
        rim(i + 1, bx, by);
        glNormal3f(ax - x, ay - y, 0.0F);
        glTexCoord2f(0.0F, 0.0F);
        glVertex3f(ax, ay, bottom);
        glNormal3f(bx - x, by - y, 0.0F);
        glTexCoord2f(1.0F, 0.0F);
        glVertex3f(bx, by, bottom);
        glTexCoord2f(1.0F, 1.0F);
        glVertex3f(bx, by, top);
        glNormal3f(ax - x, ay - y, 0.0F);
        glTexCoord2f(0.0F, 1.0F);
        glVertex3f(ax, ay, top);
    }
    glEnd();
    if (!caps) {
        return;
    }
    // The lid is a fan around the centre at the top height. No matching disc is drawn at the
    // bottom.
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < kSides; ++i) {
        float ax = 0.0F;
        float ay = 0.0F;
        float bx = 0.0F;
        float by = 0.0F;
        rim(i, ax, ay);
        rim(i + 1, bx, by);
        glNormal3f(0.0F, 0.0F, 1.0F);
        glTexCoord2f(0.5F, 0.5F);
        glVertex3f(x, y, top);
        glTexCoord2f((ax - x) * 0.05F, (ay - y) * 0.05F);
        glVertex3f(ax, ay, top);
        glTexCoord2f((bx - x) * 0.05F, (by - y) * 0.05F);
        glVertex3f(bx, by, top);
    }
    glEnd();
}

}  // namespace lumenfell::marbolix
