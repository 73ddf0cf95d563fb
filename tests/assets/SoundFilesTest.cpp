// The sound effects decode with the game's decoder, one Ogg Vorbis stream each at
// the channels and rates the sound store takes, and are short and audible; the
// music is a four-channel ProTracker module that the game's replayer plays for
// more than a minute before it loops.
#include <gtest/gtest.h>
#include <xmp.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ResourceList.h"
#include "sound/OggDecoder.h"
#include "sound/OpenALMODPlayer.h"
#include "sound/XmpReplayer.h"
#include "util/ResourceLoader.h"

namespace lumenfell::test {
namespace {

// The logical streams of an Ogg file: pages that begin one.
int logicalStreams(const std::string& file) {
    int count = 0;
    // An Ogg page header has 27 fixed bytes, so a match too close to the end of the file is not
    // read as a page.
    for (std::size_t at = file.find("OggS"); at != std::string::npos && at + 27 <= file.size();
         at = file.find("OggS", at + 4)) {
        // Byte 5 holds the page's flags, and bit 0x02 marks the first page of a logical stream.
        // Continuation pages lack it and are not counted.
        if (static_cast<unsigned char>(file[at + 5]) & 0x02)
            ++count;  // beginning of stream
    }
    return count;
}

TEST(SoundFiles, EffectsAreShortClearOggVorbisStreams) {
    for (const ResourceSpec& r : allResources()) {
        if (r.kind != ResourceKind::Sound)
            continue;
        SCOPED_TRACE(std::string(r.path));
        const std::string file(util::ResourceLoader::getResource(r.path).text());
        EXPECT_LT(file.size(), 32768u);
        EXPECT_EQ(logicalStreams(file), 1);
        auto in = util::ResourceLoader::getResourceAsStream(r.path);
        sound::OggData d;
        ASSERT_NO_THROW(d = sound::OggDecoder().decode(*in));
        // These two effects must be stereo at a fixed rate; the others must be mono at one of the
        // four rates accepted below.
        const bool stereo11 = r.path == "res/sounds/invalid.ogg";
        const bool stereo44 = r.path == "res/sounds/tip2.ogg";
        EXPECT_EQ(d.channels, stereo11 || stereo44 ? 2 : 1);
        if (stereo11) {
            EXPECT_EQ(d.rate, 11025);
        }
        if (stereo44) {
            EXPECT_EQ(d.rate, 44100);
        }
        EXPECT_TRUE(d.rate == 11025 || d.rate == 16000 || d.rate == 22050 || d.rate == 44100)
            << d.rate;
        // The channel count divides the sample count next, so zero has to stop the test here.
        ASSERT_GT(d.channels, 0);
        // The data is 16-bit, two bytes a sample, with the channels interleaved. For example,
        // 22050 bytes of mono at 22050 Hz are 11025 samples, or 0.5 seconds.
        const std::size_t samples = d.data.size() / 2;
        const double seconds = double(samples / std::size_t(d.channels)) / d.rate;
        EXPECT_GT(seconds, 0.04);
        EXPECT_LT(seconds, 2.0);
        int peak = 0;
        for (std::size_t i = 0; i < samples; ++i) {
            std::int16_t v;
            // Copying the two bytes avoids reading a 16-bit value through a byte pointer that may
            // not be aligned for it.
            std::memcpy(&v, d.data.data() + 2 * i, 2);
            // Widening to int first lets -32768 become 32768, which then fails the clipping check.
            peak = std::max(peak, std::abs(int(v)));
        }
        EXPECT_GT(peak, 10000) << "audible";
        EXPECT_LT(peak, 32767) << "not clipped";
    }
}

TEST(SoundFiles, MusicIsAFourChannelModuleThatLoopsAfterAMinute) {
    const std::string file(util::ResourceLoader::getResource("res/music/leo.mod").text());
    // The four-byte tag starts at offset 1080, so a file must be longer than 1084 bytes to hold
    // anything after it.
    ASSERT_GT(file.size(), 1084u);
    EXPECT_EQ(file.substr(1080, 4), "M.K.");
    {
        // As the game plays it: read by its header, replayed at 48000 Hz.
        auto in = util::ResourceLoader::getResourceAsStream("res/music/leo.mod");
        const auto module = sound::OpenALMODPlayer::loadModule(*in);
        EXPECT_EQ(module->format(), sound::ModuleFormat::ProTracker);
        sound::XmpReplayer replayer;
        replayer.setModule(module);
        EXPECT_GE(replayer.calculateSongDuration(), 60 * sound::ModuleReplayer::kSampleRate);
        // Two values are needed for each of the 48000 stereo frames, which make one second.
        std::vector<std::int16_t> pcm(2 * 48000);
        replayer.getAudio(pcm, 48000);
        int peak = 0;
        for (std::int16_t v : pcm)
            peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 3000) << "the first second is not silent";
    }
    // libxmp's own account of the module, for what the game's replayer keeps to itself.
    xmp_context ctx = xmp_create_context();
    ASSERT_EQ(xmp_load_module_from_memory(ctx, file.data(), long(file.size())), 0);
    xmp_module_info info;
    xmp_get_module_info(ctx, &info);
    EXPECT_EQ(info.mod->chn, 4);
    EXPECT_GE(info.mod->pat, 4) << "several patterns";
    EXPECT_GE(info.mod->ins, 4) << "melody, bass and drums";
    // Format flags of 0 select libxmp's default output, signed 16-bit stereo, which the loop below
    // relies on when it casts the buffer.
    ASSERT_EQ(xmp_start_player(ctx, 48000, 0), 0);
    xmp_frame_info frame;
    double seconds = 0, sumSquares = 0;
    long samples = 0, clipped = 0;
    int restarts = 0;
    // The 200-second limit ends the loop for a module that never reports a restart; restarts then
    // stays 0 and the check after the loop fails.
    while (xmp_play_frame(ctx) == 0 && seconds < 200) {
        xmp_get_frame_info(ctx, &frame);
        // The test comes before the sums, so the first frame of the repeat adds nothing to the
        // length or loudness.
        if (frame.loop_count > 0) {
            restarts = frame.loop_count;
            EXPECT_EQ(frame.pos, 0) << "loops to the start";
            break;
        }
        const auto* pcm = static_cast<const std::int16_t*>(frame.buffer);
        // buffer_size is in bytes, so half of it is the number of values, both channels included.
        for (int i = 0; i < frame.buffer_size / 2; ++i) {
            sumSquares += double(pcm[i]) * pcm[i];
            if (std::abs(pcm[i]) >= 32767)
                ++clipped;
        }
        samples += frame.buffer_size / 2;
        // frame_time is in microseconds: a frame of 20000 adds 0.02 seconds.
        seconds += double(frame.frame_time) / 1e6;
    }
    EXPECT_EQ(restarts, 1);
    // total_time is in milliseconds, whereas seconds is the sum of the frames actually played.
    EXPECT_GE(frame.total_time, 60000) << "at least a minute before it repeats";
    EXPECT_GE(seconds, 60.0);
    // The lower bound of 1 avoids dividing by zero if no frame was played.
    const double rms = std::sqrt(sumSquares / std::max(1L, samples));
    EXPECT_GT(rms, 1500.0) << "plays throughout";
    // Fewer than one value in 10000 may reach full scale; a minute of stereo has 5760000 values,
    // so fewer than 576.
    EXPECT_LT(double(clipped) / std::max(1L, samples), 1e-4);
    // The player must end before its module is released, and the context that holds both goes
    // last.
    xmp_end_player(ctx);
    xmp_release_module(ctx);
    xmp_free_context(ctx);
}

}  // namespace
}  // namespace lumenfell::test
