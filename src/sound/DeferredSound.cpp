#include "sound/DeferredSound.h"

#include <stdexcept>

#include "sound/SoundStore.h"

namespace lumenfell::sound {

Sound& DeferredSound::checkTarget() const {
    if (target_ == nullptr) {
        throw std::runtime_error(
            "Deferred Loading requires a loading state to have completed init()");
    }
    return *target_;
}

void DeferredSound::playAsSoundEffect(float pitch, float gain) {
    checkTarget().playAsSoundEffect(pitch, gain);
}

void DeferredSound::playAsMusic(float pitch, float gain) {
    checkTarget().playAsMusic(pitch, gain);
}

void DeferredSound::load() {
    // A failing load leaves deferred loading off; the loading screen ends the
    // game then anyway.
    store_->setDeferredLoading(false);
    target_ = mod_ ? store_->getMOD(ref_) : store_->getOgg(ref_);
    store_->setDeferredLoading(true);
}

}  // namespace lumenfell::sound
