/*
 * Turns elapsed time into particles set in a small circle round a moving thing. update() asks the
 * provider for each one, naming this effect as its owner, and gives it size, place and upward
 * speed; updateParticle() then colours it from its remaining life. next carries the angle on from
 * one update to the following one, so the circle does not restart each step.
 */
#include "marbolix/effect/TrailParticleEffect.h"

#include "marbolix/effect/Position.h"
#include "marbolix/play/Ball.h"
#include "marbolix/util/FastTrig.h"
#include "render/particles/ParticleEngine.h"

namespace lumenfell::marbolix {

TrailParticleEffect::TrailParticleEffect(const Position& followed)
    : x(followed.getX()), z(followed.getY()), entity(&followed) {}

void TrailParticleEffect::update(ParticleProvider& provider, render::ParticleEngine& engine,
                                 int delta) {
    if (entity->done()) {
        return;
    }
    countDown -= delta;
    // One particle for every 5 ms gone by, so a long step catches up.
    while (countDown < 0) {
        // Added before a particle is asked for, so a refusal cannot keep the loop going. From 0, a
        // step of 12 ms runs -12, -7, -2, 3: three particles.
        countDown += 5;
        const int index = provider.getParticle(*this, 1000);
        if (index < 0) {
            continue;
        }
        engine.setSize(index, 0.1F);
        const auto c = static_cast<float>(FastTrig::cos(next));
        const auto s = static_cast<float>(FastTrig::sin(next));
        engine.setPos(index, static_cast<float>(x) + 0.5F + 0.2F * c,
                      static_cast<float>(entity->getY()), static_cast<float>(z) + 0.5F + 0.2F * s);
        engine.setVelocity(index, 0.0F, 0.5F * Ball::randomFloat(), 0.0F);
        next += 0.4F;
    }
}

void TrailParticleEffect::updateParticle(int index, int /*delta*/, render::ParticleEngine& engine,
                                         int life) {
    const float alpha = (20.0F * Ball::randomFloat() + static_cast<float>(life)) / 1000.0F;
    engine.setColor(index, 1.0F, 0.0F, 1.0F, alpha);
}

}  // namespace lumenfell::marbolix
