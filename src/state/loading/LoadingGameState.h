#pragma once

#include "state/GameState.h"
#include "state/loading/Loadable.h"
#include "state/loading/LoadingClient.h"

namespace lumenfell::render {
class LWJGLWindow;
}

namespace lumenfell::state {

// A screen that loads the deferred resources, one an update, and tells its client when
// one fails and when the queue is empty. It draws nothing: a game's own loading screen
// derives from it and draws the progress.
class LoadingGameState : public GameState {
public:
    LoadingGameState(render::LWJGLWindow& window, LoadingClient& client)
        : window(window), client(client) {}

    void init(StateBasedGame& game) override;
    void reinit(StateBasedGame& game) override;
    void render(StateBasedGame& game, int delta) override;
    // Loads the item taken at the previous update (or reports completion when there was
    // none), then takes the next: the first update only takes one. A resource that fails
    // with an I/O failure is handed to the client and skipped.
    void update(StateBasedGame& game, int delta) override;
    void enterState(StateBasedGame& game) override;
    void leaveState(StateBasedGame& game) override;

protected:
    render::LWJGLWindow& window;
    LoadingClient& client;

private:
    Loadable* nextToLoad = nullptr;
    bool firstLoop = true;
};

}  // namespace lumenfell::state
