#pragma once

#include "marbolix/effect/ParticleEffect.h"

namespace lumenfell::marbolix {

// Yellow sparks laid on a small circle round a grid cell's middle, one every 40 ms a
// little further round, each rising faster as it ages.
class SpiralParticleEffect final : public ParticleEffect {
public:
    SpiralParticleEffect(int x, int z) : x(x), z(z) {}

    void update(ParticleProvider& provider, render::ParticleEngine& engine, int delta) override;
    void updateParticle(int index, int delta, render::ParticleEngine& engine, int life) override;
    bool finished() const override { return false; }

private:
    int countDown = 0;
    int x;
    int z;
    // Where round the circle the next spark goes, radians.
    float next = 0.0F;
};

}  // namespace lumenfell::marbolix
