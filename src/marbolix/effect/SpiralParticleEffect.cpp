/*
 * Lays sparks round a circle on a countdown and lets each one's remaining life set its opacity and
 * climbing speed.
 */
#include "marbolix/effect/SpiralParticleEffect.h"

#include "marbolix/util/FastTrig.h"
#include "render/particles/ParticleEngine.h"

namespace lumenfell::marbolix {

void SpiralParticleEffect::update(ParticleProvider& provider, render::ParticleEngine& engine,
                                  int delta) {
    countDown -= delta;
    if (countDown >= 0) {
        return;
    }
    countDown = 40;
    const int index = provider.getParticle(*this, 3000);
    if (index < 0) {
        return;
    }
    engine.setSize(index, 0.2F);
    const auto c = static_cast<float>(FastTrig::cos(next));
    const auto s = static_cast<float>(FastTrig::sin(next));
    engine.setPos(index, static_cast<float>(x) + 0.5F + 0.3F * c, 0.0F,
                  static_cast<float>(z) + 0.5F + 0.3F * s);
    engine.setVelocity(index, 0.0F, 0.0F, 0.0F);
    // Advanced only when a spark was really placed, so an empty pool leaves no gap in the circle.
    // At 0.6 radians a step, a turn takes about ten and a half sparks.
    next += 0.6F;
}

void SpiralParticleEffect::updateParticle(int index, int /*delta*/, render::ParticleEngine& engine,
                                          int life) {
    const auto left = static_cast<float>(life);
    engine.setColor(index, 1.0F, 1.0F, 0.0F, left / 3000.0F);
    // The speed is recomputed from life, not accumulated: 0.1 at 3000 ms left, 0.55 at 1500 and
    // nearly 1.0 at the end.
    engine.setVelocity(index, 0.0F, 1.0F - 0.0003F * left, 0.0F);
}

}  // namespace lumenfell::marbolix
