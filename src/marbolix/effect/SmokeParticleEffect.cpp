/*
 * Emits smoke puffs on a countdown and recolours each one from the life it has left. Size,
 * position and velocity are all set when a puff is taken, because a reused particle still carries
 * its old values.
 */
#include "marbolix/effect/SmokeParticleEffect.h"

#include "marbolix/play/Ball.h"
#include "render/particles/ParticleEngine.h"

namespace lumenfell::marbolix {

void SmokeParticleEffect::update(ParticleProvider& provider, render::ParticleEngine& engine,
                                 int delta) {
    countDown -= delta;
    // Zero still waits: with 10 ms steps a puff comes on every 21st step.
    if (countDown >= 0) {
        return;
    }
    // Set, not added: one puff at most however long the step was.
    countDown = 200;
    const int index = provider.getParticle(*this, 3000);
    if (index < 0) {
        return;
    }
    engine.setSize(index, 0.15F + 0.2F * Ball::randomFloat());
    const float px = static_cast<float>(x) + 0.5F + (0.1F * Ball::randomFloat() - 0.05F);
    const float pz = static_cast<float>(z) + 0.5F + (0.1F * Ball::randomFloat() - 0.05F);
    engine.setPos(index, px, 0.25F, pz);
    const float vx = 0.2F * Ball::randomFloat() - 0.1F;
    const float vy = 0.2F * Ball::randomFloat() - 0.1F;
    engine.setVelocity(index, vx, vy, 0.3F * Ball::randomFloat() + 0.2F);
}

void SmokeParticleEffect::updateParticle(int index, int /*delta*/, render::ParticleEngine& engine,
                                         int life) {
    // Green and opacity fall with life while red stays at full strength until near the end.
    // Without the random flicker, a life of 1500 gives red 15, green 0.43 and opacity 0.5.
    const float c = 20.0F * Ball::randomFloat() + static_cast<float>(life);
    engine.setColor(index, c / 100.0F, c / 3500.0F, 0.0F, static_cast<float>(life) / 3000.0F);
}

}  // namespace lumenfell::marbolix
