#pragma once

#include "marbolix/screens/SettingsPage.h"
#include "state/GameState.h"

namespace lumenfell::render {
class LWJGLWindow;
}

namespace lumenfell::marbolix {

// The settings hub: display, audio and controls pages, and back to the main menu.
class SettingsState : public state::GameState {
public:
    static constexpr int ID = 7;

    explicit SettingsState(render::LWJGLWindow& window);

    void init(state::StateBasedGame& game) override;
    void reinit(state::StateBasedGame& game) override;
    void render(state::StateBasedGame& game, int delta) override;
    void update(state::StateBasedGame& game, int delta) override;
    void enterState(state::StateBasedGame& game) override;
    void leaveState(state::StateBasedGame& game) override;

    // For tests.
    const SettingsPage& getPage() const { return page; }

private:
    void selectOption(state::StateBasedGame& game);

    SettingsPage page;
};

}  // namespace lumenfell::marbolix
