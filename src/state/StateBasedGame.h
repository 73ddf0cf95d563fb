#pragma once

#include <map>
#include <memory>

#include "state/GameState.h"
#include "state/transitions/Transition.h"

namespace lumenfell::render {
class LWJGLWindow;
}

namespace lumenfell::state {

// The screen state machine: a registry of screens by number, exactly one of them current,
// and changes between them through an out effect drawn over the old screen and an in
// effect over the new one. No screen is updated while an effect runs. The machine holds
// the screens and the window without owning them.
class StateBasedGame {
public:
    StateBasedGame() = default;
    virtual ~StateBasedGame() = default;
    StateBasedGame(const StateBasedGame&) = delete;
    StateBasedGame& operator=(const StateBasedGame&) = delete;

    // The window the effects draw into; needed before init.
    virtual void setWindow(render::LWJGLWindow* window) { window_ = window; }
    // Empties the registry and forgets the current screen; a pending change stays.
    virtual void resetStates();
    // Registers the screen under the code, replacing one already there. Only before init.
    virtual void addState(int code, GameState& state);
    // Initialises every screen and starts the change to the first one, without an effect.
    virtual void init(int code);
    virtual void reinit();
    // Starts a change to the screen of that code; it completes when the out effect does.
    // A change while another is pending replaces it, its effects starting afresh.
    virtual void changeToState(int code);
    virtual void changeToState(int code, std::unique_ptr<Transition> out,
                               std::unique_ptr<Transition> in);
    // The same with effects the caller keeps (they must outlive the change).
    virtual void changeToState(int code, Transition& out, Transition& in);
    // The current screen's code; 0 until the first change completes.
    virtual int getCurrentState() const { return currentStateCode_; }
    virtual void render(int delta);
    virtual void update(int delta);

    // Whether an out or in effect is running.
    bool isTransitioning() const { return out_ != nullptr || in_ != nullptr; }

private:
    void startChange(int code, Transition& out, Transition& in,
                     std::unique_ptr<Transition> ownedOut, std::unique_ptr<Transition> ownedIn);
    void changeState();

    GameState* currentState_ = nullptr;
    GameState* newState_ = nullptr;
    int newStateCode_ = 0;
    Transition* out_ = nullptr;
    Transition* in_ = nullptr;
    std::unique_ptr<Transition> ownedOut_;
    std::unique_ptr<Transition> ownedIn_;
    std::map<int, GameState*> states_;
    bool inited_ = false;
    int currentStateCode_ = 0;
    render::LWJGLWindow* window_ = nullptr;
};

}  // namespace lumenfell::state
