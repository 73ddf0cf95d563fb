/*
 * Draws the start-up progress screen in a 600 by 600 space. init has to run before the first
 * render, since it makes the font that render uses. Each render asks LoadingList for its counts
 * again, so the bar keeps no state here.
 */
#include "marbolix/MarbolixLoadingState.h"

#include <GL/gl.h>

#include <string_view>

#include "marbolix/ScreenRectangle.h"
#include "render/texture/Texture.h"
#include "render/util/Color.h"
#include "render/window/LWJGLWindow.h"
#include "state/loading/LoadingList.h"

namespace lumenfell::marbolix {

namespace {

constexpr std::string_view kLoading = "Loading...";

void drawBox(float r, float g, float b, float x, float y, float width, float height) {
    glColor3f(r, g, b);
    drawScreenRectangle(x, y, width, height);
}

}  // namespace

void MarbolixLoadingState::init(state::StateBasedGame& game) {
    LoadingGameState::init(game);
    // A sprite sheet loads at once even while everything else waits for this screen.
    font = std::make_unique<glui::BitmapFont>("res/new16.tga");
}

float MarbolixLoadingState::fillWidth(int left, int total) {
    if (total <= 0) {
        return 0.0F;
    }
    // With 3 of 12 items left this is 0.75 * 396 = 297. A total of 0 has returned above, as it
    // cannot be divided by.
    return (1.0F - static_cast<float>(left) / static_cast<float>(total)) * 396.0F;
}

void MarbolixLoadingState::render(state::StateBasedGame&, int) {
    window.enterOrtho(600, 600);
    drawWhiteWindow(window.getWidth(), window.getHeight());

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    font->drawString((600 - font->getWidth(kLoading)) / 2, 270, kLoading, render::Color::black);

    // The font's sheet must be unbound, or the boxes would be drawn with it. Each box lies one
    // unit inside the one before, which leaves 396 by 16 units at (102, 282) for the fill.
    render::Texture::bindNone();
    drawBox(0.5F, 0.5F, 0.5F, 98.0F, 278.0F, 404.0F, 24.0F);
    drawBox(0.0F, 0.0F, 0.0F, 99.0F, 279.0F, 402.0F, 22.0F);
    drawBox(0.5F, 0.5F, 0.5F, 100.0F, 280.0F, 400.0F, 20.0F);
    drawBox(1.0F, 1.0F, 1.0F, 101.0F, 281.0F, 398.0F, 18.0F);
    const int total = state::LoadingList::getTotal();
    if (total > 0) {
        drawBox(1.0F, 0.5F, 0.0F, 102.0F, 282.0F, fillWidth(state::LoadingList::getLeft(), total),
                16.0F);
    }
    window.leaveOrtho();
}

}  // namespace lumenfell::marbolix
