// The menu music: a four-channel ProTracker module composed here. Drums on
// channel 1, bass on 2, arpeggiated chords on 3, the tune on 4; ten positions of
// four bars each at 112 beats a minute, about 86 seconds before it loops.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Assets.h"
#include "Synth.h"

namespace lumenfell::assets {

namespace {

// Amiga periods of the three octaves, C-1 to B-3 (finetune 0).
constexpr int kPeriods[36] = {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
                              428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
                              214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};
// Sample rate that note C-2 plays a sample at (PAL clock).
constexpr float kC2Rate = 7093789.2f / (2 * 428);

// Numbering starts at 1 because sample 0 in a cell means no new sample. The order here is also the
// order of the headers and sample data that compose() writes, and kCount (9) sizes a table whose
// slot 0 stays empty.
enum Instrument { kKick = 1, kSnare, kHat, kOpenHat, kBass, kChord, kLead, kBell, kCount };

// Loop points are halved into 16-bit words when written, so loopStart and loopLength must be even;
// the tonal instruments use periods of 64 or 32 samples.
struct Sample {
    std::string name;
    std::vector<std::int8_t> data;
    int volume = 64;
    int loopStart = 0, loopLength = 0;  // in samples; 0 length: no loop
};

// The defaults make an empty cell: note -1 is written as period 0, which starts nothing and lets
// the channel ring on.
struct Cell {
    int note = -1;  // 0 = C-1 ... 35 = B-3
    int sample = 0, effect = 0, param = 0;
};
using Pattern = std::array<std::array<Cell, 4>, 64>;

// Clamping comes first so that an overshoot cannot wrap round in eight bits. Full scale maps to
// 126 either way, so 0.5 becomes 63.
std::vector<std::int8_t> quantise(const Wave& w) {
    std::vector<std::int8_t> out(w.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
        out[i] = static_cast<std::int8_t>(std::lround(std::clamp(w[i], -1.0f, 1.0f) * 126));
    }
    return out;
}

// A pitched instrument: `cycle` samples per period at note C-2, an evolving attack
// of `attackCycles` periods, then the last period looped.
Sample tonal(const std::string& name, int cycle, int attackCycles, int volume,
             const std::function<float(float ph, float t)>& shape) {
    // One period more than the attack is rendered, and that extra one becomes the loop. The lead
    // has 32 * 49 = 1568 samples and loops the 32 from 1536 on.
    Wave w(std::size_t(cycle) * (attackCycles + 1));
    for (std::size_t i = 0; i < w.size(); ++i) {
        const float ph = float(i % cycle) / cycle;
        // t reaches 1 exactly where the loop begins and stays there, so the looped period has a
        // constant timbre and its end joins its own start without a jump.
        const float t = std::min(1.0f, float(i) / (cycle * attackCycles));
        w[i] = shape(ph, t);
    }
    // The tiny starting peak keeps the division below defined if the shape is silent throughout.
    float m = 1e-6f;
    for (float v : w)
        m = std::max(m, std::abs(v));
    for (float& v : w)
        v /= m;
    Sample s{name, quantise(w), volume, int(w.size()) - cycle, cycle};
    return s;
}

// Calls f once per sample in rising time order, which lets the lambdas keep oscillators and
// filters that advance one step per call. The rate passed here must be the one those steps use, or
// pitches and cutoffs shift.
Sample oneShot(const std::string& name, float seconds, float rate, int volume,
               const std::function<float(float t)>& f) {
    // The length is cut down to whole samples: 0.28 s at about 16574 Hz gives 4640.
    Wave w(std::size_t(seconds * rate));
    for (std::size_t i = 0; i < w.size(); ++i)
        w[i] = f(float(i) / rate);
    finish(w, rate, 0.98f);
    return {name, quantise(w), volume, 0, 0};
}

std::vector<Sample> instruments() {
    std::vector<Sample> s(kCount);
    // An octave up halves the period (428 to 214) and so doubles the playback rate, giving the
    // drums about 16.6 kHz and more treble. Song::drums must therefore trigger them at C-3 to
    // sound at the intended pitch.
    const float drumRate = kC2Rate * 2;  // drums play at C-3
    {
        Osc o;
        s[kKick] = oneShot("kick", 0.28f, drumRate, 64, [&](float t) {
            // The pitch drops quickly from 165 Hz towards 45 Hz. The constant added during the
            // first 3 ms, about 50 samples, gives the beat its click.
            const float f = 45 + 120 * std::exp(-t * 28);
            return std::tanh(1.6f * sine(o.step(f, drumRate))) * decay(t, 0.3f) +
                   (t < 0.003f ? 0.6f : 0.0f);
        });
    }
    {
        Rng rng(21);
        Svf bp;
        Osc o;
        s[kSnare] = oneShot("snare", 0.22f, drumRate, 50, [&](float t) {
            const float n = bp.bandpass(rng.range(-1, 1), 3500, 0.8f, drumRate) * decay(t, 0.18f);
            // The body slides from 185 Hz to about 144 Hz by the end, and is given a shorter decay
            // time than the noise, so the tail is mostly noise.
            return 1.2f * n + 0.6f * sine(o.step(185 * (1 - t), drumRate)) * decay(t, 0.08f);
        });
    }
    {
        Rng rng(22);
        HighPass hp, hp2;
        s[kHat] = oneShot("hat", 0.05f, drumRate, 34, [&](float t) {
            // Two high-pass filters in series cut the lows more steeply than one; each needs its
            // own state, which is why there are two objects.
            return hp2.run(hp.run(rng.range(-1, 1), 6000, drumRate), 6000, drumRate) *
                   decay(t, 0.045f);
        });
        Rng rng2(23);
        HighPass hq, hq2;
        s[kOpenHat] = oneShot("open hat", 0.22f, drumRate, 28, [&](float t) {
            return hq2.run(hq.run(rng2.range(-1, 1), 5500, drumRate), 5500, drumRate) *
                   decay(t, 0.22f);
        });
    }
    // Bass: 64 samples a period (an octave below the others), a plucked attack.
    s[kBass] = tonal("bass", 64, 24, 46, [](float ph, float t) {
        // h steps down from 10 to 4 as t goes from 0 to 1, and the looped period keeps 4, so the
        // pluck darkens into a steady tone.
        const int h = int(10 - 6 * t);
        return softSaw(ph, h) * 0.7f + 0.5f * sine(ph);
    });
    // Chords: a soft hollow square, played as fast arpeggios.
    s[kChord] = tonal("chord", 32, 8, 30, [](float ph, float) {
        // Subtracting the floor wraps the multiplied phase back into 0 to 1 before it reaches
        // sine. The partials are 1, 3 and 5, weighted 1, about 0.27 and 0.1.
        return sine(ph) + sine(ph * 3 - std::floor(ph * 3)) / 3 * 0.8f +
               sine(ph * 5 - std::floor(ph * 5)) / 5 * 0.5f;
    });
    // Lead: bright at the attack, mellowing into a rounded saw.
    s[kLead] = tonal("lead", 32, 48, 50, [](float ph, float t) {
        const int h = int(9 - 5 * t);
        return softSaw(ph, h) * 0.8f + 0.45f * sine(ph);
    });
    {
        // Bell: two-operator FM, pitched so that C-2 sounds the note of the others.
        const float f = kC2Rate / 32;
        // The modulator runs at 3.5 times the carrier, which gives the clangorous partials of a
        // bell. Its depth has a shorter decay time than the volume, so the tone grows purer as it
        // fades.
        Osc c, m;
        s[kBell] = oneShot("bell", 1.1f, kC2Rate, 40, [&](float t) {
            const float mod = sine(m.step(f * 3.5f, kC2Rate)) * 2.2f * decay(t, 0.5f);
            // The carrier phase is advanced by hand because the modulation has to be added inside
            // the sine. It is not wrapped here and grows by about 285 turns over the sample.
            c.phase += double(f) / kC2Rate;
            return std::sin(kTwoPi * float(c.phase) + mod) * decay(t, 1.1f);
        });
    }
    return s;
}

// Note numbers: octave 1 starts at 0 (C-1), so "C-2" is 12.
constexpr int C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11;
// n(A, 3) is 9 + 24 = 33. Octaves must stay within 1 to 3, since the result indexes the 36 entries
// of kPeriods.
constexpr int n(int name, int octave) {
    return name + 12 * (octave - 1);
}
// Kept distinct from -1, which in a Cell means no new note.
constexpr int kRest = -2;

// A row is a sixteenth of a bar, so 4 rows make a beat.
struct Note {
    int note, rows;
};

// The static helpers write straight into a pattern without bounds checks: bars must be 0 to 3, and
// a tune must end by row 64. They replace whole cells, effect included, so any extra effect has to
// be set after them.
class Song {
public:
    std::vector<Pattern> patterns;
    std::vector<int> order;

