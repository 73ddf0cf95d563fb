/*
 * Checks how the module player feeds an OpenAL source with a stream of buffers, using a real
 * context but a scripted replayer. A play makes a replayer through the factory, hands it the
 * module, asks for the song's length and fills two buffers; update and stream then ask for further
 * sections. The replayer logs these requests in a list owned by the fixture, and the tests compare
 * it with exact frame counts and positions, while queue and state are read back from the source.
 * The last two tests use a player without the scripted replayer.
 */
#include "sound/OpenALMODPlayer.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sound/OpenALContext.h"
#include "sound/OpenALError.h"
#include "sound/SoundFixtures.h"

namespace lumenfell::sound {
namespace {

// Counted in stereo frames, not bytes: 40960 frames of two 16-bit samples make a buffer of 163840
// bytes.
constexpr int kSection = OpenALMODPlayer::sectionSize;

// A replayer of a song of known length that writes down what it is asked for.
// Its samples count the song's frames, so where a section starts shows.
class FakeReplayer : public ModuleReplayer {
public:
    // The log is held by reference because the tests read it after the player has dropped a
    // replayer, so the list must outlive them all.
    FakeReplayer(int songFrames, std::vector<std::string>& calls)
        : songFrames_(songFrames), calls_(calls) {}

    void setModule(std::shared_ptr<const Module>) override {
        calls_.push_back("set");
        position_ = 0;
    }
    int calculateSongDuration() override {
        calls_.push_back("duration");
        return songFrames_;
    }
    void seekToStart() override {
        calls_.push_back("seek");
        position_ = 0;
    }
    void getAudio(std::span<std::int16_t> out, int frames) override {
        calls_.push_back("audio " + std::to_string(frames) + " from " + std::to_string(position_));
        // The output is interleaved stereo, so i / 2 is the frame and both channels carry the same
        // value. The modulo keeps it within 16 bits: frame 40960 is written as 10960.
        for (int i = 0; i < 2 * frames; ++i) {
            out[static_cast<std::size_t>(i)] =
                static_cast<std::int16_t>((position_ + i / 2) % 30000);
        }
        position_ += frames;
    }

private:
    int songFrames_;
    std::vector<std::string>& calls_;
    int position_ = 0;
};

int sourceInt(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    OpenALError::check();
    return value;
}

// context_ is declared first, so OpenAL is open before the constructor makes the source and closes
// after the other members are gone.
class OpenALMODPlayerTest : public testing::Test {
protected:
    OpenALMODPlayerTest() {
        alGenSources(1, &source_);
        alGenBuffers(1, &scratch_);
        OpenALError::check();
    }
    ~OpenALMODPlayerTest() override {
        // Members are destroyed in reverse order after this body, which would end calls_ before
        // the player. Resetting here lets the player and its replayer go while the log and the
        // source still exist.
        player_.reset();
        // OpenAL does not delete a buffer that is attached to a source, and one test attaches
        // scratch_, so the source goes first.
        alDeleteSources(1, &source_);
        alDeleteBuffers(1, &scratch_);
    }

    // A player whose replayers play a song of `songFrames` frames.
    OpenALMODPlayer& playerFor(int songFrames) {
        player_ = std::make_unique<OpenALMODPlayer>([this, songFrames] {
            ++replayersMade_;
            return std::make_unique<FakeReplayer>(songFrames, calls_);
        });
        return *player_;
    }

    std::vector<std::string> takeCalls() {
        // Swapping empties the log, so the next comparison sees only later requests.
        std::vector<std::string> taken;
        taken.swap(calls_);
        return taken;
    }

    int scratchSize() const {
        ALint size = 0;
        alGetBufferi(scratch_, AL_SIZE, &size);
        return size;
    }

