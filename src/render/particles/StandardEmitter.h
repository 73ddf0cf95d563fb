#pragma once

#include <random>

#include "render/particles/Emitter.h"

namespace lumenfell::render {

// A drizzle of particles falling from near the origin, one every `interval` ms.
class StandardEmitter : public Emitter {
public:
    // An interval below 1 ms would never end an update: std::runtime_error.
    StandardEmitter(int interval, std::mt19937& random);

    void init(ParticleEngine& engine) override;
    void update(int delta, ParticleEngine& engine) override;

    int getCountDown() const { return countDown_; }

private:
    std::mt19937* random_;
    int interval_;
    int countDown_ = 0;
};

}  // namespace lumenfell::render
