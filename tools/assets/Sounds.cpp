// The sound effects, synthesised and encoded as Ogg Vorbis (one logical stream
// each). The menu's refusal sound is stereo at 11025 Hz and the ball's contact
// sound stereo at 44100 Hz; the rest are mono at 22050 Hz.
#include <vorbis/vorbisenc.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

#include "Assets.h"
#include "Synth.h"

namespace lumenfell::assets {

// Scales the wave so its largest sample reaches peak, then ramps 4 ms at each end to avoid clicks:
// 88 samples at 22050 Hz. The generators can therefore mix at any level; only the balance between
// their parts carries through. The tiny start value of m keeps a silent wave from dividing by
// zero.
void finish(Wave& w, float rate, float peak) {
    float m = 1e-9f;
    for (float v : w)
        m = std::max(m, std::abs(v));
    const std::size_t fade = std::size_t(rate * 0.004f);
    for (std::size_t i = 0; i < w.size(); ++i) {
        float g = peak / m;
        if (i < fade)
            g *= float(i) / fade;
        // Written as a sum because w.size() - fade would wrap round for a wave shorter than the
        // fade.
        if (i + fade > w.size())
            g *= float(w.size() - i) / fade;
        w[i] *= g;
    }
}

namespace {

// Used three times over: make samples at this rate, the oscillators and filters step by it, and
// mono passes it to the encoder. They have to agree, or the pitch shifts.
constexpr float kRate = 22050;

Wave make(float seconds, float rate, const std::function<float(float t)>& f) {
    Wave w(std::size_t(seconds * rate));
    // Here f runs once per sample in rising time order. The callbacks need that, since their
    // oscillators, filters and random generators carry state from one call to the next.
    for (std::size_t i = 0; i < w.size(); ++i)
        w[i] = f(float(i) / rate);
    return w;
}

// Encodes interleaved channels; the stream serial is fixed so the bytes repeat.
std::vector<unsigned char> encode(const std::vector<Wave>& ch, int rate, float quality) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, long(ch.size()), rate, quality)) {
        throw std::runtime_error("vorbis encoder refused the format");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x4D52424C);
    std::vector<unsigned char> out;
    auto append = [&](const ogg_page& og) {
        out.insert(out.end(), og.header, og.header + og.header_len);
        out.insert(out.end(), og.body, og.body + og.body_len);
    };
    ogg_packet header, comm, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comm);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    // Vorbis wants the audio to start on a fresh page, so the three header packets are flushed out
    // before any sound goes in.
    while (ogg_stream_flush(&os, &og))
        append(og);
    // Moves each finished block through analysis and bitrate control into packets, and packets
    // into pages. It runs after each write; pageout yields a page once enough has gathered, and
    // the rest waits for the final flush.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og))
                    append(og);
            }
        }
    };
    // The first channel sets the length, so ch must not be empty and the other channels must be at
    // least as long. 11025 frames make ten blocks of 1024 and a last one of 785.
    const std::size_t frames = ch[0].size(), block = 1024;
    for (std::size_t pos = 0; pos < frames; pos += block) {
        const std::size_t n = std::min(block, frames - pos);
        float** buf = vorbis_analysis_buffer(&vd, int(n));
        for (std::size_t c = 0; c < ch.size(); ++c) {
            std::memcpy(buf[c], ch[c].data() + pos, n * sizeof(float));
        }
        vorbis_analysis_wrote(&vd, int(n));
        drain();
    }
    vorbis_analysis_wrote(&vd, 0);  // the end of the stream: flushes the last blocks
    drain();
    while (ogg_stream_flush(&os, &og))
        append(og);
    // Taken down in reverse order of setup, vi last because vd was built on it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// The wave is taken by value, so finish works on this function's own w. After that keepSound and
// the encoder both get the finished samples.
void mono(Catalogue& cat, const char* name, Wave w, float rate = kRate) {
    finish(w, rate);
    cat.keepSound(name, w, rate);
    cat.bytes(std::string("res/sounds/") + name, encode({w}, int(rate), 0.4f));
}

