// Plays an effect over the music through OpenAL Soft's wave writer and reads the
// written file back: the sound really reaches the output.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "sound/Sound.h"
#include "sound/SoundFixtures.h"
#include "sound/SoundStore.h"
#include "support/TempDir.h"
#include "util/ResourceLoader.h"

namespace lumenfell::sound {
namespace {

namespace fs = std::filesystem;

constexpr double kEffectHertz = 1500.0;
// The effect sounds from 0.9 to 1.3 s. The measuring windows in the test depend on these times, so
// they must change together.
constexpr double kEffectAt = 0.9;  // seconds into the run
constexpr double kEffectSeconds = 0.4;
constexpr double kRunSeconds = 1.8;

struct Wave {
    int rate = 0;
    int channels = 0;
    std::vector<float> mono;  // the channels averaged
};

// Builds the value from the highest byte down: 44 ac 00 00 gives 0xac44, or 44100. at() throws if
// the bytes end too soon.
std::uint32_t little(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    }
    return value;
}

Wave readWave(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string bytes = whole.str();
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        throw std::runtime_error("not a WAV file: " + path.string());
    }
    Wave wave;
    int format = 0;
    int bits = 0;
    std::size_t at = 12;
    // A chunk is a four-byte id, a four-byte size and its body. The fmt chunk has to come before
    // data, because the frame size is worked out from it.
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            format = static_cast<int>(little(bytes, body, 2));
            wave.channels = static_cast<int>(little(bytes, body + 2, 2));
            wave.rate = static_cast<int>(little(bytes, body + 4, 4));
            bits = static_cast<int>(little(bytes, body + 14, 2));
            // The extensible format keeps the real code at the start of its sub-format: 1 for
            // integer PCM, 3 for float.
            if (format == 0xfffe) {
                format = static_cast<int>(little(bytes, body + 24, 2));  // the sub-format
            }
        } else if (id == "data") {
            const std::size_t frameBytes = static_cast<std::size_t>(wave.channels * bits / 8);
            // A stated size that runs past the file is cut to the bytes present.
            const std::size_t end = std::min(bytes.size(), body + size);
            for (std::size_t frame = body; frame + frameBytes <= end; frame += frameBytes) {
                float sum = 0.0f;
                for (int c = 0; c < wave.channels; ++c) {
                    const std::size_t sample = frame + static_cast<std::size_t>(c * bits / 8);
                    if (format == 1 && bits == 16) {
                        sum += static_cast<std::int16_t>(little(bytes, sample, 2)) / 32768.0f;
                    } else if (format == 3 && bits == 32) {
                        const std::uint32_t raw = little(bytes, sample, 4);
                        float value = 0.0f;
                        std::memcpy(&value, &raw, 4);
                        sum += value;
                    } else {
                        throw std::runtime_error("unexpected WAV sample format");
                    }
                }
                wave.mono.push_back(sum / static_cast<float>(wave.channels));
            }
        }
        // Chunks are padded to an even length that their size leaves out: a body of 5 bytes takes
        // up 6.
        at = body + size + (size & 1);
    }
    return wave;
}

// The amplitude of the strongest frequency in [low, high] Hz within the
// seconds [from, to) of the wave.
double amplitude(const Wave& wave, double low, double high, double from, double to) {
    const auto first = static_cast<std::size_t>(from * wave.rate);
    // A window that lies wholly past the end of the wave gives 0.
    const auto last = std::min(wave.mono.size(), static_cast<std::size_t>(to * wave.rate));
    if (last <= first) {
        return 0.0;
    }
    double best = 0.0;
    // Correlating with both cosine and sine finds a tone whatever its phase. Steps of 1 Hz are
    // finer than the roughly 2.5 Hz that a 0.4 s window can tell apart, so a peak is not stepped
    // over.
    for (double hertz = low; hertz <= high; hertz += 1.0) {
        const double step = 2.0 * std::numbers::pi * hertz / wave.rate;
        double re = 0.0;
        double im = 0.0;
        for (std::size_t i = first; i < last; ++i) {
            re += wave.mono[i] * std::cos(step * static_cast<double>(i));
            im += wave.mono[i] * std::sin(step * static_cast<double>(i));
        }
        // A sine of amplitude A over N samples sums to about A * N / 2, hence the factor 2 / N.
        best = std::max(best, 2.0 * std::hypot(re, im) / static_cast<double>(last - first));
    }
    return best;
}

