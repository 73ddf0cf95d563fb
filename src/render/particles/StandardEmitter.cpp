/*
 * Emits short-lived particles on a countdown carried from one update to the next, so time left
 * over from one delta counts towards the next particle. It registers no affect, so of itself it
 * leaves colour and size as first set.
 */
#include "render/particles/StandardEmitter.h"

#include <stdexcept>
#include <string>

#include "render/particles/EmitterRandom.h"
#include "render/particles/ParticleEngine.h"

namespace lumenfell::render {

StandardEmitter::StandardEmitter(int interval, std::mt19937& random)
    : random_(&random), interval_(interval) {
    if (interval < 1) {
        throw std::runtime_error("An emitter interval of " + std::to_string(interval) +
                                 " ms never ends");
    }
}

void StandardEmitter::init(ParticleEngine& /*engine*/) {}

void StandardEmitter::update(int delta, ParticleEngine& engine) {
    while (delta > countDown_) {
        delta -= countDown_;
        const int id = engine.getParticle(1000);
        // With the pool full the turn is lost, not postponed, as the countdown restarts either
        // way.
        if (id != -1) {
            // Drawn into named variables because C++ does not fix the order in which arguments are
            // evaluated; this way the same seed gives the same colours.
            const float r1 = unitRandom(*random_);
            const float r2 = unitRandom(*random_);
            engine.setColor(id, 1.0F, r1, r2, 1.0F);
            const float r3 = unitRandom(*random_);
            const float r4 = unitRandom(*random_);
            engine.setPos(id, 0.1F * r3, 0.1F * r4, 0.0F);
            engine.setVelocity(id, 0.0F, -unitRandom(*random_), 0.0F);
            engine.setSize(id, 0.1F);
        }
        countDown_ = interval_;
    }
    countDown_ -= delta;
}

}  // namespace lumenfell::render
