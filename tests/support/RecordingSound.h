#pragma once

#include <vector>

#include "sound/Sound.h"

namespace lumenfell::test {

// A sound that remembers every time it was played, with pitch and gain.
class RecordingSound : public sound::Sound {
public:
    struct Play {
        float pitch;
        float gain;
    };

    void playAsSoundEffect(float pitch, float gain) override { plays.push_back({pitch, gain}); }

    std::size_t count() const { return plays.size(); }
    void reset() { plays.clear(); }

    std::vector<Play> plays;
};

}  // namespace lumenfell::test
