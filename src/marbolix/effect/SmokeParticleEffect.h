#pragma once

#include "marbolix/effect/ParticleEffect.h"

namespace lumenfell::marbolix {

// A column of smoke rising from the middle of a grid cell: one puff every 200 ms that
// drifts up, turning from yellow to red as it fades over three seconds.
class SmokeParticleEffect final : public ParticleEffect {
public:
    SmokeParticleEffect(int x, int z) : x(x), z(z) {}

    void update(ParticleProvider& provider, render::ParticleEngine& engine, int delta) override;
    void updateParticle(int index, int delta, render::ParticleEngine& engine, int life) override;
    bool finished() const override { return false; }

private:
    int countDown = 0;
    int x;
    int z;
};

}  // namespace lumenfell::marbolix
