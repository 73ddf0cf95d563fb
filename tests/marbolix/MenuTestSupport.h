#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Input.h"
#include "sound/Sound.h"
#include "state/StateBasedGame.h"
#include "state/transitions/FadeInTransition.h"
#include "state/transitions/FadeOutTransition.h"
#include "support/SizedWindow.h"

namespace lumenfell::test {

// The mouse at window pixel (x, y), y up from the bottom edge, from the next read on.
inline void moveMouse(int x, int y) {
    platform::Input::moveMouse(x, y);
    platform::Input::poll();
}

// Writes down the screen changes it is asked for, and whether they fade through white.
class RecordingGame : public state::StateBasedGame {
public:
    using StateBasedGame::changeToState;
    void changeToState(int code, std::unique_ptr<state::Transition> out,
                       std::unique_ptr<state::Transition> in) override {
        changes.push_back(code);
        whiteFades = whiteFades && dynamic_cast<state::FadeOutTransition*>(out.get()) != nullptr &&
                     dynamic_cast<state::FadeInTransition*>(in.get()) != nullptr;
    }
    std::vector<int> changes;
    bool whiteFades = true;
};

// Remembers how it was played; with a log, also appends its name there at each play, so
// that several sounds show the order they were played in.
class RecordingSound : public sound::Sound {
public:
    RecordingSound() = default;
    RecordingSound(std::string name, std::vector<std::string>& log)
        : name(std::move(name)), log(&log) {}

    void playAsSoundEffect(float pitch, float gain) override {
        plays.emplace_back(pitch, gain);
        if (log != nullptr) {
            log->push_back(name);
        }
    }
    void playAsMusic(float pitch, float gain) override { musicPlays.emplace_back(pitch, gain); }

    std::vector<std::pair<float, float>> plays;
    std::vector<std::pair<float, float>> musicPlays;

private:
    std::string name;
    std::vector<std::string>* log = nullptr;
};

}  // namespace lumenfell::test
