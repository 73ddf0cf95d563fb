#pragma once

namespace lumenfell::render {

class ParticleEngine;

// The source that feeds a particle engine.
class Emitter {
public:
    virtual ~Emitter() = default;

    // Called once, by the engine's constructor, after the pool exists.
    virtual void init(ParticleEngine& engine) = 0;
    // Called at the end of every engine update: hand out and set up new particles.
    virtual void update(int delta, ParticleEngine& engine) = 0;
};

}  // namespace lumenfell::render