    // The tune: notes with lengths; long notes get a gentle vibrato, rests a cut.
    static void tune(Pattern& p, int ch, int row, const std::vector<Note>& notes, int sample) {
        // `row` moves on by each length, so the lengths of a full tune add up to 64. A rest sets
        // the volume to 0 with effect C, as the looped lead would otherwise sound on. Vibrato
        // starts on a note's fourth row: a 6-row note has it on rows 3, 4 and 5, a 2-row note not
        // at all.
        for (const Note& nt : notes) {
            if (nt.note == kRest) {
                p[row][ch] = {-1, 0, 0xC, 0};
            } else {
                p[row][ch] = {nt.note, sample, 0, 0};
                for (int r = 3; r < nt.rows; ++r)
                    p[row + r][ch] = {-1, 0, 4, 0x24};
            }
            row += nt.rows;
        }
    }
    // One bar of driving bass under a chord root (bass note numbers).
    static void bass(Pattern& p, int bar, int root, bool busy) {
        // Semitones above the root, one per eighth note. When not busy, the odd steps drop out and
        // leave root, octave, fifth, octave on rows 0, 4, 8 and 12.
        const int steps[8] = {0, 0, 12, 0, 7, 0, 12, 7};
        for (int k = 0; k < 8; ++k) {
            if (!busy && (k % 2))
                continue;
            p[bar * 16 + k * 2][1] = {root + steps[k], kBass, 0, 0};
        }
    }
    // One bar of arpeggiated chord: the root with the chord's third and fifth.
    static void chord(Pattern& p, int bar, int root, bool minor, int every) {
        // Effect 0 with a non-zero parameter is an arpeggio whose two digits are semitones above
        // the note: 3 and 7 for minor, 4 and 7 for major.
        const int arp = minor ? 0x37 : 0x47;
        for (int r = 0; r < 16; ++r) {
            Cell& c = p[bar * 16 + r][2];
            // The arpeggio is repeated on all 16 rows because the effect lasts just for its own
            // row, while the note itself restarts once in `every` rows.
            c = {r % every == 0 ? root : -1, r % every == 0 ? kChord : 0, 0, arp};
        }
    }
    static void drums(Pattern& p, int bar, int style) {
        // The channel holds one hit per row, so a later put replaces an earlier one. The order
        // below relies on this: hats go down first, then kicks and snares take over some of their
        // rows. Rows not written keep what they had.
        auto put = [&](int r, int s) { p[bar * 16 + r][0] = {n(C, 3), s, 0, 0}; };
        if (style == 0) {  // hats only
            for (int r = 0; r < 16; r += 2)
                put(r, r == 14 ? kOpenHat : kHat);
            return;
        }
        for (int r = 0; r < 16; r += 2)
            put(r, kHat);
        put(0, kKick), put(4, kSnare), put(8, kKick), put(12, kSnare);
        // Styles 3 and 4 include this step too. In style 3 the open hat on row 14 is then replaced
        // by the snare roll.
        if (style >= 2)
            put(10, kKick), put(14, kOpenHat);
        if (style == 3)
            put(13, kSnare), put(14, kSnare), put(15, kSnare);
        if (style == 4)
            put(6, kKick), put(7, kHat);
    }
};

struct Chord {
    int root;  // 0 = C
    bool minor;
};

// Fills the drum, bass and chord channels for four bars and leaves channel 4 empty for tune().
// With fillAtEnd the last bar takes drum style 3 in place of drumStyle.
Pattern section(const std::array<Chord, 4>& chords, int drumStyle, int chordEvery, bool busyBass,
                bool fillAtEnd) {
    Pattern p{};
    for (int bar = 0; bar < 4; ++bar) {
        const Chord c = chords[bar];
        const int low = c.root <= 2 ? c.root + 12 : c.root;  // bass roots from E2 to D3
        Song::bass(p, bar, low, busyBass);
        // Roots below F move up an octave, which keeps the chords close together: C becomes 12 and
        // E 16, while F stays at 5 and A at 9.
        Song::chord(p, bar, n(c.root, 1) + (c.root < 5 ? 12 : 0), c.minor, chordEvery);
        Song::drums(p, bar, (fillAtEnd && bar == 3) ? 3 : drumStyle);
    }
    return p;
}

// Builds the patterns first, then writes them out in the fixed layout of a module: title, 31
// sample headers, order table, tag, patterns, sample data. Patterns are known by the position at
// which they are pushed, so moving a push_back changes what song.order plays.
std::vector<unsigned char> compose() {
    const std::array<Chord, 4> verse{{{C, false}, {A, true}, {F, false}, {G, false}}};
    const std::array<Chord, 4> chorus1{{{F, false}, {G, false}, {E, true}, {A, true}}};
    const std::array<Chord, 4> chorus2{{{D, true}, {G, false}, {C, false}, {C, false}}};
    const std::array<Chord, 4> bridge{{{A, true}, {F, false}, {C, false}, {G, false}}};
    Song song;
    // 0: intro, no tune; hats first, then the beat.
    Pattern intro = section(verse, 1, 4, false, true);
    // Styles 0 and 1 both write just the even rows, so this replaces the first bar's beat
    // completely.
    Song::drums(intro, 0, 0);
    song.patterns.push_back(intro);
    // 1, 2: the verse tune over the verse chords.
    Pattern v1 = section(verse, 1, 4, true, false);
    Song::tune(v1, 3, 0,
               {{n(E, 3), 4},
                {n(G, 3), 4},
                {n(E, 3), 2},
                {n(D, 3), 2},
                {n(C, 3), 4},
                {n(A, 2), 4},
                {n(C, 3), 4},
                {n(E, 3), 6},
                {n(D, 3), 2},
                {n(C, 3), 4},
                {n(A, 2), 2},
                {n(C, 3), 2},
                {n(F, 3), 4},
                {n(E, 3), 2},
                {n(D, 3), 2},
                {n(D, 3), 6},
                {n(B, 2), 2},
                {n(G, 2), 4},
                {kRest, 4}},
               kLead);
    song.patterns.push_back(v1);
    Pattern v2 = section(verse, 2, 4, true, true);
    Song::tune(v2, 3, 0,
               {{n(E, 3), 4},
                {n(G, 3), 4},
                {n(A, 3), 4},
                {n(G, 3), 2},
                {n(E, 3), 2},
                {n(A, 3), 4},
                {n(G, 3), 2},
                {n(E, 3), 2},
                {n(C, 3), 4},
                {n(E, 3), 4},
                {n(F, 3), 4},
                {n(E, 3), 2},
                {n(D, 3), 2},
                {n(C, 3), 4},
                {n(A, 2), 4},
                {n(B, 2), 4},
                {n(D, 3), 4},
                {n(G, 3), 6},
                {kRest, 2}},
               kLead);
    song.patterns.push_back(v2);
    // 3, 4: the chorus, busier chords.
    Pattern c1 = section(chorus1, 2, 2, true, false);
    Song::tune(c1, 3, 0,
               {{n(A, 3), 6},
                {n(G, 3), 2},
                {n(F, 3), 4},
                {n(C, 3), 4},
                {n(B, 2), 4},
                {n(D, 3), 4},
                {n(G, 3), 6},
                {n(F, 3), 2},
                {n(E, 3), 6},
                {n(D, 3), 2},
                {n(B, 2), 4},
                {n(G, 2), 4},
                {n(A, 2), 4},
                {n(C, 3), 4},
                {n(E, 3), 4},
                {n(A, 3), 4}},
               kLead);
    song.patterns.push_back(c1);
    Pattern c2 = section(chorus2, 2, 2, true, true);
    Song::tune(c2, 3, 0,
               {{n(F, 3), 6},
                {n(E, 3), 2},
                {n(D, 3), 4},
                {n(A, 2), 4},
                {n(B, 2), 4},
                {n(D, 3), 4},
                {n(F, 3), 4},
                {n(D, 3), 4},
                {n(E, 3), 6},
                {n(D, 3), 2},
                {n(C, 3), 4},
                {n(G, 2), 4},
                {n(C, 3), 12},
                {kRest, 4}},
               kLead);
    song.patterns.push_back(c2);
    // 5: the bridge: half-time drums, the bell answers in long notes.
    Pattern br = section(bridge, 1, 8, false, true);
    // Bars 0 to 2 lose their snares and second kick; the last bar keeps the fill that section()
    // put there.
    for (int bar = 0; bar < 3; ++bar) {
        for (int r = 0; r < 16; r += 2)
            br[bar * 16 + r][0] = {n(C, 3), r == 0 ? kKick : kHat, 0, 0};
    }
    Song::tune(br, 3, 0,
               {{n(E, 3), 8},
                {n(A, 3), 8},
                {n(F, 3), 8},
                {n(C, 3), 8},
                {n(G, 3), 8},
                {n(E, 3), 8},
                {n(D, 3), 8},
                {n(B, 2), 8}},
               kBell);
    song.patterns.push_back(br);
    // 6: the verse again with a variation at its end.
    Pattern v3 = v2;
    for (int bar = 0; bar < 4; ++bar)
        Song::drums(v3, bar, bar == 3 ? 3 : 4);
    song.patterns.push_back(v3);

    // Entries index song.patterns. A row lasts 6 * 2.5 / 112 s, about 0.134 s, so ten positions of
    // 64 rows take about 86 s.
    song.order = {0, 1, 2, 3, 4, 5, 1, 6, 3, 4};
    // Tempo 112 at 6 ticks a row, and the channels drawn in a little from the sides.
    song.patterns[0][0][0].effect = 0xF, song.patterns[0][0][0].param = 112;
    // A cell has room for one effect, so the first chord row gives up its arpeggio to the panning.
    // The tempo already fills row 0 of channel 1, which is why that channel's panning sits on row
    // 1.
    song.patterns[0][0][1].effect = 0x8, song.patterns[0][0][1].param = 0xA0;
    song.patterns[0][0][2].effect = 0x8, song.patterns[0][0][2].param = 0x90;
    song.patterns[0][0][3].effect = 0x8, song.patterns[0][0][3].param = 0x60;
    // Channel 1 (drums) is panned with its first hat: keep it near the middle.
    song.patterns[0][1][0].effect = 0x8, song.patterns[0][1][0].param = 0x70;

    const std::vector<Sample> samples = instruments();
    std::vector<unsigned char> out;
    // Writes exactly len bytes, cutting longer text and padding shorter text with zeros, so that
    // the fields after it keep their offsets.
    auto str = [&](const std::string& s, std::size_t len) {
        for (std::size_t i = 0; i < len; ++i)
            out.push_back(i < s.size() ? static_cast<unsigned char>(s[i]) : 0);
    };
    // Module words are big-endian: 2320 (0x0910) goes out as 09, 10.
    auto word = [&](int v) {
        out.push_back(static_cast<unsigned char>(v >> 8)),
            out.push_back(static_cast<unsigned char>(v & 255));
    };
    str("marbolix menu theme", 20);
    // The format has 31 headers of 30 bytes whether used or not, so the empty slots must be
    // written as well.
    for (int i = 1; i <= 31; ++i) {
        if (i < kCount) {
            const Sample& s = samples[i];
            str(s.name, 22);
            // Lengths count 16-bit words, rounded up; the sample data below is padded to match.
            word(int(s.data.size() + 1) / 2);
            out.push_back(0);  // finetune
            out.push_back(static_cast<unsigned char>(s.volume));
            word(s.loopLength ? s.loopStart / 2 : 0);
            // A loop length of one word is the format's way of saying that the sample does not
            // loop.
            word(s.loopLength ? s.loopLength / 2 : 1);
        } else {
            str("", 22), word(0), out.push_back(0), out.push_back(0), word(0), word(1);
        }
    }
    out.push_back(static_cast<unsigned char>(song.order.size()));
    out.push_back(127);
    // The table is 128 bytes long whatever the song's length. Players find the number of patterns
    // from its highest entry, here 6, so the last pattern pushed has to appear in the order.
    for (int i = 0; i < 128; ++i) {
        out.push_back(static_cast<unsigned char>(i < int(song.order.size()) ? song.order[i] : 0));
    }
    // The tag has to land at byte 1080 (20 + 31 * 30 + 2 + 128), where players look for it to
    // recognise 31 samples and four channels.
    str("M.K.", 4);
    for (const Pattern& p : song.patterns) {
        for (const auto& row : p) {
            for (const Cell& c : row) {
                const int period = c.note >= 0 ? kPeriods[c.note] : 0;
                // The sample number is split: its high four bits share this byte with the top of
                // the 12-bit period, and its low four go in the third byte beside the effect. The
                // lead (7) at C-3, period 214, gives 00 D6 70 00.
                out.push_back(static_cast<unsigned char>((c.sample & 0xF0) | (period >> 8)));
                out.push_back(static_cast<unsigned char>(period & 0xFF));
                out.push_back(
                    static_cast<unsigned char>(((c.sample & 0x0F) << 4) | (c.effect & 0xF)));
                out.push_back(static_cast<unsigned char>(c.param));
            }
        }
    }
    // The data has no markers between samples, so players find each one by adding up the header
    // lengths. The order must match the headers, and an odd sample needs its extra zero byte or
    // the later ones would start one byte early.
    for (int i = 1; i < kCount; ++i) {
        std::vector<std::int8_t> d = samples[i].data;
        if (d.size() % 2)
            d.push_back(0);
        for (std::int8_t v : d)
            out.push_back(static_cast<unsigned char>(v));
    }
    return out;
}

}  // namespace

void makeMusic(Catalogue& cat) {
    cat.bytes("res/music/leo.mod", compose());
}

}  // namespace lumenfell::assets
