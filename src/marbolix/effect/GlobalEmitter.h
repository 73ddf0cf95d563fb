#pragma once

#include <array>
#include <memory>
#include <vector>

#include "marbolix/effect/ParticleEffect.h"
#include "render/particles/Affect.h"
#include "render/particles/Emitter.h"
#include "render/particles/ParticleEngine.h"

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::marbolix {

// The one particle engine of the level being played. It hands particles to the
// effects that ask, remembers which effect owns each one, routes every particle's
// callback to its owner and steps the registered effects once per engine update.
class GlobalEmitter final : public render::Emitter, public render::Affect, public ParticleProvider {
public:
    static constexpr int kParticles = 1000;
    // Twice the pool, as the owner table always was.
    static constexpr int kOwners = 2000;

    // Draws with the shared particle image "res/particle1.tga".
    GlobalEmitter();
    // Draws with `texture`; null for a hub that is only stepped, never drawn.
    explicit GlobalEmitter(render::Texture* texture);
    GlobalEmitter(const GlobalEmitter&) = delete;
    GlobalEmitter& operator=(const GlobalEmitter&) = delete;
    ~GlobalEmitter() override;

    // A fresh engine and owner table; every effect and particle of the last level is
    // forgotten.
    void reset();
    // Advances the engine by `delta` ms: particles age and move, owners adjust them,
    // then the registered effects run.
    void update(int delta);
    // Draws the particles unlit, in opaque white.
    void render(int delta);

    // Registers an effect; one registered twice is stepped twice.
    void addEffect(ParticleEffect& effect);
    int getParticle(ParticleEffect& effect, int life) override;

    render::ParticleEngine& getEngine() { return *engine_; }
    // The effect that last took particle `index`, or null.
    const ParticleEffect* getOwner(int index) const {
        return index >= 0 && index < kOwners ? effects_[static_cast<std::size_t>(index)] : nullptr;
    }
    // The registered effects still being stepped.
    std::size_t getEffectCount() const { return added_.size(); }

    // The engine's callbacks.
    void init(render::ParticleEngine& engine) override;
    void update(int delta, render::ParticleEngine& engine) override;
    void updateParticle(int index, int delta, render::ParticleEngine& engine, int life) override;

private:
    render::Texture* texture_;
    std::array<ParticleEffect*, kOwners> effects_{};
    std::unique_ptr<render::ParticleEngine> engine_;
    std::vector<ParticleEffect*> added_;
};

}  // namespace lumenfell::marbolix