    OpenALContext context_;
    ALuint source_ = 0;
    ALuint scratch_ = 0;
    std::unique_ptr<OpenALMODPlayer> player_;
    std::vector<std::string> calls_;
    int replayersMade_ = 0;
    const std::shared_ptr<const Module> module_ =
        std::make_shared<const Module>(ModuleFormat::ProTracker, std::vector<std::byte>{});
};

using Calls = std::vector<std::string>;

TEST_F(OpenALMODPlayerTest, PlayQueuesTwoFullSectionsOnTheSourceAndStartsIt) {
    OpenALMODPlayer& player = playerFor(100000);
    // The last two arguments ask for looping and for an immediate start. Two sections leave 18080
    // of the 100000 frames, so no seek is logged yet.
    player.play(module_, source_, true, true);

    EXPECT_EQ(takeCalls(),
              (Calls{"set", "duration", "audio 40960 from 0", "audio 40960 from 40960"}));
    EXPECT_EQ(sourceInt(source_, AL_BUFFERS_QUEUED), 2);
    EXPECT_EQ(sourceInt(source_, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_FALSE(player.done());
}

TEST_F(OpenALMODPlayerTest, ALoopingSongEndsInAShortSectionAndStartsAgain) {
    // Only a section shorter than kSection ends the song. A song of exactly 40960 frames gives a
    // full section, then an empty one that triggers the restart, while one of 1000 frames restarts
    // after each section.
    const struct {
        int songFrames;
        std::vector<int> sections;  // of the two queued buffers and three refills
    } cases[] = {
        {100000, {kSection, kSection, 18080, kSection, kSection}},
        {kSection, {kSection, 0, kSection, 0, kSection}},  // not the short-section case
        {2 * kSection, {kSection, kSection, 0, kSection, kSection}},
        {1000, {1000, 1000, 1000, 1000, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("a song of " + std::to_string(c.songFrames) + " frames");
        OpenALMODPlayer& player = playerFor(c.songFrames);
        player.play(module_, source_, true, false);
        for (int refill = 0; refill < 3; ++refill) {
            // scratch_ is not queued here, so it can be refilled at once. Entries 0 and 1 went to
            // the queued buffers, hence the index starting at 2.
            EXPECT_TRUE(player.stream(scratch_));
            EXPECT_EQ(scratchSize(), 4 * c.sections[static_cast<std::size_t>(2 + refill)]);
        }
        int position = 0;
        Calls expected = {"set", "duration"};
        for (const int section : c.sections) {
            expected.push_back("audio " + std::to_string(section) + " from " +
                               std::to_string(position));
            position += section;
            if (section < kSection) {
                // The song's end: back to its start with the whole song to come.
                expected.insert(expected.end(), {"seek", "set", "duration"});
                position = 0;
            }
        }
        EXPECT_EQ(takeCalls(), expected);
    }
}

TEST_F(OpenALMODPlayerTest, UpdateRefillsThePlayedBuffersAndRestartsARunDrySource) {
    OpenALMODPlayer& player = playerFor(100000);
    player.play(module_, source_, true, true);
    takeCalls();
    // Stopping marks both buffers played, as a queue that ran dry would.
    alSourceStop(source_);
    ASSERT_EQ(sourceInt(source_, AL_BUFFERS_PROCESSED), 2);

    player.update();
    // The first refill takes the 18080 frames left after 2 * 40960 = 81920 and rewinds; the second
    // starts again from frame 0.
    EXPECT_EQ(takeCalls(),
              (Calls{"audio 18080 from 81920", "seek", "set", "duration", "audio 40960 from 0"}));
    EXPECT_EQ(sourceInt(source_, AL_BUFFERS_QUEUED), 2);
    // Queuing buffers does not restart a stopped source, so update has to.
    EXPECT_EQ(sourceInt(source_, AL_SOURCE_STATE), AL_PLAYING);

    player.update();  // nothing played yet: nothing to refill
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(OpenALMODPlayerTest, AQueueThatWaitsIsStartedByTheNextUpdate) {
    OpenALMODPlayer& player = playerFor(100000);
    player.play(module_, source_, true, false);
    EXPECT_EQ(sourceInt(source_, AL_SOURCE_STATE), AL_INITIAL);
    EXPECT_EQ(sourceInt(source_, AL_BUFFERS_QUEUED), 2);
    player.update();
    EXPECT_EQ(sourceInt(source_, AL_SOURCE_STATE), AL_PLAYING);
}

TEST_F(OpenALMODPlayerTest, ASongThatDoesNotLoopStopsTheStreamOnceBothBuffersAnswerFalse) {
    OpenALMODPlayer& player = playerFor(50000);
    player.play(module_, source_, false, true);
    // 50000 - 40960 leaves 9040 for the second buffer, and without looping no seek follows the
    // short section.
    EXPECT_EQ(takeCalls(),
              (Calls{"set", "duration", "audio 40960 from 0", "audio 9040 from 40960"}));
    alSourceStop(source_);

    player.update();
    // Each played buffer is tried once and gets an empty section; neither is queued again.
    EXPECT_EQ(takeCalls(), (Calls{"audio 0 from 50000", "audio 0 from 50000"}));
    EXPECT_TRUE(player.done());
    EXPECT_EQ(sourceInt(source_, AL_BUFFERS_QUEUED), 0);

    player.update();
    EXPECT_TRUE(takeCalls().empty()) << "a finished stream is left alone";
}

TEST_F(OpenALMODPlayerTest, APlayReplacesTheReplayerAndTheQueueOfTheOneBefore) {
    OpenALMODPlayer& player = playerFor(100000);
    player.play(module_, source_, true, true);
    // The earlier buffers are still queued on the source: they must come off it
    // before they can be deleted.
    EXPECT_NO_THROW(player.play(module_, source_, true, true));
    EXPECT_NO_THROW(player.play(module_, source_, true, false));
    EXPECT_EQ(replayersMade_, 3);
    EXPECT_EQ(sourceInt(source_, AL_BUFFERS_QUEUED), 2);
    // A source that has played before may be stopped rather than initial, so the test only rules
    // out playing.
    EXPECT_NE(sourceInt(source_, AL_SOURCE_STATE), AL_PLAYING);
    player.update();
    EXPECT_EQ(sourceInt(source_, AL_SOURCE_STATE), AL_PLAYING);
}

TEST_F(OpenALMODPlayerTest, ASourceLeftLoopingOneBufferIsTakenOverForTheStream) {
    std::vector<std::int16_t> silence(200);
    alBufferData(scratch_, AL_FORMAT_MONO16, silence.data(), 400, 22050);
    // Setting AL_BUFFER makes the source static, and OpenAL refuses to queue on it until that
    // buffer is detached.
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(scratch_));
    alSourcei(source_, AL_LOOPING, AL_TRUE);
    alSourcePlay(source_);
    OpenALError::check();

    OpenALMODPlayer& player = playerFor(100000);
    EXPECT_NO_THROW(player.play(module_, source_, true, true));
    EXPECT_EQ(sourceInt(source_, AL_BUFFERS_QUEUED), 2);
    EXPECT_EQ(sourceInt(source_, AL_LOOPING), AL_FALSE) << "a looping queue is never refilled";
}

TEST_F(OpenALMODPlayerTest, SetupSetsPitchAndGainAndANegativeGainIsSilence) {
    OpenALMODPlayer& player = playerFor(100000);
    player.play(module_, source_, true, true);
    // OpenAL rejects a negative AL_GAIN, so -2 has to become 0 before it is set.
    const struct {
        float pitch;
        float gain;
        float expectedGain;
    } cases[] = {{1.5f, 0.3f, 0.3f}, {1.0f, 0.0f, 0.0f}, {0.5f, -2.0f, 0.0f}};
    for (const auto& c : cases) {
        player.setup(c.pitch, c.gain);
        ALfloat pitch = 0.0f;
        ALfloat gain = 0.0f;
        alGetSourcef(source_, AL_PITCH, &pitch);
        alGetSourcef(source_, AL_GAIN, &gain);
        EXPECT_FLOAT_EQ(pitch, c.pitch);
        EXPECT_FLOAT_EQ(gain, c.expectedGain);
    }
}

TEST_F(OpenALMODPlayerTest, ItsOwnInitFailsToTheCallerWhileAContextExists) {
    OpenALMODPlayer player;
    EXPECT_THROW(player.init(), std::runtime_error);
}

// A plain TEST, because the fixture's open context would make init throw, as the test above shows.
TEST(OpenALMODPlayerOwnInit, OpensOpenALWithASourceOfItsOwnAndPlaysAModuleStream) {
    OpenALMODPlayer player;
    player.init();
    ASSERT_TRUE(player.soundWorks());
    ASSERT_NE(player.source(), 0U);
    std::istringstream in(test::makeProTrackerModule());
    player.play(in, true, true);
    EXPECT_EQ(sourceInt(player.source(), AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_EQ(sourceInt(player.source(), AL_BUFFERS_QUEUED), 2);
}

}  // namespace
}  // namespace lumenfell::sound
