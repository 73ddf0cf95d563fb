#pragma once

namespace lumenfell::state {

class StateBasedGame;

// One screen of the game, registered with the state machine under a fixed number.
class GameState {
public:
    virtual ~GameState() = default;

    // Once, when the state machine starts.
    virtual void init(StateBasedGame& game) = 0;
    // After the display has been re-created.
    virtual void reinit(StateBasedGame& game) = 0;
    // Every frame while the screen is current; delta in milliseconds.
    virtual void render(StateBasedGame& game, int delta) = 0;
    // Every frame while the screen is current and no fade runs.
    virtual void update(StateBasedGame& game, int delta) = 0;
    // The screen becomes current.
    virtual void enterState(StateBasedGame& game) = 0;
    // Another screen replaces it.
    virtual void leaveState(StateBasedGame& game) = 0;
};

}  // namespace lumenfell::state
