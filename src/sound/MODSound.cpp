#include "sound/MODSound.h"

#include "sound/OpenALMODPlayer.h"
#include "sound/SoundStore.h"

namespace lumenfell::sound {

MODSound::MODSound(SoundStore* store, OpenALMODPlayer& player, unsigned source, std::istream& in)
    : store_(store), player_(player), source_(source), module_(OpenALMODPlayer::loadModule(in)) {}

void MODSound::playAsSoundEffect(float /*pitch*/, float /*gain*/) {}

void MODSound::playAsMusic(float pitch, float gain) {
    player_.play(module_, source_, true, store_->isMusicOn());
    player_.setup(pitch, gain);
    // The store's fade-in takes over the gain from here.
    store_->setMOD(this);
}

void MODSound::poll() {
    player_.update();
}

}  // namespace lumenfell::sound
