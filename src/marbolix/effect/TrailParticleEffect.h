#pragma once

#include "marbolix/effect/ParticleEffect.h"

namespace lumenfell::marbolix {

class Position;

// A purple trail round a moving thing: one particle for every 5 ms that passes, at the
// thing's current height, until the thing is done. The cell is taken once, when the
// trail is made.
class TrailParticleEffect final : public ParticleEffect {
public:
    // The entity must outlive the effect.
    explicit TrailParticleEffect(const Position& entity);

    void update(ParticleProvider& provider, render::ParticleEngine& engine, int delta) override;
    void updateParticle(int index, int delta, render::ParticleEngine& engine, int life) override;
    // Never: a trail whose entity is done stays and makes nothing.
    bool finished() const override { return false; }

private:
    int countDown = 0;
    int x;
    int z;
    const Position* entity;
    float next = 0.0F;
};

}  // namespace lumenfell::marbolix
