#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sound/Sound.h"

namespace lumenfell::test {

// A sound that remembers every time it was played, with pitch and gain. Given a log, it
// also appends its name there at each effect played, so that several sounds show the
// order they were played in.
class RecordingSound : public sound::Sound {
public:
    struct Play {
        float pitch;
        float gain;
        bool operator==(const Play&) const = default;
    };

    RecordingSound() = default;
    RecordingSound(std::string name, std::vector<std::string>& log)
        : name_(std::move(name)), log_(&log) {}

    void playAsSoundEffect(float pitch, float gain) override {
        plays.push_back({pitch, gain});
        if (log_ != nullptr) {
            log_->push_back(name_);
        }
    }
    void playAsMusic(float pitch, float gain) override { musicPlays.push_back({pitch, gain}); }

    std::size_t count() const { return plays.size(); }
    void reset() { plays.clear(); }

    std::vector<Play> plays;
    std::vector<Play> musicPlays;

private:
    std::string name_;
    std::vector<std::string>* log_ = nullptr;
};

// Puts a recorder in a class's sound slot for the life of the test, and empties the
// slot again after, as headless runs have it.
class SoundSlot {
public:
    explicit SoundSlot(sound::Sound*& slot) : slot_(slot) { slot_ = &recorder; }
    ~SoundSlot() { slot_ = nullptr; }
    SoundSlot(const SoundSlot&) = delete;
    SoundSlot& operator=(const SoundSlot&) = delete;

    std::size_t count() const { return recorder.count(); }
    void reset() { recorder.reset(); }
    const RecordingSound::Play& last() const { return recorder.plays.back(); }

    RecordingSound recorder;

private:
    sound::Sound*& slot_;
};

}  // namespace lumenfell::test
