#pragma once

#include <random>

#include "render/particles/Affect.h"
#include "render/particles/Emitter.h"

namespace lumenfell::render {

// A small flame at the origin: a particle every 25 ms, rising, widening and
// fading from orange to transparent red over its second of life.
class FireEmitter : public Emitter, public Affect {
public:
    // The generator stays the caller's.
    explicit FireEmitter(std::mt19937& random);

    void init(ParticleEngine& engine) override;
    void update(int delta, ParticleEngine& engine) override;
    void updateParticle(int id, int delta, ParticleEngine& engine, int life) override;

    int getCountDown() const { return countDown_; }

private:
    std::mt19937* random_;
    int interval_ = 25;
    int countDown_ = 0;
};

}  // namespace lumenfell::render
