/*
 * Draws a collectable pill, feeds its sparkles and powers up the ball that touches it. The first
 * level update registers the pill with the global emitter as a particle effect, and the particle
 * methods work through the engine they are handed. A touch removes the pill from the map and sets
 * done, which finished() reports to whoever runs the effect.
 */
#include "marbolix/items/PowerPill.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

#include "marbolix/effect/GlobalEmitter.h"
#include "marbolix/items/ItemSupport.h"
#include "marbolix/level/Map.h"
#include "marbolix/play/Ball.h"
#include "render/models/obj/ObjLoader.h"
#include "render/models/obj/ObjModel.h"
#include "render/particles/ParticleEngine.h"
#include "render/texture/Texture.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {

PowerPill::PowerPill(Map& level, float cx, float cy, const std::string& text)
    : bounds(cx, cy, kRadius), x(cx), y(cy), map(&level), id(text) {}

// A null emitter marks a pill that is not yet registered, so the effect is added on the first call
// and not again.
void PowerPill::update(GlobalEmitter& hub, int /*delta*/, float /*rx*/, float /*ry*/) {
    if (emitter == nullptr) {
        emitter = &hub;
        hub.addEffect(*this);
    }
}

void PowerPill::renderImpl(int /*delta*/, bool /*reflected*/) {
    // The sphere model has radius 0.4; it is drawn at the pill's own radius, with
    // no outline in either pass.
    constexpr float scale = kRadius / 0.4F;
    render::Texture::bindNone();
    glColor4f(0.0F, 1.0F, 0.0F, 0.4F);
    glPushMatrix();
    glTranslatef(x, y, 0.4F);
    glScalef(scale, scale, scale);
    model->render();
    glPopMatrix();
    // The matrix stack does not restore the colour, so the green is replaced by hand for whatever
    // is drawn next.
    glColor4f(1.0F, 1.0F, 1.0F, 0.4F);
}

// A null ball still uses up the pill, but nothing is powered. Members are used after removeItem,
// so the map must not destroy the pill inside that call.
bool PowerPill::hit(Ball* ball, float /*depth*/) {
    if (ball != nullptr) {
        ball->powerOn();
    }
    map->removeItem(*this);
    playEffect(collect, 1.5F, 1.0F);
    done = true;
    return true;
}

// Built from position and id only, so the copy is unregistered and uncollected whatever this
// pill's state.
std::unique_ptr<MapElement> PowerPill::copy(Map& level) const {
    return items::guardedCopy([&] { return std::make_unique<PowerPill>(level, x, y, id); });
}

void PowerPill::update(ParticleProvider& provider, render::ParticleEngine& engine, int /*delta*/) {
    const int p = provider.getParticle(*this, 600);
    // -1 means no particle was granted; this step then goes without a sparkle.
    if (p == -1) {
        return;
    }
    const auto a = static_cast<float>(Ball::random() * 2.0 * std::numbers::pi);
    const auto r = static_cast<float>(Ball::random() * 0.3);
    const auto z = static_cast<float>(Ball::random() * 0.35);
    engine.setPos(p, x + r * std::cos(a), y + r * std::sin(a), z);
    engine.setSize(p, 0.06F);
    engine.setColor(p, 1.0F, 1.0F, 1.0F, 1.0F);
    engine.setVelocity(p, 0.0F, 0.0F, 1.0F);
}

void PowerPill::updateParticle(int particle, int /*delta*/, render::ParticleEngine& engine,
                               int /*lifeLeft*/) {
    // Once a step, whatever its length: yellow within 100 ms, gone after 500.
    engine.adjustColor(particle, 0.0F, 0.0F, -0.05F, -0.01F);
}

void PowerPill::init() {
    collect = sound::SoundStore::get().getOgg("res/sounds/collect.ogg");
    model = render::ObjLoader::loadObj("res/ball.obj");
}

}  // namespace lumenfell::marbolix
