/*
 * Drives a sound store against a live OpenAL context and judges it mostly by what OpenAL reports:
 * the tests call the store or a sound, then read gain, state and buffer back from the source
 * concerned. Source 0 carries music and sources 1 to 7 take effects in turn, so the expected
 * source follows from how many effects a test has played. Fades depend on the milliseconds passed
 * to poll, not on the clock. Cases that end the process or need another environment run in child
 * processes.
 */
#include "sound/SoundStore.h"

#include <AL/al.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "sound/DeferredSound.h"
#include "sound/MODSound.h"
#include "sound/OpenALError.h"
#include "sound/SoundFixtures.h"
#include "state/loading/LoadingList.h"
#include "util/Errors.h"
#include "util/ResourceLoader.h"

namespace lumenfell::sound {
namespace {

using testing::HasSubstr;
using testing::Not;

// The start value of -1 is no legal gain, so a query that writes nothing cannot be taken for
// silence.
float sourceGain(ALuint source) {
    ALfloat gain = -1.0f;
    alGetSourcef(source, AL_GAIN, &gain);
    OpenALError::check();
    return gain;
}

float sourceFloat(ALuint source, ALenum what) {
    ALfloat value = -1.0f;
    alGetSourcef(source, what, &value);
    OpenALError::check();
    return value;
}

int sourceInt(ALuint source, ALenum what) {
    ALint value = -1;
    alGetSourcei(source, what, &value);
    OpenALError::check();
    return value;
}

int bufferInt(ALuint buffer, ALenum what) {
    ALint value = -1;
    alGetBufferi(buffer, what, &value);
    OpenALError::check();
    return value;
}

// The generator ignores the channel number, so a stereo file carries the same tone on both
// channels.
std::string toneOgg(int channels, int rate, long frames) {
    return test::encodeOgg(channels, rate, frames,
                           [rate](int, long f) { return test::sine(440.0, rate, f, 0.5f); });
}

// A resource for the length of one test.
class ScopedResource {
public:
    ScopedResource(std::string path, std::string bytes) : path_(std::move(path)) {
        // The key is read from path_ because the parameter has already been moved from.
        util::ResourceLoader::addResource(path_, std::move(bytes));
    }
    ~ScopedResource() { util::ResourceLoader::removeResource(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A store started on OpenAL Soft's null backend.
class SoundStoreTest : public testing::Test {
protected:
    SoundStoreTest() { store_.init(); }
    // The check sits here and not in the constructor because ASSERT_TRUE returns from its
    // function, which a constructor does not allow; a fatal failure here also skips the test body.
    void SetUp() override {
        ASSERT_TRUE(store_.soundWorks()) << "the tests play on OpenAL Soft's null backend "
                                            "(ALSOFT_DRIVERS=null)";
    }
    ~SoundStoreTest() override {
        if (!buffers_.empty()) {
            for (ALuint source = 0; source < SoundStore::kSourceCount; ++source) {
                // OpenAL refuses to change the buffer of a playing or paused source and to delete
                // a buffer still attached to one, hence the order stop, detach, delete.
                alSourceStop(store_.getSource(static_cast<int>(source)));
                alSourcei(store_.getSource(static_cast<int>(source)), AL_BUFFER, 0);
            }
            alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
        }
        // The queue is static and outlives the store, so entries left by one test would be counted
        // by the next.
        state::LoadingList::clear();
    }

    // A sound over a buffer of its own: `seconds` of a quiet tone.
    Sound& soundOf(double seconds = 0.05) {
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        // The sample count is cut to a whole number: 0.05 s gives 1102.5, so 1102 samples and 2204
        // bytes.
        std::vector<std::int16_t> pcm(static_cast<std::size_t>(22050 * seconds), 1000);
        alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * 2),
                     22050);
        OpenALError::check();
        buffers_.push_back(buffer);
        // The vector holds pointers, so references returned earlier stay valid when it grows.
        sounds_.push_back(std::make_unique<Sound>(&store_, buffer));
        return *sounds_.back();
    }

    ALuint source(int index) const { return store_.getSource(index); }

    // Declared first so that it is destroyed last: the sounds were given its address.
    SoundStore store_;
    std::vector<ALuint> buffers_;
    std::vector<std::unique_ptr<Sound>> sounds_;
};

TEST(SoundStoreStart, InitOpensOpenALWithEightSourcesAndBothSwitchesOn) {
    testing::internal::CaptureStderr();
    SoundStore store;
    store.init();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr(": Initialising sounds..\n"));
    EXPECT_THAT(log, HasSubstr(": - Sound works\n"));
    EXPECT_THAT(log, HasSubstr(": - Sounds source generated\n"));
    EXPECT_TRUE(store.soundWorks());
    EXPECT_TRUE(store.soundsOn());
    EXPECT_TRUE(store.musicOn());
    EXPECT_TRUE(store.isMusicOn());
    std::vector<unsigned> ids;
    for (int i = 0; i < 8; ++i) {
        ids.push_back(store.getSource(i));
        EXPECT_EQ(alIsSource(ids.back()), AL_TRUE);
    }
    // unique only finds equal neighbours, so the names are sorted first; it returns the end
    // exactly when all eight differ.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
    EXPECT_THROW(store.getSource(8), std::out_of_range);
    EXPECT_THROW(store.getSource(-1), std::out_of_range);
}

TEST_F(SoundStoreTest, EffectsTakeSourcesOneToSevenInTurnAndNeverTheMusicSource) {
    std::vector<Sound*> sounds;
    // Nine effects are two more than the effect sources, which shows the wrap from 7 back to 1.
    // Each has its own buffer, so the buffer on a source tells which effect was played there.
    for (int i = 0; i < 9; ++i) {
        sounds.push_back(&soundOf());
    }
    const int expectedIndex[] = {1, 2, 3, 4, 5, 6, 7, 1, 2};
    for (int i = 0; i < 9; ++i) {
        sounds[static_cast<std::size_t>(i)]->playAsSoundEffect(1.0f, 1.0f);
        const ALuint playedOn = source(expectedIndex[i]);
        EXPECT_EQ(static_cast<unsigned>(sourceInt(playedOn, AL_BUFFER)),
                  sounds[static_cast<std::size_t>(i)]->buffer())
            << "effect " << i;
        EXPECT_EQ(sourceInt(playedOn, AL_SOURCE_STATE), AL_PLAYING);
    }
    EXPECT_EQ(sourceInt(source(0), AL_BUFFER), 0);
}

TEST_F(SoundStoreTest, AnEffectPlaysAtItsPitchAndItsGainTimesTheEffectsVolume) {
    // The expected gain is gain x volume after limits: 2.0 x 0.25 gives 0.5, a product of 0
    // becomes 0.001, and -20 x 0.5 = -10 ends as 0.
    const struct {
        float pitch;
        float gain;
        float volume;
        float expected;
    } cases[] = {
        {1.0f, 0.7f, 1.0f, 0.7f},  // the menus' hover sound
        {1.5f, 2.0f, 0.25f, 0.5f},
        {0.8f, 0.0f, 1.0f, 0.001f},  // exactly 0 is raised, not silent
        {1.0f, 1.0f, 0.0f, 0.001f},
        {1.0f, -0.5f, 1.0f, 0.0f},  // OpenAL refuses a negative gain: silent
        {1.0f, -20.0f, 0.5f, 0.0f},
    };
    Sound& sound = soundOf();
    int index = 0;
    for (const auto& c : cases) {
        store_.setSoundVolume(c.volume);
        // The negative gains must not surface as an exception, although OpenAL treats them as
        // errors.
        ASSERT_NO_THROW(sound.playAsSoundEffect(c.pitch, c.gain));
        // Follows the store's rotation: 0 goes to 1, and 7 back to 1. The six cases land on
        // sources 1 to 6, so none reads a gain left by another.
        index = index % 7 + 1;
        EXPECT_FLOAT_EQ(sourceGain(source(index)), c.expected) << c.gain << " x " << c.volume;
        EXPECT_FLOAT_EQ(sourceFloat(source(index), AL_PITCH), c.pitch);
    }
}

TEST_F(SoundStoreTest, VolumesHaveAFloorOfZeroAndNoCeiling) {
    // No poll runs in this test, so no fade step replaces the gains checked here.
    store_.setSoundVolume(-0.5f);
    EXPECT_EQ(store_.getSoundVolume(), 0.0f);
    store_.setSoundVolume(1.5f);
    EXPECT_EQ(store_.getSoundVolume(), 1.5f);

    store_.setMusicVolume(-1.0f);
    EXPECT_EQ(store_.getMusicVolume(), 0.0f);
    store_.setMusicVolume(0.0f);
    EXPECT_EQ(store_.getMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(sourceGain(source(0)), 0.001f) << "the last music gain (1) x 0.001";

    Sound& music = soundOf();
    store_.setMusicVolume(1.0f);
    music.playAsMusic(1.0f, 0.5f);
    // The store remembers the gain of the last playAsMusic: 0.8 x 0.5 = 0.4.
    store_.setMusicVolume(0.8f);
    EXPECT_FLOAT_EQ(sourceGain(source(0)), 0.4f) << "applied at once, with the last music gain";
    // The remembered gain is now -1, so the next volume change works with 0.5 x -1; it must
    // silence the source and not throw.
    music.playAsMusic(1.0f, -1.0f);
    EXPECT_NO_THROW(store_.setMusicVolume(0.5f));
    EXPECT_FLOAT_EQ(sourceGain(source(0)), 0.0f);
}

TEST_F(SoundStoreTest, EffectsSwitchedOffDoNotPlayButThoseSoundingGoOn) {
    Sound& longOne = soundOf(2.0);
    Sound& other = soundOf();
    longOne.playAsSoundEffect(1.0f, 1.0f);
    store_.setSoundsOn(false);
    EXPECT_FALSE(store_.soundsOn());
    EXPECT_EQ(sourceInt(source(1), AL_SOURCE_STATE), AL_PLAYING);

    other.playAsSoundEffect(1.0f, 1.0f);
    // A refused play neither attaches a buffer nor uses up a source: the play at the end of the
    // test still lands on source 2, not 3.
    EXPECT_EQ(sourceInt(source(2), AL_BUFFER), 0);

    store_.setSoundsOn(true);
    EXPECT_EQ(sourceInt(source(2), AL_BUFFER), 0) << "nothing is replayed";
    other.playAsSoundEffect(1.0f, 1.0f);
    EXPECT_EQ(static_cast<unsigned>(sourceInt(source(2), AL_BUFFER)), other.buffer());
}

TEST_F(SoundStoreTest, MusicFadesInOverTwoSecondsOfPolledTimeToTheMusicVolume) {
    store_.setMusicVolume(0.5f);
    // Even without a module this call restarts the fade at 0, so the fade can be watched with
    // nothing playing.
    store_.setMOD(nullptr);
    EXPECT_EQ(sourceGain(source(0)), 0.0f);
    store_.poll(100);
    // 100 of 2000 ms is 0.05 of the fade, times the volume 0.5: 0.025. After 900 more the share is
    // 1000 / 2000 = 0.5 and the gain 0.25.
    EXPECT_FLOAT_EQ(sourceGain(source(0)), 0.05f * 0.5f);
    store_.poll(900);
    EXPECT_FLOAT_EQ(sourceGain(source(0)), 0.5f * 0.5f);
    store_.poll(1000);
    EXPECT_FLOAT_EQ(sourceGain(source(0)), 0.5f);
    store_.setMusicVolume(0.2f);
    store_.poll(100);
    EXPECT_FLOAT_EQ(sourceGain(source(0)), 0.2f) << "after the fade the volume applies at once";

    store_.setMOD(nullptr);
    // 5000 / 2000 would be 2.5; without the limit at 1 the gain would be 0.5 instead of 0.2.
    store_.poll(5000);
    EXPECT_EQ(sourceGain(source(0)), 0.2f) << "a long frame ends the fade at exactly 1";
}

TEST_F(SoundStoreTest, AnEffectPlayedAsMusicLoopsOnTheMusicSourceAndFadesIn) {
    Sound& music = soundOf(0.5);
    store_.setMusicVolume(0.5f);
    music.playAsMusic(1.25f, 0.8f);
    const ALuint musicSource = source(0);
    EXPECT_EQ(static_cast<unsigned>(sourceInt(musicSource, AL_BUFFER)), music.buffer());
    EXPECT_EQ(sourceInt(musicSource, AL_LOOPING), AL_TRUE);
    EXPECT_EQ(sourceInt(musicSource, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_FLOAT_EQ(sourceFloat(musicSource, AL_PITCH), 1.25f);
    // Before the first poll the gain is 0.8 x 0.5 = 0.4. The poll then overwrites it with 1000 /
    // 2000 x 0.5 = 0.25, so the 0.8 no longer counts.
    EXPECT_FLOAT_EQ(sourceGain(musicSource), 0.4f);
    store_.poll(1000);
    EXPECT_FLOAT_EQ(sourceGain(musicSource), 0.25f) << "the fade's target is the volume alone";
}

TEST_F(SoundStoreTest, MusicOffHoldsTheMusicSilentAndMusicOnFadesItInAgain) {
    Sound& music = soundOf(0.5);
    music.playAsMusic(1.0f, 1.0f);
    store_.poll(5000);
    EXPECT_EQ(sourceGain(source(0)), 1.0f);

    store_.setMusicOn(false);
    EXPECT_FALSE(store_.isMusicOn());
    EXPECT_EQ(sourceInt(source(0), AL_SOURCE_STATE), AL_PAUSED);
    store_.poll(100);
    EXPECT_EQ(sourceGain(source(0)), 0.0f);
    // The second poll shows that the fade does not creep up while music is off.
    store_.poll(100);
    EXPECT_EQ(sourceGain(source(0)), 0.0f);

    store_.setMusicOn(true);
    EXPECT_EQ(sourceInt(source(0), AL_SOURCE_STATE), AL_PLAYING);
    // The fade starts again from 0 rather than from its full level: 100 / 2000 x volume 1 = 0.05.
    store_.poll(100);
    EXPECT_FLOAT_EQ(sourceGain(source(0)), 0.05f);

    store_.setMusicOn(false);
    music.playAsMusic(1.0f, 1.0f);
    EXPECT_NE(sourceInt(source(0), AL_SOURCE_STATE), AL_PLAYING);
}

TEST(SoundStoreSilent, BeforeInitEverySoundIsSilentAndEveryCallDoesNothing) {
    SoundStore store;
    // Deferral is on, yet a store that was never started gives back silent sounds without queuing
    // them.
    store.setDeferredLoading(true);
    Sound* effect = store.getOgg("res/sounds/anything.ogg");
    Sound* music = store.getMOD("res/music/anything.mod");
    EXPECT_EQ(effect->buffer(), 0U);
    EXPECT_EQ(music->buffer(), 0U);
    EXPECT_EQ(state::LoadingList::getLeft(), 0) << "nothing is queued";

    EXPECT_NO_THROW({
        effect->playAsSoundEffect(1.0f, 1.0f);
        effect->playAsMusic(1.0f, 1.0f);
        store.setMusicOn(true);
        store.setSoundsOn(true);
        store.setMusicPitch(2.0f);
        store.pauseLoop();
        store.restartLoop();
        store.setMOD(nullptr);
        store.poll(16);
    });
    // The calls above switched music and sounds on, but the store must not report them as on while
    // it has no OpenAL.
    EXPECT_FALSE(store.soundWorks());
    EXPECT_FALSE(store.musicOn());
    EXPECT_FALSE(store.soundsOn());
    store.setMusicVolume(0.3f);
    store.setSoundVolume(-2.0f);
    EXPECT_EQ(store.getMusicVolume(), 0.3f) << "the volumes are still stored";
    EXPECT_EQ(store.getSoundVolume(), 0.0f);

    EXPECT_EQ(&SoundStore::get(), &SoundStore::get());
}

TEST(SoundStoreSilentDeathTest, WithoutASoundDeviceTheStoreStaysSilentAndTheGameGoesOn) {
    // The threadsafe style starts the test binary anew for the child, so the changed driver
    // setting is in place before OpenAL starts there and does not reach the other tests. Exit code
    // 3 marks a store that claims to work or an effect that has a buffer.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // No backend can open a device, as on a machine without a sound card.
            setenv("ALSOFT_DRIVERS", "no-such-backend", 1);
            SoundStore store;
            store.init();
            Sound* effect = store.getOgg("res/sounds/anything.ogg");
            effect->playAsSoundEffect(1.0f, 1.0f);
            store.poll(16);
            std::exit(!store.soundWorks() && effect->buffer() == 0 ? 0 : 3);
        },
        testing::ExitedWithCode(0),
        "Initialising sounds..\n.*Sound initialisation failure.\n.*"
        "OpenALUnavailable: Could not open ALC device");
}

TEST_F(SoundStoreTest, AnEffectIsDecodedOncePerPathIntoABufferOfItsFormat) {
    const ScopedResource mono("res/sounds/test-mono.ogg", toneOgg(1, 22050, 4410));
    const ScopedResource stereo("res/sounds/test-stereo.ogg", toneOgg(2, 44100, 4410));
    // The log is the evidence for a single decode: the loading line may appear once although the
    // path is requested twice.
    testing::internal::CaptureStderr();
    Sound* first = store_.getOgg(mono.path());
    Sound* second = store_.getOgg(mono.path());
    Sound* both = store_.getOgg(stereo.path());
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_NE(first, second);
    EXPECT_EQ(first->buffer(), second->buffer());
    const auto loading = log.find("Loading: res/sounds/test-mono.ogg");
    // Has to stop the test: with npos the next search would start at npos + 1, which wraps to 0,
    // and would pass by finding nothing.
    ASSERT_NE(loading, std::string::npos);
    EXPECT_EQ(log.find("Loading: res/sounds/test-mono.ogg", loading + 1), std::string::npos);

    EXPECT_EQ(bufferInt(first->buffer(), AL_FREQUENCY), 22050);
    EXPECT_EQ(bufferInt(first->buffer(), AL_CHANNELS), 1);
    // 16-bit samples: 4410 frames x 1 channel x 2 bytes = 8820, and 17640 for the stereo file.
    EXPECT_EQ(bufferInt(first->buffer(), AL_SIZE), 4410 * 2);
    EXPECT_EQ(bufferInt(both->buffer(), AL_FREQUENCY), 44100);
    EXPECT_EQ(bufferInt(both->buffer(), AL_CHANNELS), 2);
    EXPECT_EQ(bufferInt(both->buffer(), AL_SIZE), 4410 * 4);

    first->playAsSoundEffect(1.0f, 1.0f);
    EXPECT_EQ(static_cast<unsigned>(sourceInt(source(1), AL_BUFFER)), first->buffer());
}

TEST_F(SoundStoreTest, DeferredSoundsAreQueuedAndPlayOnlyOnceLoaded) {
    const ScopedResource effect("res/sounds/test-deferred.ogg", toneOgg(1, 16000, 1600));
    const ScopedResource module("res/music/test-deferred.mod", test::makeProTrackerModule());
    store_.setDeferredLoading(true);
    Sound* first = store_.getOgg(effect.path());
    Sound* second = store_.getOgg(effect.path());
    Sound* music = store_.getMOD(module.path());
    EXPECT_NE(first, second) << "every request while deferred is a new placeholder";
    EXPECT_EQ(state::LoadingList::getTotal(), 3);

    try {
        first->playAsSoundEffect(1.0f, 1.0f);
        ADD_FAILURE() << "played before loading";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(),
                     "Deferred Loading requires a loading state to have completed init()");
    }
    EXPECT_THROW(music->playAsMusic(1.0f, 1.0f), std::runtime_error);

    std::vector<DeferredSound*> loaded;
    // Plays the part of the loading state: takes the queue in request order and loads each entry.
    // The pointers are kept to look at the real sounds behind the placeholders.
    while (state::Loadable* next = state::LoadingList::getNext()) {
        auto* const deferred = dynamic_cast<DeferredSound*>(next);
        ASSERT_NE(deferred, nullptr);
        next->load();
        loaded.push_back(deferred);
    }
    ASSERT_EQ(loaded.size(), 3U);
    EXPECT_EQ(loaded[0]->getMessage(), effect.path());
    // Two placeholders for one path still end at one shared buffer.
    EXPECT_EQ(loaded[0]->target()->buffer(), loaded[1]->target()->buffer());
    EXPECT_NE(dynamic_cast<MODSound*>(loaded[2]->target()), nullptr);

    first->playAsSoundEffect(1.0f, 1.0f);
    // Source 1 is still free: the play that threw before loading did not use it up.
    EXPECT_EQ(static_cast<unsigned>(sourceInt(source(1), AL_BUFFER)),
              loaded[0]->target()->buffer());
    music->playAsMusic(1.0f, 1.0f);
    EXPECT_EQ(sourceInt(source(0), AL_BUFFERS_QUEUED), 2);

    // Loading turned deferral back on afterwards.
    store_.getOgg(effect.path());
    // The path is loaded by now, but the request still goes into the queue.
    EXPECT_EQ(state::LoadingList::getLeft(), 1);
}

TEST_F(SoundStoreTest, AModuleThatCannotBeReadFailsToTheCallerOfItsLoad) {
    // 500 bytes end inside the header. The 2000 bytes of the other file cover a whole ProTracker
    // header, so that one fails on its content.
    const ScopedResource truncated("res/music/test-short.mod",
                                   test::makeProTrackerModule().substr(0, 500));
    const ScopedResource unknown("res/music/test-junk.mod", std::string(2000, 'q'));
    try {
        store_.getMOD(truncated.path());
        ADD_FAILURE() << "a truncated module was read";
    } catch (const util::IoError& failure) {
        EXPECT_STREQ(failure.what(), "Unexpected end of file");
    }
    EXPECT_THROW(store_.getMOD(unknown.path()), util::IoError);

    store_.setDeferredLoading(true);
    store_.getMOD(truncated.path());
    state::Loadable* deferred = state::LoadingList::getNext();
    EXPECT_THROW(deferred->load(), util::IoError);
    // The failed load left deferral off: this effect loads at once.
    const ScopedResource effect("res/sounds/test-after.ogg", toneOgg(1, 11025, 1000));
    // The cast gives null for a sound that is not a placeholder.
    EXPECT_EQ(dynamic_cast<DeferredSound*>(store_.getOgg(effect.path())), nullptr);
    EXPECT_EQ(state::LoadingList::getLeft(), 0);
}

TEST_F(SoundStoreTest, TheModuleStreamsOnTheMusicSourceAndWaitsWhileMusicIsOff) {
    const ScopedResource module("res/music/test.mod", test::makeProTrackerModule());
    Sound* music = store_.getMOD(module.path());
    store_.setMusicVolume(0.5f);
    store_.setMusicOn(false);
    music->playAsMusic(1.0f, 1.0f);
    const ALuint musicSource = source(0);
    EXPECT_EQ(sourceInt(musicSource, AL_BUFFERS_QUEUED), 2);
    EXPECT_NE(sourceInt(musicSource, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_EQ(sourceGain(musicSource), 0.0f) << "the store's fade overrides the gain given";
    store_.poll(100);
    EXPECT_NE(sourceInt(musicSource, AL_SOURCE_STATE), AL_PLAYING) << "not polled while off";
    EXPECT_EQ(sourceGain(musicSource), 0.0f);

    store_.setMusicOn(true);
    EXPECT_EQ(sourceInt(musicSource, AL_SOURCE_STATE), AL_PLAYING);
    store_.poll(100);
    // 100 / 2000 x 0.5 = 0.025. The poll made while music was off added nothing; had it counted,
    // this would be 0.05.
    EXPECT_FLOAT_EQ(sourceGain(musicSource), 0.05f * 0.5f);

    music->playAsSoundEffect(1.0f, 1.0f);
    EXPECT_EQ(sourceInt(source(1), AL_BUFFER), 0) << "a module never plays as an effect";

    // Playing it again replaces the stream; so does an effect played as music,
    // and the module after that.
    EXPECT_NO_THROW(music->playAsMusic(1.0f, 1.0f));
    // Still two and not four: the old queue is emptied before the new one is filled.
    EXPECT_EQ(sourceInt(musicSource, AL_BUFFERS_QUEUED), 2);
    Sound& effect = soundOf(0.2);
    EXPECT_NO_THROW(effect.playAsMusic(1.0f, 1.0f));
    EXPECT_NO_THROW(music->playAsMusic(1.0f, 1.0f));
    // OpenAL does not queue onto a source that holds a single attached buffer, so the effect's
    // buffer must come off first.
    EXPECT_EQ(sourceInt(musicSource, AL_BUFFERS_QUEUED), 2);
    // The effect left the source looping. A looping source never reports queued buffers as
    // processed, so the stream could not be refilled.
    EXPECT_EQ(sourceInt(musicSource, AL_LOOPING), AL_FALSE);
    EXPECT_NO_THROW(store_.poll(16));
}

// An effect that cannot be loaded ends the game with exit code 1: the decoder's
// own failures with its message alone, any other with the "Error" alert.
TEST(SoundStoreDeathTest, AnEffectThatCannotBeLoadedEndsTheGame) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in the child only, so the alert handler, the resource and the store need no clean-up.
    // If getOgg returned, the death test would fail.
    const auto loadIn = [](const char* path, const std::string* bytes) {
        SoundStore::setAlertHandler([](const std::string& title, const std::string& text) {
            std::fprintf(stderr, "ALERT [%s] %s\n", title.c_str(), text.c_str());
        });
        if (bytes != nullptr) {
            util::ResourceLoader::addResource(path, *bytes);
        }
        SoundStore store;
        store.init();
        store.getOgg(path);
    };
    const std::string junk(5000, 'j');
    const std::string empty;
    // 100 bytes keep the start of the Ogg stream but not all Vorbis headers.
    const std::string cut = toneOgg(1, 22050, 22050).substr(0, 100);

    // The absence of an alert is checked as well, since the exit code is 1 on both ways out.
    EXPECT_EXIT(
        loadIn("res/sounds/missing.ogg", nullptr), testing::ExitedWithCode(1),
        testing::AllOf(HasSubstr(": Loading: res/sounds/missing.ogg\n"),
                       HasSubstr(": Failure reading in vorbis\n"), Not(HasSubstr("ALERT"))));
    EXPECT_EXIT(loadIn("res/sounds/junk.ogg", &junk), testing::ExitedWithCode(1),
                testing::AllOf(HasSubstr(": Input does not appear to be an Ogg bitstream.\n"),
                               Not(HasSubstr("ALERT"))));
    EXPECT_EXIT(loadIn("res/sounds/cut.ogg", &cut), testing::ExitedWithCode(1),
                testing::AllOf(HasSubstr(": End of file before finding all Vorbis headers!\n"),
                               Not(HasSubstr("ALERT"))));
    // An empty file holds no stream: no rate for OpenAL, whose refusal is alerted.
    EXPECT_EXIT(
        loadIn("res/sounds/empty.ogg", &empty), testing::ExitedWithCode(1),
        testing::AllOf(HasSubstr(": Failed to load: res/sounds/empty.ogg - OpenAL error: "
                                 "Invalid Value (40963)\n"),
                       HasSubstr("ALERT [Error] Failed to load: res/sounds/empty.ogg - OpenAL "
                                 "error: Invalid Value (40963)\n")));
}

}  // namespace
}  // namespace lumenfell::sound
