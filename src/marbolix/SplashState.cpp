/*
 * Plays the splash as a chain of stages that update advances and render draws as white quads of
 * changing opacity over the logo. rot clears the upper part, fade the lower part, timeout counts
 * the hold and finFade covers everything again before the menu is requested. A stage waits until
 * the one before it is complete. init must have loaded the logo before render binds it.
 */
#include "marbolix/SplashState.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "marbolix/ScreenRectangle.h"
#include "marbolix/screens/MenuState.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"
#include "render/util/Color.h"
#include "render/window/LWJGLWindow.h"
#include "state/StateBasedGame.h"
#include "state/transitions/FadeInTransition.h"
#include "state/transitions/FadeOutTransition.h"

namespace lumenfell::marbolix {

namespace {

void drawCover(float x, float y, float width, float height, float alpha) {
    glColor4f(1.0F, 1.0F, 1.0F, alpha);
    drawScreenRectangle(x, y, width, height);
}

}  // namespace

void SplashState::init(state::StateBasedGame&) {
    logo = render::TextureLoader::get().getTextureLinear("res/lmf-splash.tga");
}

void SplashState::reinit(state::StateBasedGame&) {}

void SplashState::render(state::StateBasedGame&, int) {
    window.enterOrtho(600, 600);
    drawWhiteWindow(window.getWidth(), window.getHeight());

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    logo->bind();
    // The store pads the 242 by 297 picture to 256 by 512: it shows at its own size.
    drawCover(190.0F, 140.0F, 256.0F, 512.0F, 1.0F);
    // The covers must be plain white, so the logo is unbound before they are drawn.
    render::Texture::bindNone();
    // The seam at y 358 cuts through the picture, which spans y 140 to 437: its upper 218 rows
    // appear first and the rest follows with fade.
    drawCover(0.0F, 0.0F, 600.0F, 358.0F, 1.0F - rot);
    drawCover(0.0F, 358.0F, 600.0F, 600.0F, 1.0F - fade);
    drawCover(0.0F, 0.0F, 600.0F, 600.0F, finFade);
    window.leaveOrtho();
}

void SplashState::update(state::StateBasedGame& game, int delta) {
    // Milliseconds to seconds, so each fade lasts one second: a delta of 20 adds 0.02.
    const float c = static_cast<float>(delta) * 0.001F;
    // Tested before rot advances, so the lower part starts one update after the upper part is
    // fully clear.
    if (rot >= 1.0F) {
        fade = std::min(1.0F, fade + c);
    }
    rot = std::min(1.0F, rot + c);
    if (fade < 1.0F) {
        return;
    }
    // Summed in 64 bits and capped, so that a long wait or a huge delta cannot overflow the int.
    timeout = static_cast<int>(std::min<std::int64_t>(std::numeric_limits<int>::max(),
                                                      static_cast<std::int64_t>(timeout) + delta));
    if (timeout <= 1500) {
        return;
    }
    finFade += c;
    if (finFade < 1.0F) {
        return;
    }
    finFade = 1.0F;
    game.changeToState(MenuState::ID,
                       std::make_unique<state::FadeOutTransition>(render::Color::white),
                       std::make_unique<state::FadeInTransition>(render::Color::white));
}

void SplashState::enterState(state::StateBasedGame&) {
    fade = 0.0F;
}

void SplashState::leaveState(state::StateBasedGame&) {}

}  // namespace lumenfell::marbolix