// A bright two-note chime: collecting a cubit (also pitched for pills and plates).
Wave collect() {
    Osc a, b, c;
    return make(0.5f, kRate, [&](float t) {
        const float f = t < 0.07f ? 1318.5f : 1975.5f;  // E6 then B6
        // Time restarts at the second note, giving it its own attack and decay. The oscillators
        // run on, so the phase doesn't jump.
        const float tt = t < 0.07f ? t : t - 0.07f;
        const float env = decay(tt, t < 0.07f ? 0.25f : 0.45f) * attack(tt, 0.002f);
        return env * (sine(a.step(f, kRate)) + 0.3f * sine(b.step(f * 2.01f, kRate)) +
                      0.12f * sine(c.step(f * 3.0f, kRate)));
    });
}

Wave appear() {
    Osc o[4];
    const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f};
    return make(1.0f, kRate, [&](float t) {
        float s = 0;
        for (int k = 0; k < 4; ++k) {
            // Notes enter 0.08 s apart, the fourth at 0.24 s. Until then a note is skipped, so its
            // envelope sees no negative time and its oscillator stands still.
            const float st = t - k * 0.08f;
            if (st < 0)
                continue;
            const float vib = 1 + 0.004f * std::sin(kTwoPi * 6 * t);
            s += decay(st, 0.7f) * attack(st, 0.01f) *
                 (sine(o[k].step(notes[k] * vib, kRate)) +
                  0.25f * tri(o[k].phase * 2 - std::floor(o[k].phase * 2)));
        }
        return s * 0.5f;
    });
}

Wave pop() {
    // Each noisy effect has its own generator and seed, so a change to one leaves the samples of
    // the others as they were.
    Rng rng(7);
    OnePole lp;
    Osc thump;
    HighPass hp;
    return make(0.35f, kRate, [&](float t) {
        const float white = rng.range(-1, 1);
        // The cutoff falls from 5000 Hz to 800 Hz at 0.35 s; the floor of 400 would only come into
        // play in a longer sound.
        const float n = lp.lowpass(white, std::max(400.0f, 5000 - 12000 * t), kRate);
        const float crack = hp.run(white, 2500, kRate) * decay(t, 0.02f);
        const float body = sine(thump.step(220 * std::exp(-t * 18) + 60, kRate)) * decay(t, 0.12f);
        return 1.2f * n * decay(t, 0.1f) + 1.1f * crack + 0.7f * body;
    });
}

Wave doorSlide() {
    Rng rng(8);
    Svf f;
    Osc hum;
    return make(0.9f, kRate, [&](float t) {
        const float env = attack(t, 0.08f) * (t > 0.7f ? decay(t - 0.7f, 0.2f) : 1.0f);
        const float grind = f.bandpass(rng.range(-1, 1), 420 + 60 * std::sin(t * 23), 3, kRate);
        return env * (grind * 1.2f + 0.35f * softSaw(hum.step(55, kRate), 6));
    });
}

Wave fallDown() {
    Osc o, v;
    return make(1.2f, kRate, [&](float t) {
        // Falls from 990 Hz to about 222 Hz at the end.
        const float f = 900 * std::exp(-t * 1.6f) + 90;
        const float vib = 1 + 0.02f * sine(v.step(7, kRate));
        return decay(t, 1.4f) * attack(t, 0.02f) *
               (sine(o.step(f * vib, kRate)) * 0.8f + 0.2f * tri(float(o.phase)));
    });
}

Wave floorClick() {
    Rng rng(9);
    Osc o;
    return make(0.08f, kRate, [&](float t) {
        return decay(t, 0.04f) * (0.6f * rng.range(-1, 1) + sine(o.step(1800, kRate)));
    });
}

Wave rebound() {
    Osc o, v;
    return make(0.45f, kRate, [&](float t) {
        const float f =
            180 + 260 * std::exp(-t * 9) + 25 * std::sin(kTwoPi * 18 * t) * decay(t, 0.3f);
        return decay(t, 0.4f) * attack(t, 0.003f) *
               (sine(o.step(f, kRate)) + 0.4f * sine(v.step(f * 2, kRate)));
    });
}

Wave selectSound() {
    Osc a, b;
    return make(0.3f, kRate, [&](float t) {
        const float f = t < 0.05f ? 880.0f : 1318.5f;
        const float tt = t < 0.05f ? t : t - 0.05f;
        return decay(tt, 0.25f) * attack(tt, 0.002f) *
               (tri(a.step(f, kRate)) * 0.7f + 0.3f * sine(b.step(f * 2, kRate)));
    });
}

