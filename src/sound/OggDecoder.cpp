/*
 * Turns an Ogg Vorbis stream into interleaved 16-bit samples held in memory. decode pulls the
 * input through a single sync state in blocks of kReadSize bytes and cuts pages from it; the
 * packets of a logical stream go first to the header parser, then to the synthesis, whose float
 * output convert packs into the result. The sync state outlives the logical streams, so bytes read
 * past the end of one are there for the next. Failures travel as OggDecodeError, which getData
 * turns into log lines and the end of the process. decode overwrites convsize_ and convbuffer_, so
 * a decoder can run one decode at a time.
 */
#include "sound/OggDecoder.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

#include "util/Log.h"
#include "util/Process.h"

namespace lumenfell::sound {

namespace {

// The libogg and libvorbis state of one logical stream, released however its
// decoding ends.
class LogicalStream {
public:
    // Sets up just the structures that need no parsed headers. The dsp state and the block depend
    // on the headers, so decode initialises them later and raises their flags.
    explicit LogicalStream(int serial) {
        ogg_stream_init(&stream, serial);
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    // Runs on a failure in the middle of the headers too, hence the flags: clearing state that was
    // not initialised must not happen. The block goes before the dsp state it belongs to, and the
    // info goes last because the dsp state still refers to it.
    ~LogicalStream() {
        ogg_stream_clear(&stream);
        if (blockReady) {
            vorbis_block_clear(&block);
        }
        if (dspReady) {
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    LogicalStream(const LogicalStream&) = delete;
    LogicalStream& operator=(const LogicalStream&) = delete;

    ogg_stream_state stream{};
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    bool dspReady = false;
    bool blockReady = false;
};

// Owns the buffer in which raw input collects until whole pages can be cut from it.
class SyncState {
public:
    SyncState() { ogg_sync_init(&sync); }
    ~SyncState() { ogg_sync_clear(&sync); }
    SyncState(const SyncState&) = delete;
    SyncState& operator=(const SyncState&) = delete;

    ogg_sync_state sync{};
};

[[noreturn]] void fail(const char* message) {
    throw OggDecodeError(message);
}

// Reads up to one block into the sync state's buffer and reports the count. A
// stream that cannot be read fails with `failureMessage`, the cause nested.
std::size_t readBlock(ogg_sync_state& sync, std::istream& input, const char* failureMessage) {
    // The memory belongs to libogg and can move when it grows, so the pointer is asked for anew
    // with each block. The bytes count as input once ogg_sync_wrote reports them.
    char* const into = ogg_sync_buffer(&sync, static_cast<long>(OggDecoder::kReadSize));
    if (into == nullptr) {
        return 0;
    }
    std::size_t count = 0;
    try {
        if (input.bad()) {
            throw util::IoError("The stream cannot be read");
        }
        input.read(into, static_cast<std::streamsize>(OggDecoder::kReadSize));
        if (input.bad()) {
            throw util::IoError("Read error");
        }
        // Reaching the end of the input is no failure: read then leaves badbit clear and gcount
        // holds the partial count. An input of 5096 bytes gives 4096, then 1000, then 0.
        count = static_cast<std::size_t>(input.gcount());
    } catch (...) {
        std::throw_with_nested(OggDecodeError(failureMessage));
    }
    ogg_sync_wrote(&sync, static_cast<long>(count));
    return count;
}

}  // namespace

OggDecoder::OggDecoder() = default;

std::int16_t OggDecoder::toSample(float value) {
    const double scaled = static_cast<double>(value) * 32767.0;
    // NaN has to go first: it would pass through the clamp unchanged, and converting it to an
    // integer is undefined.
    if (std::isnan(scaled)) {
        return 0;
    }
    // Clamping before the truncation gives what truncating to 32 bits and then
    // clamping would, without an out-of-range conversion.
    return static_cast<std::int16_t>(std::clamp(scaled, -32768.0, 32767.0));
}

// Writes one channel at a time, stepping over the places of the others. In stereo the stride is 4,
// so channel 0 lands at bytes 0, 4, 8 and channel 1 at bytes 2, 6, 10.
void OggDecoder::convert(const float* const* pcm, int channels, int frames,
                         std::span<std::byte> out) {
    const std::size_t stride = 2 * static_cast<std::size_t>(channels);
    // The sign tests come before the size test because a negative count cast to size_t turns into
    // a huge value and could wrap the product.
    if (channels < 1 || frames < 0 || stride * static_cast<std::size_t>(frames) > out.size()) {
        throw std::length_error("Conversion batch does not fit its buffer");
    }
    for (int c = 0; c < channels; ++c) {
        const float* const samples = pcm[c];
        std::size_t p = 2 * static_cast<std::size_t>(c);
        for (int j = 0; j < frames; ++j) {
            const std::int16_t v = toSample(samples[j]);
            std::memcpy(&out[p], &v, sizeof v);  // the machine's own byte order
            p += stride;
        }
    }
}

OggData OggDecoder::getData(std::istream& input) {
    try {
        return decode(input);
    } catch (const OggDecodeError& failure) {
        util::Log::log(failure.what());
        try {
            // Does nothing when no cause is nested, so a malformed stream logs one line and a
            // failed read logs its cause as well.
            std::rethrow_if_nested(failure);
        } catch (const std::exception& cause) {
            util::Log::log(cause);
        }
        util::exitProcess(util::kExitFatal);
    }
}

OggData OggDecoder::decode(std::istream& input) {
    OggData result;
    SyncState state;
    ogg_sync_state& sync = state.sync;
    ogg_page page{};
    ogg_packet packet{};

    // One turn decodes one logical stream and appends its samples to the same result.
    while (true) {
        bool endOfStream = false;
        const std::size_t firstCount = readBlock(sync, input, "Failure reading in vorbis");
        if (ogg_sync_pageout(&sync, &page) != 1) {
            // A short block without a page is the normal way out after the last stream, and also
            // covers empty input. A full block of 4096 bytes without a page is taken as not being
            // Ogg.
            if (firstCount < kReadSize) {
                break;  // the input is used up
            }
            fail("Input does not appear to be an Ogg bitstream.");
        }

        // Bound to the serial number of this page; libogg refuses pages with another serial number
        // when they are handed to this stream.
        LogicalStream logical(ogg_page_serialno(&page));
        if (ogg_stream_pagein(&logical.stream, &page) < 0) {
            fail("Error reading first page of Ogg bitstream data.");
        }
        if (ogg_stream_packetout(&logical.stream, &packet) != 1) {
            fail("Error reading initial header packet.");
        }
        if (vorbis_synthesis_headerin(&logical.info, &logical.comment, &packet) < 0) {
            fail("This Ogg bitstream does not contain Vorbis audio data.");
        }
        // The header holds the rate in 32 unsigned bits; OpenAL takes an int.
        if (logical.info.rate > std::numeric_limits<int>::max()) {
            throw OggDecodeError("Sample rate out of range: " + std::to_string(logical.info.rate) +
                                 "Hz");
        }

        // The comment and setup headers. A header that libvorbis refuses would
        // leave the info half set up for the synthesis, so it ends the decoding.
        int headers = 0;
        while (headers < 2) {
            // All three loops test the count, so packet reading stops right at the second header
            // and later packets stay queued for the synthesis. A negative page result, meaning
            // skipped bytes, just leads to another try.
            while (headers < 2) {
                const int pageResult = ogg_sync_pageout(&sync, &page);
                if (pageResult == 0) {
                    break;
                }
                if (pageResult == 1) {
                    ogg_stream_pagein(&logical.stream, &page);
                    while (headers < 2) {
                        const int packetResult = ogg_stream_packetout(&logical.stream, &packet);
                        if (packetResult == 0) {
                            break;
                        }
                        if (packetResult < 0 || vorbis_synthesis_headerin(
                                                    &logical.info, &logical.comment, &packet) < 0) {
                            fail("Corrupt secondary header.  Exiting.");
                        }
                        ++headers;
                    }
                }
            }
            const std::size_t count = readBlock(sync, input, "Failed to read Vorbis: ");
            // This read also runs after the second header has been found, so a count of 0 is a
            // failure only while a header is still missing.
            if (count == 0 && headers < 2) {
                fail("End of file before finding all Vorbis headers!");
            }
        }

        const int channels = logical.info.channels;
        util::Log::log("Bitstream is " + std::to_string(channels) + " channel, " +
                       std::to_string(logical.info.rate) + "Hz");
        util::Log::log(std::string("Encoded by: ") +
                       (logical.comment.vendor != nullptr ? logical.comment.vendor : ""));

        // Frames for one batch: 4096 / 2 = 2048 in stereo, which fill 2 * 2 * 2048 = 8192 bytes of
        // convbuffer_. The header parser has already refused a stream with no channels, so the
        // divisor is at least 1.
        convsize_ = kBatchSamples / channels;
        if (vorbis_synthesis_init(&logical.dsp, &logical.info) != 0) {
            fail("Corrupt secondary header.  Exiting.");
        }
        logical.dspReady = true;
        if (vorbis_block_init(&logical.dsp, &logical.block) != 0) {
            fail("Corrupt secondary header.  Exiting.");
        }
        logical.blockReady = true;

        while (!endOfStream) {
            // Pages left over from reading the headers are used up before more input is read.
            while (!endOfStream) {
                const int pageResult = ogg_sync_pageout(&sync, &page);
                if (pageResult == 0) {
                    break;
                }
                if (pageResult < 0) {
                    util::Log::log("Corrupt or missing data in bitstream; continuing...");
                    continue;
                }
                ogg_stream_pagein(&logical.stream, &page);
                while (true) {
                    const int packetResult = ogg_stream_packetout(&logical.stream, &packet);
                    if (packetResult == 0) {
                        break;
                    }
                    if (packetResult < 0) {
                        continue;  // a gap in the data: nothing to decode
                    }
                    // A packet the synthesis refuses adds no samples, and decoding goes on with
                    // the next one.
                    if (vorbis_synthesis(&logical.block, &packet) == 0) {
                        vorbis_synthesis_blockin(&logical.dsp, &logical.block);
                    }
                    float** pcm = nullptr;
                    int samples = 0;
                    // pcmout reports what is ready without consuming it; vorbis_synthesis_read
                    // below does that, and without it the loop would not end. With 4096 stereo
                    // frames ready it takes two batches of 2048.
                    while ((samples = vorbis_synthesis_pcmout(&logical.dsp, &pcm)) > 0) {
                        const int frames = std::min(samples, convsize_);
                        const std::size_t bytes = 2 * static_cast<std::size_t>(channels) *
                                                  static_cast<std::size_t>(frames);
                        // Checked before each append, so the size stays within the limit and the
                        // subtraction cannot wrap.
                        if (bytes > kMaxDataBytes - result.data.size()) {
                            throw OggDecodeError("Decoded sound longer than " +
                                                 std::to_string(kMaxDataBytes) + " bytes");
                        }
                        convert(pcm, channels, frames, convbuffer_);
                        result.data.insert(result.data.end(), convbuffer_.begin(),
                                           convbuffer_.begin() + static_cast<long>(bytes));
                        vorbis_synthesis_read(&logical.dsp, frames);
                    }
                }
                // Tested after the page's packets are decoded, so the final page still contributes
                // its sound.
                if (ogg_page_eos(&page) != 0) {
                    endOfStream = true;
                }
            }
            // Input that stops without an end-of-stream page ends the stream as well, and what was
            // decoded is kept.
            if (!endOfStream && readBlock(sync, input, "Failure during vorbis decoding") == 0) {
                endOfStream = true;
            }
        }

        // Overwritten by each logical stream, so the result carries the values of the last one.
        result.channels = channels;
        result.rate = static_cast<int>(logical.info.rate);
    }
    return result;
}

}  // namespace lumenfell::sound
