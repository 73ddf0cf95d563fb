#pragma once

#include "marbolix/effect/ParticleEffect.h"

namespace lumenfell::marbolix {

// A one-off splash from a grid cell's middle: two rings of twelve drops thrown up on
// the first update, pulled back down; the effect is done after 1200 ms.
class SplashParticleEffect final : public ParticleEffect {
public:
    SplashParticleEffect(int x, int z)
        : x(static_cast<float>(x) + 0.5F), z(static_cast<float>(z) + 0.5F) {}

    void update(ParticleProvider& provider, render::ParticleEngine& engine, int delta) override;
    void updateParticle(int index, int delta, render::ParticleEngine& engine, int life) override;
    bool finished() const override { return countDown < 0; }

private:
    float x;
    float z;
    bool first = true;
    int countDown = 1200;
};

}  // namespace lumenfell::marbolix
