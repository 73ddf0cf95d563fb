#pragma once

#include "state/GameState.h"

namespace lumenfell::render {
class LWJGLWindow;
}

namespace lumenfell::marbolix {

// The blank white screen the boot begins with; after 20 ms it fades to the loading screen.
class EmptyState : public state::GameState {
public:
    static constexpr int ID = 100;

    explicit EmptyState(render::LWJGLWindow& window) : window(window) {}

    void init(state::StateBasedGame& game) override;
    void reinit(state::StateBasedGame& game) override;
    void render(state::StateBasedGame& game, int delta) override;
    void update(state::StateBasedGame& game, int delta) override;
    void enterState(state::StateBasedGame& game) override;
    void leaveState(state::StateBasedGame& game) override;

private:
    render::LWJGLWindow& window;
    int timeout = 20;
};

}  // namespace lumenfell::marbolix
