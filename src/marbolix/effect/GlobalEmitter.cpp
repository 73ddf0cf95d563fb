/*
 * Connects one particle engine with the effects that draw on its pool. An engine step calls back
 * here, both to pass particles to their owners and to step the registered effects, which in turn
 * call getParticle and so fill the owner table used by later callbacks. Effects are held as plain
 * pointers and not owned, so they must stay alive until they are dropped or reset is called.
 */
#include "marbolix/effect/GlobalEmitter.h"

#include <GL/gl.h>

#include <algorithm>

#include "render/texture/TextureLoader.h"

namespace lumenfell::marbolix {

namespace {

// Room for every effect of a busy level, so registering allocates nothing in play.
constexpr std::size_t kEffectRoom = 512;

}  // namespace

GlobalEmitter::GlobalEmitter()
    : GlobalEmitter(render::TextureLoader::get().getTextureLinear("res/particle1.tga")) {}

GlobalEmitter::GlobalEmitter(render::Texture* texture) : texture_(texture) {
    reset();
}

GlobalEmitter::~GlobalEmitter() = default;

void GlobalEmitter::reset() {
    effects_.fill(nullptr);
    added_.clear();
    added_.reserve(kEffectRoom);
    // Frees the old engine before the new one is built, so two pools never exist at once.
    engine_.reset();
    engine_ = std::make_unique<render::ParticleEngine>(kParticles, texture_, *this, true, false, 1);
}

void GlobalEmitter::update(int delta) {
    engine_->update(delta);
}

void GlobalEmitter::render(int delta) {
    glColor4f(1.0F, 1.0F, 1.0F, 1.0F);
    glDisable(GL_LIGHTING);
    engine_->render(delta, false);
    glEnable(GL_LIGHTING);
}

void GlobalEmitter::init(render::ParticleEngine& engine) {
    // The engine calls this from its constructor, before reset has stored it.
    engine.addAffect(this);
}

void GlobalEmitter::addEffect(ParticleEffect& effect) {
    added_.push_back(&effect);
}

// Walks by index, so an effect registered during the loop does not invalidate it; being appended,
// it is stepped in the same pass.
void GlobalEmitter::update(int delta, render::ParticleEngine& engine) {
    std::size_t i = 0;
    while (i < added_.size()) {
        ParticleEffect* effect = added_[i];
        if (effect->finished()) {
            // Removal by value: the first registration of this effect goes.
            added_.erase(std::find(added_.begin(), added_.end(), effect));
            // i stays put, since the erase has shifted the next effect into this slot.
            continue;
        }
        effect->update(*this, engine, delta);
        ++i;
    }
}

void GlobalEmitter::updateParticle(int index, int delta, render::ParticleEngine& engine, int life) {
    if (index < 0 || index >= kOwners) {
        return;
    }
    if (ParticleEffect* owner = effects_[static_cast<std::size_t>(index)]) {
        owner->updateParticle(index, delta, engine, life);
    }
}

// Taking a particle overwrites its previous owner. Entries are not cleared when a particle dies,
// so the table names the last taker and not proof of life.
int GlobalEmitter::getParticle(ParticleEffect& effect, int life) {
    const int index = engine_->getParticle(life);
    if (index < 0 || index >= kOwners) {
        return -1;
    }
    effects_[static_cast<std::size_t>(index)] = &effect;
    return index;
}

}  // namespace lumenfell::marbolix