Wave over() {
    Osc a;
    return make(0.07f, kRate, [&](float t) { return decay(t, 0.05f) * sine(a.step(1568, kRate)); });
}

Wave shrink() {
    Osc a, b;
    return make(0.65f, kRate, [&](float t) {
        const float f = 1200 * std::exp(-t * 2.2f) * (1 + 0.06f * std::sin(kTwoPi * 14 * t));
        return decay(t, 0.9f) * attack(t, 0.01f) *
               (sine(a.step(f, kRate)) + 0.3f * sine(b.step(f * 1.5f, kRate)));
    });
}

Wave snap() {
    Rng rng(10);
    HighPass hp;
    Osc o;
    return make(0.3f, kRate, [&](float t) {
        const float crack = hp.run(rng.range(-1, 1), 1500, kRate) * decay(t, 0.06f);
        const float wood = sine(o.step(320 * std::exp(-t * 5), kRate)) * decay(t, 0.12f);
        return 1.3f * crack + 0.7f * wood;
    });
}

Wave spark() {
    Rng rng(11);
    HighPass hp;
    Osc buzz;
    return make(0.55f, kRate, [&](float t) {
        // Noise comes in random single samples: the chance per sample starts high and sinks
        // towards 8 %, so the crackle thins out.
        const float crackle =
            rng.uniform() < 0.08f + 0.3f * decay(t, 0.2f) ? rng.range(-1, 1) : 0.0f;
        const float z = softSaw(buzz.step(110 + 40 * std::sin(t * 90), kRate), 20);
        return decay(t, 0.5f) * (hp.run(crackle, 2000, kRate) * 1.5f + 0.5f * z * attack(t, 0.01f));
    });
}

Wave speedUp() {
    Osc a, b;
    return make(0.65f, kRate, [&](float t) {
        // Rises by a constant ratio per second, from 200 Hz to about 1234 Hz at 0.65 s.
        const float f = 200 * std::exp(t * 2.8f);
        return decay(t, 0.9f) * attack(t, 0.02f) *
               (softSaw(a.step(f, kRate), 6) * 0.6f + sine(b.step(f * 2, kRate)) * 0.4f);
    });
}

Wave switchClick() {
    Rng rng(12);
    Osc o;
    return make(0.22f, kRate, [&](float t) {
        // Two noise bursts of 4 ms, the second 60 ms after the first; the clunk comes up to full
        // level with the second.
        const float click = (t < 0.004f ? rng.range(-1, 1) : 0.0f) +
                            (t > 0.06f && t < 0.064f ? rng.range(-1, 1) * 0.7f : 0.0f);
        const float clunk = sine(o.step(140, kRate)) * decay(t > 0.06f ? t - 0.06f : 0, 0.12f) *
                            (t > 0.06f ? 1.0f : 0.2f);
        return click + 0.8f * clunk;
    });
}

Wave teleportSound() {
    Osc a, b, l;
    return make(0.8f, kRate, [&](float t) {
        // The wobble slows from 9 Hz to 4.2 Hz while the pitch it sways climbs from 300 Hz to 1020
        // Hz.
        const float wob = 1 + 0.3f * sine(l.step(9 - t * 6, kRate));
        const float f = (300 + 900 * t) * wob;
        return decay(t, 0.9f) * attack(t, 0.03f) *
               (sine(a.step(f, kRate)) + 0.35f * tri(b.step(f * 0.5f, kRate)));
    });
}

Wave thud() {
    Rng rng(13);
    OnePole lp;
    Osc o;
    return make(0.35f, kRate, [&](float t) {
        const float body = sine(o.step(95 * std::exp(-t * 6) + 40, kRate)) * decay(t, 0.25f);
        return body + 0.5f * lp.lowpass(rng.range(-1, 1), 600, kRate) * decay(t, 0.05f);
    });
}

Wave timeGone() {
    Osc a;
    return make(0.18f, kRate, [&](float t) {
        const float env = attack(t, 0.005f) * (t > 0.14f ? decay(t - 0.14f, 0.03f) : 1.0f);
        return env * (sine(a.step(1046.5f, kRate)) * 0.8f +
                      0.2f * tri(float(std::fmod(a.phase * 3, 1.0))));
    });
}

