#pragma once

#include <cstddef>
#include <vector>

namespace lumenfell::sound {

// A decoded effect: signed 16-bit samples in the machine's byte order, frames one
// after another, channel 0 first within a frame (what AL_FORMAT_MONO16 and
// AL_FORMAT_STEREO16 take).
class OggData {
public:
    std::vector<std::byte> data;
    int rate = 0;
    int channels = 0;
};

}  // namespace lumenfell::sound
