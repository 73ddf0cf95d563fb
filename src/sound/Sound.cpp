/*
 * Plays a sound's buffer through the store it was made with, while pausing and restarting go to
 * the program-wide store, whichever sound is playing.
 */
#include "sound/Sound.h"

#include "sound/SoundStore.h"

namespace lumenfell::sound {

void Sound::playAsSoundEffect(float pitch, float gain) {
    store_->playAsSound(buffer_, pitch, gain);
}

void Sound::playAsMusic(float pitch, float gain) {
    store_->playAsMusic(buffer_, pitch, gain);
}

void Sound::pauseMusic() {
    SoundStore::get().pauseLoop();
}

void Sound::restartMusic() {
    SoundStore::get().restartLoop();
}

}  // namespace lumenfell::sound
