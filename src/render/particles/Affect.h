#pragma once

namespace lumenfell::render {

class ParticleEngine;

// A modifier of live particles.
class Affect {
public:
    virtual ~Affect() = default;

    // Called for every live particle on every engine update, after it has aged and
    // before it moves; `life` is what it has left, in milliseconds.
    virtual void updateParticle(int id, int delta, ParticleEngine& engine, int life) = 0;
};

}  // namespace lumenfell::render
