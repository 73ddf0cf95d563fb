#pragma once

#include "marbolix/screens/SettingsPage.h"
#include "state/GameState.h"

namespace lumenfell::render {
class LWJGLWindow;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::marbolix {

// The controls page: drag-to-move, auto-centre, the mouse sensitivity and the game pad.
// Switching the pad on asks the player to move the stick along each axis in turn and
// stores the two axes found. The options and axes are stored as they change; the
// sensitivity, changed while the mouse button is held on minus or plus, when the page is
// left, which also switches the menus and the board between the pad and the keys.
class ControlSettingsState : public state::GameState {
public:
    static constexpr int ID = 21;

    explicit ControlSettingsState(render::LWJGLWindow& window);

    void init(state::StateBasedGame& game) override;
    void reinit(state::StateBasedGame& game) override;
    void render(state::StateBasedGame& game, int delta) override;
    void update(state::StateBasedGame& game, int delta) override;
    void enterState(state::StateBasedGame& game) override;
    void leaveState(state::StateBasedGame& game) override;

    // For tests.
    float getValue() const { return value; }
    bool isDragToMove() const { return dragToMove; }
    bool isAutoCentre() const { return autoCentre; }
    bool isController() const { return controller; }
    bool isConfiguringX() const { return configureX; }
    bool isConfiguringY() const { return configureY; }
    bool isConfigDone() const { return configDone; }
    const SettingsPage& getPage() const { return page; }

private:
    void selectOption(state::StateBasedGame& game);
    void probeAxes();

    SettingsPage page;
    render::Texture* sense = nullptr;
    render::Texture* drag = nullptr;
    render::Texture* autoLabel = nullptr;
    render::Texture* gamepad = nullptr;
    float value = 0.5F;
    bool dragToMove = true;
    bool autoCentre = true;
    bool configureX = false;
    bool configureY = false;
    bool configDone = false;
    int xaxis = -1;
    bool controller = false;
};

}  // namespace lumenfell::marbolix