// The run itself, in a process of its own: OpenAL reads its configuration once.
void playThroughTheWaveWriter(const fs::path& config) {
    // This variable would override the drivers line of the config file. Both settings must be made
    // before OpenAL is first used.
    unsetenv("ALSOFT_DRIVERS");
    setenv("ALSOFT_CONF", config.c_str(), 1);
    util::ResourceLoader::addResource(
        "res/sounds/test-output.ogg",
        test::encodeOgg(1, 22050, static_cast<long>(22050 * kEffectSeconds),
                        [](int, long f) { return test::sine(kEffectHertz, 22050, f, 0.5f); }));
    // 16 rows of 120 ms last 1.92 s, longer than the run, so the song does not restart within it.
    util::ResourceLoader::addResource("res/music/test-output.mod", test::makeProTrackerModule(16));
    {
        SoundStore store;
        store.init();
        if (!store.soundWorks()) {
            // The parent expects code 0, so sound that failed to open fails the test.
            std::exit(3);
        }
        Sound* effect = store.getOgg("res/sounds/test-output.ogg");
        Sound* music = store.getMOD("res/music/test-output.mod");
        store.setMusicVolume(0.5f);
        music->playAsMusic(1.0f, 1.0f);

        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        auto last = start;
        bool effectPlayed = false;
        while (Clock::now() - start < std::chrono::duration<double>(kRunSeconds)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const auto now = Clock::now();
            // The measured time is passed, not the nominal 10 ms, since a sleep may last longer.
            store.poll(static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count()));
            last = now;
            if (!effectPlayed && now - start >= std::chrono::duration<double>(kEffectAt)) {
                effect->playAsSoundEffect(1.0f, 1.0f);
                effectPlayed = true;
            }
        }
    }  // closing the device finishes the file
    // exit does not destroy local objects, so the store has its own block and is gone by now.
    std::exit(0);
}

TEST(SoundOutput, AnEffectAndTheFadingInMusicReachTheWaveWriter) {
    // This style starts the test binary anew for the child, which therefore inherits no OpenAL
    // state from other tests. The child runs this body again up to EXPECT_EXIT.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path dir = test::artifactDir();
    const fs::path config = dir / "sound-output-alsoft.conf";
    const fs::path wavePath = dir / "sound-output.wav";
    {
        std::ofstream out(config);
        out << "[general]\ndrivers = wave\nfrequency = 44100\nchannels = stereo\n"
               "sample-type = int16\n[wave]\nfile = "
            << wavePath.string() << "\n";
    }
    // A file left by an earlier run must not pass for this one's output.
    fs::remove(wavePath);

    EXPECT_EXIT(playThroughTheWaveWriter(config), testing::ExitedWithCode(0), "");

    const Wave wave = readWave(wavePath);
    ASSERT_GT(wave.rate, 0);
    ASSERT_GE(static_cast<double>(wave.mono.size()), 0.9 * kRunSeconds * wave.rate)
        << "the writer runs in real time";

    // The square-wave sample repeats every 32 bytes at period 428: about 259 Hz.
    const double musicEarly = amplitude(wave, 245, 275, 0.05, 0.35);
    // By 1.35 s the effect is over, so only the music is measured.
    const double musicLate = amplitude(wave, 245, 275, 1.35, 1.75);
    EXPECT_GT(musicLate, 0.02) << "the music is heard";
    EXPECT_GT(musicLate, 2.0 * musicEarly) << "the music fades in";

    // The band from 1485 to 1515 Hz falls between multiples of the music's 259 Hz, 1295 and 1554,
    // which keeps the music out of the reading.
    const double effectBefore = amplitude(wave, kEffectHertz - 15, kEffectHertz + 15, 0.3, 0.7);
    const double effectDuring =
        amplitude(wave, kEffectHertz - 15, kEffectHertz + 15, kEffectAt + 0.05, kEffectAt + 0.3);
    // The window from 0.95 to 1.2 s stays inside the effect even if it starts slightly late.
    EXPECT_GT(effectDuring, 0.05) << "the effect is heard";
    EXPECT_GT(effectDuring, 10.0 * effectBefore) << "and only once it is played";
}

}  // namespace
}  // namespace lumenfell::sound
