#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "sound/Module.h"

namespace lumenfell::sound {

// Renders a module to 16-bit stereo at 48000 Hz. The streaming player drives one
// replayer per play through this interface, so its buffer arithmetic can be
// checked against a replayer of known song length.
class ModuleReplayer {
public:
    static constexpr int kSampleRate = 48000;

    virtual ~ModuleReplayer() = default;

    // Selects the module; the replay position is the song's start. Throws
    // IoError when the module cannot be replayed.
    virtual void setModule(std::shared_ptr<const Module> module) = 0;
    // The song's length in sample frames; the position stays at the song's start.
    virtual int calculateSongDuration() = 0;
    virtual void seekToStart() = 0;
    // Renders the next `frames` frames into the first 2 * frames samples of
    // `out`, left then right, clipped to 16 bits.
    virtual void getAudio(std::span<std::int16_t> out, int frames) = 0;
};

}  // namespace lumenfell::sound
