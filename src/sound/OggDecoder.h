#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <span>

#include "sound/OggData.h"
#include "util/Errors.h"

namespace lumenfell::sound {

// A stream the decoder found malformed or could not read. A read failure carries
// the reader's own failure nested inside.
class OggDecodeError : public util::IoError {
public:
    using util::IoError::IoError;
};

// Decodes a whole Ogg Vorbis stream (every logical stream in it, one after the
// other) into 16-bit PCM with libogg and libvorbis.
class OggDecoder {
public:
    static constexpr std::size_t kReadSize = 4096;
    // Samples (over all channels) converted in one batch.
    static constexpr int kBatchSamples = 4096;
    // The most decoded bytes an effect may give: 47 seconds of 44100 Hz stereo, many
    // times the longest effect. A stream of a few kilobytes can decode to gigabytes
    // of silence; decoding stops here with a failure.
    static constexpr std::size_t kMaxDataBytes = 8 * 1024 * 1024;

    OggDecoder();

    // Decodes the stream; a malformed or unreadable one is logged and ends the
    // process, as is one whose rate is above the int range or whose sound would
    // exceed kMaxDataBytes. Input without any Ogg page gives empty data, 0 channels,
    // rate 0.
    OggData getData(std::istream& input);

    // As getData, but a malformed or unreadable stream throws OggDecodeError with
    // the message that getData logs.
    OggData decode(std::istream& input);

    // One decoded float sample as a 16-bit sample: scaled by 32767, truncated
    // toward zero, clamped to the 16-bit range; NaN gives 0.
    static std::int16_t toSample(float value);

    // Interleaves `frames` frames of the channels' float samples into
    // 2 * channels * frames bytes of `out`, in the machine's byte order.
    static void convert(const float* const* pcm, int channels, int frames,
                        std::span<std::byte> out);

private:
    int convsize_ = 0;
    std::array<std::byte, 4 * kBatchSamples> convbuffer_{};
};

}  // namespace lumenfell::sound
