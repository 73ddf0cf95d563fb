#pragma once

#include "marbolix/effect/ParticleEffect.h"

namespace lumenfell::test {

// Takes every free particle of the pool, on each step it is asked to while `hungry`.
class PoolHog : public marbolix::ParticleEffect {
public:
    void update(marbolix::ParticleProvider& provider, render::ParticleEngine& /*engine*/,
                int /*delta*/) override {
        while (hungry && provider.getParticle(*this, 100000) >= 0) {
        }
    }
    void updateParticle(int /*index*/, int /*delta*/, render::ParticleEngine& /*engine*/,
                        int /*life*/) override {}
    bool finished() const override { return false; }

    bool hungry = true;
};

}  // namespace lumenfell::test
