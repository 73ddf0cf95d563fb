#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sound/Sound.h"

namespace lumenfell::sound {

class MODSound;
class OpenALContext;
class OpenALMODPlayer;

// The one owner of OpenAL: eight sources (0 the music, 1 to 7 effects taken in
// turn), the music and effect switches and volumes, the effect cache, the music
// fade-in and the deferred loads. While sound does not work every sound is
// silent and every play, switch and music call does nothing.
class SoundStore {
public:
    // Shows a message box; the store uses it for an effect that cannot be loaded
    // just before the game ends.
    using AlertHandler = std::function<void(const std::string& title, const std::string& text)>;

    static constexpr int kSourceCount = 8;

    // The program's store, made on first use.
    static SoundStore& get();

    // A store of its own (tests); the game uses get().
    SoundStore();
    // Releases the sources, buffers and OpenAL itself; the game's store lives
    // until the process ends.
    ~SoundStore();
    SoundStore(const SoundStore&) = delete;
    SoundStore& operator=(const SoundStore&) = delete;

    static void setAlertHandler(AlertHandler handler);

    // Opens OpenAL and makes the sources; on failure the store stays silent.
    void init();

    void setDeferredLoading(bool deferred) { deferredLoading_ = deferred; }
    void setMusicOn(bool on);
    bool isMusicOn() const { return music_; }
    bool musicOn() const { return music_; }
    void setSoundsOn(bool on);
    bool soundsOn() const { return sounds_; }
    bool soundWorks() const { return soundWorks_; }
    // A negative volume counts as 0. The music volume applies at once, the
    // effects volume from the next effect on.
    void setMusicVolume(float volume);
    void setSoundVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }
    float getSoundVolume() const { return soundVolume_; }
    // The source id at index 0 to 7; there are sources only once init worked.
    unsigned getSource(int index) const;
    void setMusicPitch(float pitch);
    void pauseLoop();
    void restartLoop();

    // The effect decoded from an Ogg Vorbis resource, decoded once per path. An
    // effect that cannot be loaded ends the game.
    Sound* getOgg(std::string_view ref);
    // The music module of a resource, read anew each time; throws IoError when
    // the module cannot be read.
    Sound* getMOD(std::string_view ref);

    // Music fade and module streaming, once a frame.
    void poll(int delta);

    // For Sound and MODSound.
    void playAsSound(unsigned buffer, float pitch, float gain);
    void playAsMusic(unsigned buffer, float pitch, float gain);
    void setMOD(MODSound* module);

    // The player that streams modules on the music source.
    OpenALMODPlayer& modPlayer();

private:
    unsigned loadOgg(const std::string& ref);
    [[noreturn]] static void failLoad(const std::string& ref, const std::exception& failure);
    template <typename T>
    T* keep(std::unique_ptr<T> sound);
    // A silent sound while sound does not work, a queued one while loading is
    // deferred; nullptr when the sound should be loaded now.
    Sound* placeholder(std::string_view ref, bool module);
    void setMusicGain(float gain);

    bool sounds_ = false;
    bool music_ = false;
    bool soundWorks_ = false;
    int sourceCount_ = 0;
    std::map<std::string, unsigned, std::less<>> loaded_;
    std::optional<unsigned> currentMusic_;
    std::vector<unsigned> sources_;
    int nextSource_ = 0;
    MODSound* mod_ = nullptr;
    float musicVolume_ = 1.0f;
    float soundVolume_ = 1.0f;
    float lastMusicGain_ = 1.0f;
    bool deferredLoading_ = false;
    bool fadeIn_ = false;
    float fade_ = 0.0f;

    std::unique_ptr<OpenALContext> context_;
    std::unique_ptr<OpenALMODPlayer> player_;
    // Every sound handed out, alive as long as the store.
    std::vector<std::unique_ptr<Sound>> handedOut_;
};

}  // namespace lumenfell::sound
