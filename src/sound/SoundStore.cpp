/*
 * Plays one stream of music and a rotating set of effects over OpenAL. init opens the context and
 * generates the sources; until that has worked, soundWorks_ keeps the play calls away from the
 * source list. getOgg and getMOD hand out sounds that the store owns, and those sounds come back
 * through playAsSound, playAsMusic or setMOD. Starting music arms a fade-in that poll advances by
 * the frame time, so poll has to keep running while music plays.
 */
#include "sound/SoundStore.h"

#include <AL/al.h>

#include <climits>
#include <sstream>

#include "sound/DeferredSound.h"
#include "sound/MODSound.h"
#include "sound/OggDecoder.h"
#include "sound/OpenALContext.h"
#include "sound/OpenALError.h"
#include "sound/OpenALGain.h"
#include "sound/OpenALMODPlayer.h"
#include "state/loading/LoadingList.h"
#include "util/Log.h"
#include "util/Process.h"
#include "util/ResourceLoader.h"

namespace lumenfell::sound {

namespace {

constexpr int kMusicIndex = 0;
// The fade-in rises by this much a millisecond: 2000 ms from silence.
constexpr float kFadePerMillisecond = 0.0005f;
// A gain of exactly 0 plays as this instead.
constexpr float kLeastGain = 0.001f;

// Built on first use, so the handler can be set before a store exists, whatever order static
// objects are constructed in.
SoundStore::AlertHandler& alertHandler() {
    static SoundStore::AlertHandler handler;
    return handler;
}

// The effect's bytes, or a stream that fails at its first read when the
// resource is missing, which the decoder reports as a read failure.
std::unique_ptr<std::istream> openEffect(const std::string& ref) {
    if (util::ResourceLoader::exists(ref)) {
        return util::ResourceLoader::getResource(ref).openStream();
    }
    auto missing = std::make_unique<std::istringstream>();
    missing->setstate(std::ios::badbit);
    return missing;
}

}  // namespace

SoundStore& SoundStore::get() {
    static SoundStore store;
    return store;
}

SoundStore::SoundStore() = default;

// Tears down in order of dependence: the sounds, then the module player, whose streaming buffers
// need a current context, then the cached buffers and the sources, and the context last.
SoundStore::~SoundStore() {
    handedOut_.clear();
    mod_ = nullptr;
    player_.reset();
    if (context_) {
        for (const auto& [ref, buffer] : loaded_) {
            alDeleteBuffers(1, &buffer);
        }
        // When generating the sources failed, sources_ holds no names from OpenAL, so there is
        // nothing to delete.
        if (soundWorks_) {
            alDeleteSources(sourceCount_, sources_.data());
        }
        alGetError();
        context_.reset();
    }
}

// One handler serves all stores. With an empty one, a failed load is just logged before the game
// ends.
void SoundStore::setAlertHandler(AlertHandler handler) {
    alertHandler() = std::move(handler);
}

// Returns the concrete type, so that placeholder can pass a DeferredSound on to the loading list.
// Growing the vector moves the owning pointers but not the sounds, so earlier results stay valid.
template <typename T>
T* SoundStore::keep(std::unique_ptr<T> sound) {
    T* const kept = sound.get();
    handedOut_.push_back(std::move(sound));
    return kept;
}

void SoundStore::init() {
    util::Log::log("Initialising sounds..");
    try {
        context_ = std::make_unique<OpenALContext>();
        soundWorks_ = true;
        sounds_ = true;
        music_ = true;
        util::Log::log("- Sound works");
    } catch (const std::exception& failure) {
        util::Log::log("Sound initialisation failure.");
        util::Log::log(failure);
        soundWorks_ = false;
        sounds_ = false;
        music_ = false;
    }
    // An open context is not enough: if the sources cannot be generated, all three flags go off
    // again, though the context stays open until the destructor.
    if (soundWorks_) {
        sourceCount_ = kSourceCount;
        sources_.assign(kSourceCount, 0);
        alGenSources(sourceCount_, sources_.data());
        if (alGetError() != AL_NO_ERROR) {
            sounds_ = false;
            music_ = false;
            soundWorks_ = false;
            util::Log::log("- AL init failed");
        } else {
            util::Log::log("- Sounds source generated");
        }
    }
}

void SoundStore::setMusicOn(bool on) {
    if (!soundWorks_) {
        return;
    }
    // Set before restartLoop, which does nothing while music_ is off.
    music_ = on;
    if (on) {
        restartLoop();
    } else {
        pauseLoop();
    }
}

void SoundStore::setSoundsOn(bool on) {
    if (soundWorks_) {
        sounds_ = on;
    }
}

void SoundStore::setMusicVolume(float volume) {
    if (volume < 0.0f) {
        volume = 0.0f;
    }
    musicVolume_ = volume;
    if (!soundWorks_) {
        return;
    }
    // Scales the gain of the last playAsMusic call: gain 0.5 at volume 0.4 passes 0.2 on. A volume
    // of 0 counts as 0.001 here, while musicVolume_ stays 0. During a fade-in the next poll sets
    // the gain again.
    alSourcef(sources_[kMusicIndex], AL_GAIN,
              acceptedGain(lastMusicGain_ * (volume == 0.0f ? kLeastGain : volume)));
    OpenALError::check();
}

void SoundStore::setSoundVolume(float volume) {
    soundVolume_ = volume < 0.0f ? 0.0f : volume;
}

unsigned SoundStore::getSource(int index) const {
    // The cast turns a negative index into a huge one, so at throws std::out_of_range for it, as
    // for an index asked for before init has filled the list.
    return sources_.at(static_cast<std::size_t>(index));
}

void SoundStore::setMusicPitch(float pitch) {
    if (!soundWorks_) {
        return;
    }
    alSourcef(sources_[kMusicIndex], AL_PITCH, pitch);
    OpenALError::check();
}

void SoundStore::pauseLoop() {
    if (soundWorks_ && currentMusic_) {
        alSourcePause(*currentMusic_);
        OpenALError::check();
    }
}

void SoundStore::restartLoop() {
    if (music_ && soundWorks_ && currentMusic_) {
        alSourcePlay(*currentMusic_);
        OpenALError::check();
    }
}

void SoundStore::playAsSound(unsigned buffer, float pitch, float gain) {
    float applied = gain * soundVolume_;
    if (applied == 0.0f) {
        applied = kLeastGain;
    }
    if (!soundWorks_ || !sounds_) {
        return;
    }
    ++nextSource_;
    // Source 0 belongs to the music, so the turn runs from 1 to 7: with 8 sources, nextSource_
    // reaching 8 exceeds 7 and goes back to 1.
    if (nextSource_ > sourceCount_ - 1) {
        nextSource_ = 1;
    }
    // The oldest effect source is taken over whether or not it has finished.
    const ALuint source = sources_[static_cast<std::size_t>(nextSource_)];
    // OpenAL refuses a new AL_BUFFER on a source that is playing or paused, so the stop has to
    // come first.
    alSourceStop(source);
    OpenALError::check();
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    OpenALError::check();
    alSourcef(source, AL_PITCH, pitch);
    OpenALError::check();
    alSourcef(source, AL_GAIN, acceptedGain(applied));
    OpenALError::check();
    alSourcePlay(source);
    OpenALError::check();
}

void SoundStore::playAsMusic(unsigned buffer, float pitch, float gain) {
    lastMusicGain_ = gain;
    float applied = musicVolume_ * gain;
    if (applied == 0.0f) {
        applied = kLeastGain;
    }
    // Ends the polling of a module, arms the fade-in and points currentMusic_ at the music source.
    // The stop below therefore also reaches a module streaming there, and setting AL_BUFFER on the
    // stopped source drops its queue.
    setMOD(nullptr);
    if (!soundWorks_) {
        return;
    }
    const ALuint source = sources_[kMusicIndex];
    if (currentMusic_) {
        alSourceStop(*currentMusic_);
        OpenALError::check();
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    OpenALError::check();
    alSourcef(source, AL_PITCH, pitch);
    OpenALError::check();
    alSourcef(source, AL_GAIN, acceptedGain(applied));
    OpenALError::check();
    alSourcei(source, AL_LOOPING, AL_TRUE);
    OpenALError::check();
    currentMusic_ = source;
    // With music switched off the source is still fully set up, so a later setMusicOn(true) starts
    // this sound through restartLoop.
    if (music_) {
        alSourcePlay(source);
        OpenALError::check();
    } else {
        pauseLoop();
    }
}

void SoundStore::setMOD(MODSound* module) {
    if (!soundWorks_) {
        return;
    }
    fadeIn_ = true;
    fade_ = 0.0f;
    // Must be set before setMusicGain, which dereferences it.
    currentMusic_ = sources_[kMusicIndex];
    setMusicGain(fade_ * musicVolume_);
    mod_ = module;
}

// Needs currentMusic_ to hold a source: setMOD fills it first and poll tests it.
void SoundStore::setMusicGain(float gain) {
    alSourcef(*currentMusic_, AL_GAIN, acceptedGain(gain));
    OpenALError::check();
}

void SoundStore::poll(int delta) {
    if (!soundWorks_) {
        return;
    }
    if (music_) {
        if (fadeIn_ && currentMusic_) {
            // At 16 ms a frame fade_ grows by 0.008, reaching 1 after about 125 frames. Halfway
            // there, a music volume of 0.5 gives a gain of 0.25.
            fade_ += static_cast<float>(delta) * kFadePerMillisecond;
            if (fade_ >= 1.0f) {
                fade_ = 1.0f;
                fadeIn_ = false;
            }
            setMusicGain(fade_ * musicVolume_);
        }
        if (mod_ != nullptr) {
            mod_->poll();
        }
    } else if (currentMusic_) {
        // Music that comes back on fades in from silence again.
        fadeIn_ = true;
        fade_ = 0.0f;
        setMusicGain(0.0f);
    }
}

Sound* SoundStore::placeholder(std::string_view ref, bool module) {
    // Tested before deferral, so nothing joins the loading list when it could not be played
    // anyway.
    if (!soundWorks_) {
        return keep(std::make_unique<Sound>(this, 0));
    }
    if (deferredLoading_) {
        auto* const deferred =
            keep(std::make_unique<DeferredSound>(this, std::string(ref), module));
        state::LoadingList::addLoadable(deferred);
        return deferred;
    }
    return nullptr;
}

Sound* SoundStore::getOgg(std::string_view ref) {
    if (Sound* const standIn = placeholder(ref, false)) {
        return standIn;
    }
    unsigned buffer = 0;
    // Calls for the same path get separate Sound objects that share one OpenAL buffer.
    if (const auto cached = loaded_.find(ref); cached != loaded_.end()) {
        buffer = cached->second;
    } else {
        const std::string path(ref);
        util::Log::log("Loading: " + path);
        try {
            buffer = loadOgg(path);
        } catch (const std::exception& failure) {
            // Does not return, so a failed load cannot fall through to a sound with buffer 0.
            failLoad(path, failure);
        }
    }
    return keep(std::make_unique<Sound>(this, buffer));
}

unsigned SoundStore::loadOgg(const std::string& ref) {
    const auto in = openEffect(ref);
    OggDecoder decoder;
    const OggData ogg = decoder.getData(*in);
    // OpenAL takes the size as a signed 32-bit ALsizei; a larger count would not survive the cast
    // below.
    if (ogg.data.size() > static_cast<std::size_t>(INT_MAX)) {
        throw std::length_error("Decoded sound too large: " + std::to_string(ogg.data.size()) +
                                " bytes");
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    OpenALError::check();
    const ALenum format = ogg.channels > 1 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, ogg.data.data(), static_cast<ALsizei>(ogg.data.size()), ogg.rate);
    OpenALError::check();
    // Serves later getOgg calls and also the destructor, which deletes the buffers listed here.
    loaded_.emplace(ref, buffer);
    return buffer;
}

void SoundStore::failLoad(const std::string& ref, const std::exception& failure) {
    util::Log::log(failure);
    const std::string text = "Failed to load: " + ref + " - " + failure.what();
    util::Log::log(text);
    if (const AlertHandler& alert = alertHandler()) {
        alert("Error", text);
    }
    util::exitProcess(util::kExitFatal);
}

Sound* SoundStore::getMOD(std::string_view ref) {
    if (Sound* const standIn = placeholder(ref, true)) {
        return standIn;
    }
    const auto in = util::ResourceLoader::getResourceAsStream(ref);
    // Modules share one player and the music source, so they take that source over from each other
    // and from playAsMusic.
    return keep(std::make_unique<MODSound>(this, modPlayer(), sources_[kMusicIndex], *in));
}

OpenALMODPlayer& SoundStore::modPlayer() {
    if (!player_) {
        player_ = std::make_unique<OpenALMODPlayer>();
    }
    return *player_;
}

}  // namespace lumenfell::sound
