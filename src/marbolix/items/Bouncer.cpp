/*
 * Kicks the ball on contact and swells the drum for a moment. hit() sets the swell, update()
 * shrinks it and renderImpl() turns it into a scale. The collision circle keeps its size
 * throughout.
 */
#include "marbolix/items/Bouncer.h"

#include <GL/gl.h>

#include "marbolix/items/ItemSupport.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "render/models/obj/ObjLoader.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

Bouncer::Bouncer(Map& level, float cx, float cy, const std::string& text)
    : x(cx), y(cy), map(&level), data(text), bounds(cx, cy, kRadius) {}

bool Bouncer::hit(Ball* ball, float /*depth*/) {
    if (ball != nullptr) {
        // The kick points toward the centre: a ball 0.6 to the right gets -1.5 in x. The solid
        // contact, from the false returned below, turns that into speed away.
        ball->adjustVelocity((x - ball->getX()) * kKick, (y - ball->getY()) * kKick);
    }
    scale = 0.3F;
    playEffect(rebound, 0.9F + 0.1F * Ball::randomFloat(), 1.0F);
    return false;
}

void Bouncer::update(GlobalEmitter& /*emitter*/, int delta, float /*rx*/, float /*ry*/) {
    if (scale > 0.0F) {
        // A swell of 0.3 at 0.001 per ms lasts 300 ms; a new hit starts it afresh.
        scale -= 0.001F * static_cast<float>(delta);
        if (scale < 0.0F) {
            scale = 0.0F;
        }
    }
}

void Bouncer::renderImpl(int /*delta*/, bool reflected) {
    glPushMatrix();
    glTranslatef(x, y, 0.0F);
    glScalef(1.0F + scale, 1.0F + scale, 1.0F);
    Map::render(texture, model, nullptr, !reflected);
    glPopMatrix();
}

std::unique_ptr<MapElement> Bouncer::copy(Map& level) const {
    return items::guardedCopy([&] { return std::make_unique<Bouncer>(level, x, y, data); });
}

void Bouncer::init() {
    model = render::ObjLoader::loadObj("res/bouncer.obj");
    rebound = sound::SoundStore::get().getOgg("res/sounds/rebound.ogg");
    texture = render::TextureLoader::get().getTextureLinear("res/bouncer.tga");
}

}  // namespace lumenfell::marbolix
