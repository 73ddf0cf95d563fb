/*
 * Runs one screen at a time and carries a change of screen through two transitions. changeToState
 * records the target and starts both effects; render then plays the out effect, swaps the screens
 * once it completes, and plays the in effect from the following call on. The window and the states
 * must be set before init, and init must come before render and update.
 */
#include "state/StateBasedGame.h"

#include <stdexcept>
#include <string>

#include "state/transitions/NullTransition.h"

namespace lumenfell::state {

void StateBasedGame::resetStates() {
    states_.clear();
    inited_ = false;
    currentState_ = nullptr;
}

void StateBasedGame::addState(int code, GameState& state) {
    if (inited_) {
        throw std::runtime_error("States can only be added before initialisation");
    }
    // A code registered twice keeps the later state. Just the address is stored, so the state must
    // outlive its registration.
    states_[code] = &state;
}

void StateBasedGame::init(int code) {
    if (window_ == nullptr) {
        throw std::runtime_error(
            "The rendering window must be set first, see StateBasedGame.setWindow()");
    }
    if (inited_) {
        throw std::runtime_error("Initialisation should only be called once");
    }
    // Raised before the loop, so a state that calls addState from its own init is refused.
    inited_ = true;
    for (const auto& [stateCode, state] : states_) {
        state->init(*this);
    }
    // The first screen is not current yet when init returns; render makes it so once the out
    // transition completes.
    changeToState(code, NullTransition::INSTANCE, NullTransition::INSTANCE);
}

void StateBasedGame::reinit() {
    for (const auto& [stateCode, state] : states_) {
        state->reinit(*this);
    }
}

void StateBasedGame::changeToState(int code) {
    changeToState(code, NullTransition::INSTANCE, NullTransition::INSTANCE);
}

void StateBasedGame::changeToState(int code, std::unique_ptr<Transition> out,
                                   std::unique_ptr<Transition> in) {
    if (!out || !in) {
        throw std::invalid_argument("A screen change needs both of its transitions");
    }
    // Taken before the moves below, which leave out and in empty.
    Transition& outRef = *out;
    Transition& inRef = *in;
    startChange(code, outRef, inRef, std::move(out), std::move(in));
}

// Takes no ownership, so both transitions must outlive the change.
void StateBasedGame::changeToState(int code, Transition& out, Transition& in) {
    startChange(code, out, in, nullptr, nullptr);
}

void StateBasedGame::startChange(int code, Transition& out, Transition& in,
                                 std::unique_ptr<Transition> ownedOut,
                                 std::unique_ptr<Transition> ownedIn) {
    const auto found = states_.find(code);
    // Thrown before a member is touched, so an unknown code leaves a change already under way
    // intact.
    if (found == states_.end()) {
        throw std::runtime_error("No game state registered against the code: " +
                                 std::to_string(code));
    }
    newState_ = found->second;
    newStateCode_ = code;
    out_ = &out;
    in_ = &in;
    // The effects of a replaced change may be the ones running this very frame; they
    // are no longer referred to once these are set.
    ownedOut_ = std::move(ownedOut);
    ownedIn_ = std::move(ownedIn);
    out_->init();
    // Initialised together with out_, while the old screen is still current, so it cannot count on
    // the new one having been entered.
    in_->init();
}

// leaveState runs with the old screen still current, enterState with the new one already in place.
// The first change has no screen to leave.
void StateBasedGame::changeState() {
    if (currentState_ != nullptr) {
        currentState_->leaveState(*this);
    }
    currentStateCode_ = newStateCode_;
    currentState_ = newState_;
    if (currentState_ != nullptr) {
        currentState_->enterState(*this);
    }
}

void StateBasedGame::render(int delta) {
    if (!inited_) {
        throw std::runtime_error("Render may not be called before init()");
    }
    // Drawn before the transition, so the effect lands on top of the screen.
    if (currentState_ != nullptr) {
        currentState_->render(*this, delta);
    }
    if (isTransitioning() && window_ == nullptr) {
        throw std::runtime_error(
            "The rendering window must be set first, see StateBasedGame.setWindow()");
    }
    if (out_ != nullptr) {
        out_->render(*window_, delta);
        if (out_->complete()) {
            // Cleared before changeState, because a screen may ask for another change while
            // entering, and clearing afterwards would wipe the new out_.
            out_ = nullptr;
            changeState();
        }
    } else if (in_ != nullptr) {
        in_->render(*window_, delta);
        if (in_->complete()) {
            in_ = nullptr;
        }
    }
}

void StateBasedGame::update(int delta) {
    if (isTransitioning()) {
        return;
    }
    if (!inited_) {
        throw std::runtime_error("Update may not be called before init()");
    }
    if (currentState_ != nullptr) {
        currentState_->update(*this, delta);
    }
}

}  // namespace lumenfell::state
