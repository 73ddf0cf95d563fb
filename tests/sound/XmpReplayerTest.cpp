/*
 * Builds module files in memory, intact, cut short or damaged, and checks what loading makes of
 * them and what the replayer renders from them. Bytes go through the player's loader, whose
 * IoError is turned into text where a test compares the message. A replayer is given its module
 * first and is then asked for a duration, audio or a seek. Audio is interleaved 16-bit stereo, so
 * a buffer holds two samples per frame. One case runs in a child process with a time limit,
 * because its failure would be a hang.
 */
#include "sound/XmpReplayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <vector>

#include "sound/OpenALMODPlayer.h"
#include "sound/SoundFixtures.h"
#include "util/Errors.h"

namespace lumenfell::sound {
namespace {

std::shared_ptr<const Module> load(const std::string& bytes) {
    std::istringstream in(bytes);
    return OpenALMODPlayer::loadModule(in);
}

// An empty result means that the module loaded; an exception other than IoError passes through and
// fails the test.
std::string failureOf(const std::string& bytes) {
    try {
        load(bytes);
    } catch (const util::IoError& failure) {
        return failure.what();
    }
    return "";
}

TEST(ModuleLoading, TheHeaderChoosesTheFormat) {
    EXPECT_EQ(load(test::makeProTrackerModule())->format(), ModuleFormat::ProTracker);
    EXPECT_EQ(load(test::makeFastTrackerModule())->format(), ModuleFormat::FastTracker2);
    EXPECT_EQ(load(test::makeScreamTrackerModule())->format(), ModuleFormat::ScreamTracker3);
    const std::string mod = test::makeProTrackerModule();
    EXPECT_EQ(load(mod)->bytes().size(), mod.size()) << "the whole file is kept";
}

TEST(ModuleLoading, TruncatedOrUnknownModulesFailWithAnIoError) {
    // The cuts sit one byte below what each step reads: 59 of 60 bytes, 95 of 96, 1083 of 1084.
    // With 1084 the header is complete and the error comes from the data behind it.
    const std::string mod = test::makeProTrackerModule();
    // 60 real bytes are enough to be taken for FastTracker 2, and the junk behind them makes the
    // reading fail.
    std::string xmJunk = test::makeFastTrackerModule().substr(0, 60);
    xmJunk.append(400, '\x7f');
    std::string s3mJunk(96, 'j');
    // The mark at offset 44 is enough to select ScreamTracker 3.
    s3mJunk.replace(44, 4, "SCRM");
    const struct {
        const char* name;
        std::string input;
        const char* message;
    } cases[] = {
        {"nothing", "", "Unexpected end of file"},
        {"less than the first header test", mod.substr(0, 59), "Unexpected end of file"},
        {"less than the second header test", mod.substr(0, 95), "Unexpected end of file"},
        {"less than a ProTracker header", mod.substr(0, 1083), "Unexpected end of file"},
        {"a ProTracker header alone", mod.substr(0, 1084),
         "Unable to read ProTracker module: the module data is damaged or incomplete"},
        {"a ProTracker module cut inside its pattern", mod.substr(0, 1500),
         "Unable to read ProTracker module: the module data is damaged or incomplete"},
        {"no module at all", std::string(3000, '\x11'),
         "Unable to read ProTracker module: unrecognised format"},
        {"an XM header over junk", xmJunk, "Unable to read FastTracker 2 module: "},
        {"an S3M header alone", s3mJunk, "Unable to read ScreamTracker 3 module: "},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(failureOf(c.input), testing::StartsWith(c.message)) << c.name;
        EXPECT_NE(failureOf(c.input), "") << c.name;
    }
}

// Found by fuzzing: no channels, and an order list whose first entry names a pattern
// the module does not have. libxmp's own buffer fill never returned on it.
std::string zeroChannelModule() {
    std::string xm = test::makeFastTrackerModule();
    // Offsets count from byte 60, so the channel count is at bytes 68 and 69; both are cleared
    // because it is a 16-bit field.
    constexpr std::size_t kHeader = 60;
    xm[kHeader + 4] = 2;  // song length
    xm[kHeader + 8] = 0;  // channels
    xm[kHeader + 9] = 0;
    xm[kHeader + 20] = 5;  // order 0: no such pattern
    xm[kHeader + 21] = 0;
    return xm;
}

TEST(ModuleLoading, AModuleWithoutChannelsIsRefused) {
    EXPECT_EQ(failureOf(zeroChannelModule()),
              "Unable to read FastTracker 2 module: it has no channels");
    std::string s3m = test::makeScreamTrackerModule();
    for (std::size_t c = 64; c < 96; ++c) {
        s3m[c] = '\xff';  // every channel switched off
    }
    EXPECT_EQ(failureOf(s3m), "Unable to read ScreamTracker 3 module: it has no channels");
}

// A module that gets past the checks and then renders only empty frames must not
// hang the frame loop: the refill gives silence instead.
TEST(XmpReplayerDeathTest, ARefillOfEmptyFramesEndsInSilence) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string xm = zeroChannelModule();
    const auto* const begin = reinterpret_cast<const std::byte*>(xm.data());
    // Made directly, because the loader refuses this module and the refill would never be reached.
    const auto module = std::make_shared<const Module>(
        ModuleFormat::FastTracker2, std::vector<std::byte>(begin, begin + xm.size()));
    // The buffer starts filled with 1, so a refill that writes nothing counts as a failure and
    // gives exit code 2.
    EXPECT_EXIT(
        {
            ::alarm(20);  // a hang ends the child with a signal
            XmpReplayer replayer;
            replayer.setModule(module);
            std::vector<std::int16_t> audio(2 * 4096, 1);
            replayer.getAudio(audio, 4096);
            const bool silent =
                std::all_of(audio.begin(), audio.end(), [](std::int16_t s) { return s == 0; });
            std::_Exit(silent ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
}

int peak(const std::vector<std::int16_t>& samples) {
    int most = 0;
    for (const std::int16_t s : samples) {
        // Widened first: the size of -32768 is 32768, which int16_t cannot hold.
        most = std::max(most, std::abs(static_cast<int>(s)));
    }
    return most;
}

TEST(XmpReplayer, RendersTheSongFromItsStartAgainAfterASeek) {
    XmpReplayer replayer;
    replayer.setModule(load(test::makeProTrackerModule(8)));
    // Eight rows at speed 6 and 125 BPM: 8 x 120 ms.
    EXPECT_EQ(replayer.calculateSongDuration(), 46080);

    std::vector<std::int16_t> first(2 * 4096);
    replayer.getAudio(first, 4096);
    EXPECT_GT(peak(first), 1000) << "the square wave sounds";
    std::vector<std::int16_t> later(first.size());
    replayer.getAudio(later, 4096);
    EXPECT_NE(first, later);

    replayer.seekToStart();
    std::vector<std::int16_t> again(first.size());
    replayer.getAudio(again, 4096);
    // Equality also shows that measuring the duration left the replayer at the start, since the
    // first block was rendered after it.
    EXPECT_EQ(again, first);
    EXPECT_EQ(replayer.calculateSongDuration(), 46080);

    std::vector<std::int16_t> small(10);
    // 6 frames need 12 samples and the buffer has 10, so the call must throw instead of writing
    // past the end.
    EXPECT_THROW(replayer.getAudio(small, 6), std::length_error);
}

// Damaged modules either fail to load with an IoError or load and replay: never
// a crash (the sanitizer build watches) or a hang.
TEST(XmpReplayer, RandomlyDamagedModulesFailOrReplay) {
    const std::string modules[] = {test::makeProTrackerModule(), test::makeFastTrackerModule(),
                                   test::makeScreamTrackerModule()};
    // A fixed seed and the raw generator output give the same damage in each run, so a failing
    // round can be repeated.
    std::mt19937 random(11);
    std::vector<std::int16_t> audio(2 * 8192);
    for (int round = 0; round < 150; ++round) {
        std::string damaged = modules[static_cast<std::size_t>(round) % 3];
        const int changes = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < changes; ++i) {
            damaged[random() % damaged.size()] = static_cast<char>(random());
        }
        if (random() % 4 == 0) {
            // The remainder is below the size, so the file loses at least one byte and may end up
            // empty.
            damaged.resize(random() % damaged.size());
        }
        std::shared_ptr<const Module> module;
        try {
            module = load(damaged);
        } catch (const util::IoError&) {
            continue;
        }
        XmpReplayer replayer;
        replayer.setModule(module);
        EXPECT_GE(replayer.calculateSongDuration(), 0);
        // The samples are not checked; it is enough that the call returns.
        replayer.getAudio(audio, 8192);
    }
}

}  // namespace
}  // namespace lumenfell::sound
