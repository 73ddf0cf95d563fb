/*
 * Throws up a single burst of drops on the first update and makes no more after it; later updates
 * only run the countdown. From then on updateParticle shapes each drop's flight, pulling it down,
 * shrinking it and fading it out.
 */
#include "marbolix/effect/SplashParticleEffect.h"

#include "marbolix/play/Ball.h"
#include "marbolix/util/FastTrig.h"
#include "render/particles/ParticleEngine.h"

namespace lumenfell::marbolix {

namespace {

// The 30 degrees between two directions of the rings, in radians.
constexpr float kStep = 0.5235988F;

}  // namespace

void SplashParticleEffect::update(ParticleProvider& provider, render::ParticleEngine& engine,
                                  int delta) {
    if (first) {
        first = false;
        // Each drop: (ring radius, least upward speed, spread of the upward speed).
        struct Ring {
            float radius;
            float rise;
            float spread;
        };
        constexpr Ring kRings[] = {{0.3F, 3.0F, 0.2F}, {0.2F, 3.4F, 0.3F}};
        // Twelve directions times two rings ask for 24 drops. For example, i = 3 is 90 degrees,
        // where c is about 0 and s about 1, so the drops start on the z side.
        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) * kStep;
            const auto c = static_cast<float>(FastTrig::cos(a));
            const auto s = static_cast<float>(FastTrig::sin(a));
            for (const Ring& ring : kRings) {
                const int index = provider.getParticle(*this, 1000);
                if (index < 0) {
                    // A refused request loses just this one drop; the others are still tried.
                    continue;
                }
                engine.setSize(index, 0.2F + 0.15F * Ball::randomFloat());
                const float dx = 0.1F * Ball::randomFloat() + ring.radius * c;
                const float dz = 0.1F * Ball::randomFloat() + ring.radius * s;
                engine.setPos(index, x + dx, 0.0F, z + dz);
                // The offset from the centre doubles as the sideways velocity, so drops fly
                // outwards and those starting further out fly faster. With no random part,
                // direction 0 on the first ring starts 0.3 out and moves at (0.3, 3.0, 0).
                engine.setVelocity(index, dx, ring.spread * Ball::randomFloat() + ring.rise, dz);
            }
        }
    }
    countDown -= delta;
}

void SplashParticleEffect::updateParticle(int index, int delta, render::ParticleEngine& engine,
                                          int life) {
    engine.setColor(index, 0.2F, 0.0F, 0.0F,
                    (100.0F * Ball::randomFloat() + static_cast<float>(life)) / 1000.0F);
    // Gravity scaled by the step length: 9 is taken off the upward speed per second, so a drop
    // launched at 3.0 stops climbing after about 333 ms.
    engine.adjustVelocity(index, 0.0F, -0.009F * static_cast<float>(delta), 0.0F);
    // Over the full 1000 ms this removes only 0.01 from the size.
    engine.adjustSize(index, -0.00001F * static_cast<float>(delta));
}

}  // namespace lumenfell::marbolix
