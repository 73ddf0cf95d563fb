#pragma once

#include <string>

#include "state/GameState.h"

namespace lumenfell::render {
class LWJGLWindow;
}

namespace lumenfell::marbolix {

// Stands in for a screen that is not built yet: it shows the screen's name in the shared
// font over the sky, so that the flow between screens can be followed.
class PlaceholderScreen : public state::GameState {
public:
    PlaceholderScreen(render::LWJGLWindow& window, std::string name)
        : window(window), name(std::move(name)) {}

    void init(state::StateBasedGame& game) override;
    void reinit(state::StateBasedGame& game) override;
    void render(state::StateBasedGame& game, int delta) override;
    void update(state::StateBasedGame& game, int delta) override;
    void enterState(state::StateBasedGame& game) override;
    void leaveState(state::StateBasedGame& game) override;

    const std::string& getName() const { return name; }

protected:
    // A line of text centred on x 300, its baseline at y, in the shared font.
    static void drawCentred(int y, const std::string& text);

    render::LWJGLWindow& window;

private:
    std::string name;
};

}  // namespace lumenfell::marbolix
