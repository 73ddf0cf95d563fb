#pragma once

#include <memory>

#include "marbolix/MouseOverArea.h"
#include "marbolix/screens/PlaceholderScreen.h"

namespace lumenfell::marbolix {

// The main menu, where the boot ends. For now it offers Quit alone.
class MenuState : public PlaceholderScreen {
public:
    static constexpr int ID = 2;

    explicit MenuState(render::LWJGLWindow& window) : PlaceholderScreen(window, "Main Menu") {}

    void init(state::StateBasedGame& game) override;
    void render(state::StateBasedGame& game, int delta) override;
    // A left click on Quit ends the game.
    void update(state::StateBasedGame& game, int delta) override;

private:
    std::unique_ptr<MouseOverArea> quit;
};

}  // namespace lumenfell::marbolix
