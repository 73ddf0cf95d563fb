/*
 * Shows a white screen until a countdown fed by update runs out, then asks the game to change to
 * the loading screen with a white fade out and in.
 */
#include "marbolix/EmptyState.h"

#include <GL/gl.h>

#include <memory>

#include "marbolix/MarbolixLoadingState.h"
#include "marbolix/ScreenRectangle.h"
#include "platform/Mouse.h"
#include "render/texture/Texture.h"
#include "render/util/Color.h"
#include "render/window/LWJGLWindow.h"
#include "state/StateBasedGame.h"
#include "state/transitions/FadeInTransition.h"
#include "state/transitions/FadeOutTransition.h"

namespace lumenfell::marbolix {

void EmptyState::init(state::StateBasedGame&) {}

void EmptyState::reinit(state::StateBasedGame&) {}

void EmptyState::render(state::StateBasedGame&, int) {
    window.enterOrtho(600, 600);
    drawWhiteWindow(window.getWidth(), window.getHeight());
    window.leaveOrtho();
}

void EmptyState::update(state::StateBasedGame& game, int delta) {
    // The test below is strict: a first delta of 20 leaves 0 and waits for another update, while
    // 21 leaves -1 and starts the change at once.
    timeout -= delta;
    if (timeout < 0) {
        game.changeToState(MarbolixLoadingState::ID,
                           std::make_unique<state::FadeOutTransition>(render::Color::white),
                           std::make_unique<state::FadeInTransition>(render::Color::white));
    }
}

void EmptyState::enterState(state::StateBasedGame&) {
    platform::Mouse::setGrabbed(false);
}

void EmptyState::leaveState(state::StateBasedGame&) {}

}  // namespace lumenfell::marbolix
