// The sound effects decode as one Ogg Vorbis stream each at the channels and
// rates the sound store takes, and are short and audible; the music is a
// four-channel ProTracker module that plays for more than a minute and loops.
#include <gtest/gtest.h>
#include <vorbis/codec.h>
#include <xmp.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ResourceList.h"
#include "util/ResourceLoader.h"

namespace lumenfell::test {
namespace {

struct Decoded {
    int streams = 0, channels = 0;
    long rate = 0;
    std::size_t frames = 0;
    float peak = 0;
    bool ok = false;
};

// Decodes the whole file with libogg and libvorbis, as the sound store does.
Decoded decode(const std::string& file) {
    Decoded d;
    ogg_sync_state oy;
    ogg_sync_init(&oy);
    char* buf = ogg_sync_buffer(&oy, long(file.size()));
    std::memcpy(buf, file.data(), file.size());
    ogg_sync_wrote(&oy, long(file.size()));
    ogg_stream_state os;
    vorbis_info vi;
    vorbis_comment vc;
    vorbis_dsp_state vd;
    vorbis_block vb;
    bool open = false, synth = false;
    int headers = 0;
    ogg_page og;
    d.ok = true;
    while (ogg_sync_pageout(&oy, &og) == 1) {
        if (ogg_page_bos(&og)) {
            ++d.streams;
            if (open)
                break;  // a second logical stream: counted, not decoded
            ogg_stream_init(&os, ogg_page_serialno(&og));
            vorbis_info_init(&vi);
            vorbis_comment_init(&vc);
            open = true;
        }
        if (!open || ogg_stream_pagein(&os, &og) != 0) {
            d.ok = false;
            break;
        }
        ogg_packet op;
        while (ogg_stream_packetout(&os, &op) == 1) {
            if (headers < 3) {
                if (vorbis_synthesis_headerin(&vi, &vc, &op) != 0)
                    d.ok = false;
                if (++headers == 3) {
                    vorbis_synthesis_init(&vd, &vi);
                    vorbis_block_init(&vd, &vb);
                    synth = true;
                    d.channels = vi.channels;
                    d.rate = vi.rate;
                }
                continue;
            }
            if (vorbis_synthesis(&vb, &op) == 0)
                vorbis_synthesis_blockin(&vd, &vb);
            float** pcm;
            int n;
            while ((n = vorbis_synthesis_pcmout(&vd, &pcm)) > 0) {
                for (int c = 0; c < vi.channels; ++c)
                    for (int i = 0; i < n; ++i)
                        d.peak = std::max(d.peak, std::abs(pcm[c][i]));
                d.frames += std::size_t(n);
                vorbis_synthesis_read(&vd, n);
            }
        }
    }
    if (synth) {
        vorbis_block_clear(&vb);
        vorbis_dsp_clear(&vd);
    }
    if (open) {
        ogg_stream_clear(&os);
        vorbis_comment_clear(&vc);
        vorbis_info_clear(&vi);
    }
    ogg_sync_clear(&oy);
    d.ok = d.ok && headers == 3;
    return d;
}

TEST(SoundFiles, EffectsAreShortClearOggVorbisStreams) {
    for (const ResourceSpec& r : allResources()) {
        if (r.kind != ResourceKind::Sound)
            continue;
        SCOPED_TRACE(std::string(r.path));
        const std::string file(util::ResourceLoader::getResource(r.path).text());
        EXPECT_LT(file.size(), 32768u);
        const Decoded d = decode(file);
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.streams, 1);
        const bool stereo11 = r.path == "res/sounds/invalid.ogg",
                   stereo44 = r.path == "res/sounds/tip2.ogg";
        EXPECT_EQ(d.channels, stereo11 || stereo44 ? 2 : 1);
        if (stereo11) {
            EXPECT_EQ(d.rate, 11025);
        }
        if (stereo44) {
            EXPECT_EQ(d.rate, 44100);
        }
        EXPECT_TRUE(d.rate == 11025 || d.rate == 16000 || d.rate == 22050 || d.rate == 44100)
            << d.rate;
        const double seconds = double(d.frames) / double(d.rate);
        EXPECT_GT(seconds, 0.04);
        EXPECT_LT(seconds, 2.0);
        EXPECT_GT(d.peak, 0.3f) << "audible";
        EXPECT_LE(d.peak, 1.05f) << "not clipped";
    }
}

TEST(SoundFiles, MusicIsAFourChannelModuleThatLoopsAfterAMinute) {
    const std::string file(util::ResourceLoader::getResource("res/music/leo.mod").text());
    ASSERT_GT(file.size(), 1084u);
    EXPECT_EQ(file.substr(1080, 4), "M.K.");
    xmp_context ctx = xmp_create_context();
    ASSERT_EQ(xmp_load_module_from_memory(ctx, file.data(), long(file.size())), 0);
    xmp_module_info info;
    xmp_get_module_info(ctx, &info);
    EXPECT_EQ(info.mod->chn, 4);
    EXPECT_GE(info.mod->pat, 4) << "several patterns";
    EXPECT_GE(info.mod->ins, 4) << "melody, bass and drums";
    ASSERT_EQ(xmp_start_player(ctx, 48000, 0), 0);
    xmp_frame_info frame;
    double seconds = 0, sumSquares = 0;
    long samples = 0, clipped = 0;
    int restarts = 0;
    while (xmp_play_frame(ctx) == 0 && seconds < 200) {
        xmp_get_frame_info(ctx, &frame);
        if (frame.loop_count > 0) {
            restarts = frame.loop_count;
            EXPECT_EQ(frame.pos, 0) << "loops to the start";
            break;
        }
        const auto* pcm = static_cast<const std::int16_t*>(frame.buffer);
        for (int i = 0; i < frame.buffer_size / 2; ++i) {
            sumSquares += double(pcm[i]) * pcm[i];
            if (std::abs(pcm[i]) >= 32767)
                ++clipped;
        }
        samples += frame.buffer_size / 2;
        seconds += double(frame.frame_time) / 1e6;
    }
    EXPECT_EQ(restarts, 1);
    EXPECT_GE(frame.total_time, 60000) << "at least a minute before it repeats";
    EXPECT_GE(seconds, 60.0);
    const double rms = std::sqrt(sumSquares / std::max(1L, samples));
    EXPECT_GT(rms, 1500.0) << "plays throughout";
    EXPECT_LT(double(clipped) / std::max(1L, samples), 1e-4);
    xmp_end_player(ctx);
    xmp_release_module(ctx);
    xmp_free_context(ctx);
}

}  // namespace
}  // namespace lumenfell::test
