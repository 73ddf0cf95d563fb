#pragma once

#include <memory>
#include <vector>

#include "platform/Input.h"
#include "state/StateBasedGame.h"
#include "state/transitions/FadeInTransition.h"
#include "state/transitions/FadeOutTransition.h"
#include "support/RecordingSound.h"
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

}  // namespace lumenfell::test