Wave leaving() {
    Rng rng(14);
    Svf f;
    Osc o[3];
    const float notes[] = {784.0f, 1046.5f, 1568.0f};
    return make(1.3f, kRate, [&](float t) {
        const float air = f.bandpass(rng.range(-1, 1), 500 + 2500 * t, 4, kRate) * decay(t, 1.2f) *
                          attack(t, 0.3f);
        float s = 0;
        for (int k = 0; k < 3; ++k) {
            // Notes enter at 0.15, 0.31 and 0.47 s, over air whose filter sweeps from 500 Hz up to
            // 3750 Hz.
            const float st = t - 0.15f - k * 0.16f;
            if (st > 0)
                s += decay(st, 0.6f) * sine(o[k].step(notes[k], kRate));
        }
        return air * 1.5f + 0.5f * s;
    });
}

}  // namespace

// Most effects pass through mono at kRate. The two stereo ones do the same steps by hand, as they
// need their own rate and two channels, and give keepSound just the left one.
void makeSounds(Catalogue& cat) {
    mono(cat, "collect.ogg", collect());
    mono(cat, "appear.ogg", appear());
    mono(cat, "ballpop.ogg", pop());
    mono(cat, "doorslide.ogg", doorSlide());
    mono(cat, "falldown.ogg", fallDown());
    mono(cat, "floorclick2.ogg", floorClick());
    mono(cat, "rebound.ogg", rebound());
    mono(cat, "select.ogg", selectSound());
    mono(cat, "over.ogg", over());
    mono(cat, "shrink.ogg", shrink());
    mono(cat, "snap.ogg", snap());
    mono(cat, "spark.ogg", spark());
    mono(cat, "speedup.ogg", speedUp());
    mono(cat, "switchclick2.ogg", switchClick());
    mono(cat, "teleport.ogg", teleportSound());
    mono(cat, "thud.ogg", thud());
    mono(cat, "timegone.ogg", timeGone());
    mono(cat, "leaving.ogg", leaving());

    // The refusal: a low double buzz, stereo at 11025 Hz.
    {
        const float rate = 11025;
        Osc a, b;
        Wave l = make(0.32f, rate, [&](float t) {
            const float gate = (t < 0.12f || (t > 0.16f && t < 0.3f)) ? 1.0f : 0.0f;
            return gate * softSaw(a.step(110, rate), 12);
        });
        // Same gate as the left, so both buzz together, but 1.5 Hz higher, which makes the pair
        // beat slowly.
        Wave r = make(0.32f, rate, [&](float t) {
            const float gate = (t < 0.12f || (t > 0.16f && t < 0.3f)) ? 1.0f : 0.0f;
            return gate * softSaw(b.step(111.5f, rate), 12);
        });
        finish(l, rate, 0.7f), finish(r, rate, 0.7f);
        cat.keepSound("invalid.ogg", l, rate);
        cat.bytes("res/sounds/invalid.ogg", encode({l, r}, int(rate), 0.4f));
    }
    // The ball's knock against things: a short wooden tick, stereo at 44100 Hz.
    {
        const float rate = 44100;
        Rng rng(15);
        Osc a, b;
        OnePole lp;
        Wave l = make(0.09f, rate, [&](float t) {
            return decay(t, 0.05f) *
                       (sine(a.step(1250 * (1 - t * 2), rate)) + 0.5f * sine(b.step(2950, rate))) +
                   lp.lowpass(rng.range(-1, 1), 4000, rate) * decay(t, 0.008f);
        });
        // The right channel is mostly the left from 8 samples later, about 0.18 ms at 44100 Hz, so
        // the two differ slightly. The last 8 samples stay a plain copy, as there is nothing
        // further to read. This has to happen before finish, or the right channel would be faded
        // and scaled twice.
        Wave r = l;
        for (std::size_t i = 0; i + 8 < r.size(); ++i)
            r[i] = 0.85f * l[i + 8] + 0.15f * l[i];
        finish(l, rate), finish(r, rate);
        cat.keepSound("tip2.ogg", l, rate);
        cat.bytes("res/sounds/tip2.ogg", encode({l, r}, int(rate), 0.4f));
    }
}

}  // namespace lumenfell::assets
