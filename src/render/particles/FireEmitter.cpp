/*
 * Emits flame particles on a countdown and, having registered itself as an affect in init, also
 * reshapes them as they age. The engine calls updateParticle for live particles first and update
 * afterwards, so a new particle stays white until the next engine update.
 */
#include "render/particles/FireEmitter.h"

#include "render/particles/EmitterRandom.h"
#include "render/particles/ParticleEngine.h"

namespace lumenfell::render {

FireEmitter::FireEmitter(std::mt19937& random) : random_(&random) {}

void FireEmitter::init(ParticleEngine& engine) {
    engine.addAffect(this);
}

void FireEmitter::update(int delta, ParticleEngine& engine) {
    // From a countdown of 0, a delta of 60 emits three particles and ends with a countdown of 15.
    while (delta > countDown_) {
        delta -= countDown_;
        const int id = engine.getParticle(1000);
        if (id != -1) {
            engine.setColor(id, 1.0F, 1.0F, 1.0F, 1.0F);
            engine.setPos(id, 0.0F, 0.0F, 0.0F);
            const float r1 = unitRandom(*random_);
            const float r2 = unitRandom(*random_);
            const float r3 = unitRandom(*random_);
            engine.setVelocity(id, 0.05F - 0.1F * r1, 0.25F * r2, 0.05F - 0.1F * r3);
            engine.setSize(id, 0.05F);
        }
        countDown_ = interval_;
    }
    countDown_ -= delta;
}

void FireEmitter::updateParticle(int id, int delta, ParticleEngine& engine, int /*life*/) {
    engine.adjustSize(id, static_cast<float>(delta) * 0.01F / 1000.0F);
    const float left = engine.getLife(id);
    // With 1000 ms left, green is 0.63, blue 0.33 and alpha 1; towards 0 they approach 0.3, 0 and
    // 0.
    engine.setColor(id, 1.0F, left / 3000.0F + 0.3F, left / 3000.0F, left / 1000.0F);
}

}  // namespace lumenfell::render
