/*
 * Pulls nearby balls towards a fixed post and draws that post with a turning centre. Each update
 * fetches the balls from the map again and changes their velocity directly, so no state about a
 * ball is kept between updates. The only thing that changes in the post's own look is ang, which
 * update advances and renderImpl reads.
 */
#include "marbolix/items/GravityProducer.h"

#include <GL/gl.h>

#include "marbolix/floors/Floor.h"
#include "marbolix/items/ItemSupport.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "render/models/obj/ObjLoader.h"
#include "render/models/obj/ObjModel.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"
#include "render/util/Color.h"

namespace lumenfell::marbolix {

GravityProducer::GravityProducer(Map& level, float cx, float cy, const std::string& text)
    : x(cx), y(cy), data(text), map(&level), bounds(cx, cy, kRadius) {}

void GravityProducer::createImpl() {
    balls.reserve(map->getBalls().size());
}

void GravityProducer::update(GlobalEmitter& /*emitter*/, int delta, float /*rx*/, float /*ry*/) {
    const auto d = static_cast<float>(delta);
    ang += 0.6F * d;
    // One subtraction is enough as long as a step turns less than a full circle, that is, for a
    // delta below 600.
    if (ang >= 360.0F) {
        ang -= 360.0F;
    }
    map->getElements(balls);
    for (Ball* ball : balls) {
        const float dx = x - ball->getX();
        const float dy = y - ball->getY();
        const float d2 = dx * dx + dy * dy;
        // A ball on the very centre (never by rolling: the post is solid) has no
        // direction to be pulled in.
        if (d2 < kRangeSquared && d2 > 0.0F) {
            // Dividing by the squared distance makes the pull fall off with plain distance. A ball
            // 2 units to the right has dx -2 and d2 4, which gives -0.003 per ms; at 4 units it is
            // -0.0015. At exactly 5 units there is none.
            ball->adjustVelocity(d * (dx / d2 * POWER), d * (dy / d2 * POWER));
        }
    }
}

void GravityProducer::renderImpl(int /*delta*/, bool reflected) {
    if (reflected) {
        return;
    }
    glPushMatrix();
    glTranslatef(x, y, 0.0F);
    glScalef(1.5F, 1.5F, 1.5F);
    Map::render(texture, model3, nullptr, true, 1.0F);
    glTranslatef(0.0F, 0.0F, 1.0F / 15.0F);
    render::Texture::bindNone();
    glRotatef(ang, 0.0F, 0.0F, 1.0F);
    Map::render(nullptr, model1, &render::Color::green, false);
    // Only the centre turns, so the angle is taken back before the cover is drawn.
    glRotatef(-ang, 0.0F, 0.0F, 1.0F);
    glEnable(GL_BLEND);
    glColor4f(0.4F, 0.9F, 1.0F, 0.3F);
    model2->render();
    // glPopMatrix does not restore the colour, so the cover's tint is replaced here before later
    // drawing can pick it up.
    glColor4f(1.0F, 1.0F, 1.0F, 0.5F);
    glDisable(GL_BLEND);
    glPopMatrix();
}

std::unique_ptr<MapElement> GravityProducer::copy(Map& level) const {
    return items::guardedCopy([&] { return std::make_unique<GravityProducer>(level, x, y, data); });
}

void GravityProducer::init() {
    model3 = render::ObjLoader::loadObj("res/g_base.obj");
    model1 = render::ObjLoader::loadObj("res/g_centre.obj");
    model2 = render::ObjLoader::loadObj("res/g_cover.obj");
    texture = render::TextureLoader::get().getTextureLinear("res/metal.tga");
}

}  // namespace lumenfell::marbolix
