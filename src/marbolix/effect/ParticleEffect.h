#pragma once

namespace lumenfell::render {
class ParticleEngine;
}

namespace lumenfell::marbolix {

class ParticleProvider;

// Anything that makes particles from the level's shared pool. The owner of an effect
// keeps it alive for as long as the level it plays on.
class ParticleEffect {
public:
    virtual ~ParticleEffect() = default;
    // Once per particle step: take new particles from the provider and set them up.
    virtual void update(ParticleProvider& provider, render::ParticleEngine& engine, int delta) = 0;
    // One live particle this effect took, after it aged by `delta`; `life` is what is
    // left of it in milliseconds.
    virtual void updateParticle(int index, int delta, render::ParticleEngine& engine, int life) = 0;
    // True once the hub may stop stepping the effect.
    virtual bool finished() const = 0;
};

// Hands out particles of the shared pool.
class ParticleProvider {
public:
    virtual ~ParticleProvider() = default;
    // A particle with `life` ms, now owned by `effect`, or -1 when none is free. It keeps
    // the position, velocity, size and colour of its last use until they are set.
    virtual int getParticle(ParticleEffect& effect, int life) = 0;
};

}  // namespace lumenfell::marbolix
