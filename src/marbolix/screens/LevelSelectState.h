#pragma once

#include "marbolix/play/InGameState.h"
#include "marbolix/screens/PlaceholderScreen.h"

namespace lumenfell::marbolix {

// The level-select screen; it hands the chosen level to the play screen.
class LevelSelectState : public PlaceholderScreen {
public:
    static constexpr int ID = 8;

    LevelSelectState(InGameState& ingame, render::LWJGLWindow& window)
        : PlaceholderScreen(window, "Level Select"), ingame(ingame) {}

private:
    [[maybe_unused]] InGameState& ingame;
};

}  // namespace lumenfell::marbolix
