#pragma once

namespace lumenfell::sound {

class SoundStore;

// A sound that the game holds and plays: an OpenAL buffer played through the
// store. Buffer 0 is the silent sound handed out while sound does not work.
class Sound {
public:
    Sound(SoundStore* store, unsigned buffer) : store_(store), buffer_(buffer) {}
    virtual ~Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Plays once on the next effect source.
    virtual void playAsSoundEffect(float pitch, float gain);
    // Replaces the music with this sound, looping and fading in.
    virtual void playAsMusic(float pitch, float gain);

    static void pauseMusic();
    static void restartMusic();

    unsigned buffer() const { return buffer_; }

protected:
    Sound() = default;

private:
    SoundStore* store_ = nullptr;
    unsigned buffer_ = 0;
};

}  // namespace lumenfell::sound
