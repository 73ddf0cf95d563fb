#pragma once

#include <istream>
#include <memory>

#include "sound/Module.h"
#include "sound/Sound.h"

namespace lumenfell::sound {

class OpenALMODPlayer;

// The music module as a sound: it plays only as music, streamed by the store's
// module player on the music source.
class MODSound : public Sound {
public:
    // Reads the module at once; throws IoError when it cannot be read.
    MODSound(SoundStore* store, OpenALMODPlayer& player, unsigned source, std::istream& in);

    // A module never plays as an effect.
    void playAsSoundEffect(float pitch, float gain) override;
    void playAsMusic(float pitch, float gain) override;
    // Keeps the stream going; the store calls it each frame while music is on.
    void poll();

    const Module& module() const { return *module_; }

private:
    SoundStore* store_;
    OpenALMODPlayer& player_;
    unsigned source_;
    std::shared_ptr<const Module> module_;
};

}  // namespace lumenfell::sound
