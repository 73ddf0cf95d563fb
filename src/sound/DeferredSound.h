#pragma once

#include <string>

#include "sound/Sound.h"
#include "state/loading/Loadable.h"

namespace lumenfell::sound {

// The sound handed out while loading is deferred: queued for the loading screen,
// which loads the real sound into it.
class DeferredSound : public Sound, public state::Loadable {
public:
    // `module` tells a music module from an Ogg effect.
    DeferredSound(SoundStore* store, std::string ref, bool module)
        : store_(store), ref_(std::move(ref)), mod_(module) {}

    void playAsSoundEffect(float pitch, float gain) override;
    void playAsMusic(float pitch, float gain) override;

    void load() override;
    std::string getMessage() const override { return ref_; }

    // The loaded sound; nullptr until load has run.
    Sound* target() const { return target_; }

private:
    Sound& checkTarget() const;

    SoundStore* store_;
    std::string ref_;
    bool mod_;
    Sound* target_ = nullptr;
};

}  // namespace lumenfell::sound
