#pragma once

#include <memory>

#include "glui/font/BitmapFont.h"
#include "state/loading/LoadingGameState.h"

namespace lumenfell::marbolix {

// The loading screen: white, "Loading..." over an orange progress bar that fills as the
// deferred textures and sounds load, one a frame.
class MarbolixLoadingState : public state::LoadingGameState {
public:
    static constexpr int ID = 101;

    MarbolixLoadingState(render::LWJGLWindow& window, state::LoadingClient& game)
        : LoadingGameState(window, game) {}

    void init(state::StateBasedGame& game) override;
    void render(state::StateBasedGame& game, int delta) override;

    // The width of the bar's orange fill: the loaded share of 396 units, or none while
    // nothing has been queued.
    static float fillWidth(int left, int total);

private:
    std::unique_ptr<glui::BitmapFont> font;
};

}  // namespace lumenfell::marbolix
