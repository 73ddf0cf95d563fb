// Level select's frame: the ring of stars, the ball chooser, the title, Back, the cells,
// the info bar, the star counter and the banner.
#include <GL/gl.h>

#include <numbers>

#include "marbolix/ScreenRectangle.h"
#include "marbolix/SharedUI.h"
#include "marbolix/level/Map.h"
#include "marbolix/screens/LevelSelectState.h"
#include "marbolix/util/FastTrig.h"
#include "render/texture/Texture.h"
#include "render/window/LWJGLWindow.h"

namespace lumenfell::marbolix {

namespace {

constexpr ScreenRect kTitle{50.0F, -25.0F, 512.0F, 128.0F};

constexpr const char* kFindSecretExit = "find the secret exit to play!";
constexpr const char* kCompleteAbove = "complete the level above to unlock";
constexpr const char* kClickToPlay = "click to play";
constexpr const char* kOnTarget = "can you complete on target?";

// The left edge of a cell's icon, with the row centred on 300: row 1 has icons at 236 and 300 and
// so spans 236 to 364.
float left(int x, int y) {
    return static_cast<float>(64 * x + 300 - LevelSelectState::rowWidth(y) * 32);
}

}  // namespace

// Draws from back to front, in two passes of the form's drawing mode with the ball previews
// between them, since those load a matrix of their own.
void LevelSelectState::render(state::StateBasedGame&, int delta) {
    const int b = screenOffset(window.getWidth());

    // The hovered slot's frame grows only while the same available ball stays hovered.
    if (selectedBall != -1 && selectedBall == lastSelectedBall &&
        availableBalls[static_cast<std::size_t>(selectedBall)]) {
        // renderBallSlots turns this into the frame's size and opacity. At 0.01 per unit of delta
        // the frame is opaque after 50 and fully grown after 160.
        ballSelectGUIValue += 0.01F * static_cast<float>(delta);
    } else {
        ballSelectGUIValue = 0.0F;
    }
    // Set after the comparison, so the first frame on a slot starts the growth from 0.
    lastSelectedBall = selectedBall;

    form.beginDrawing();
    if (getStarCount() == kAllStars) {
        renderRing();
    }
    renderBallSlots();
    form.endDrawing();
    renderBallPreviews(delta);

    form.beginDrawing();
    ScreenForm::drawPicture(title, kTitle);
    ScreenForm::drawChoice(*backArea);

    // The info bar is filled by drawLevelIcon for the selected cell only, so it is emptied before
    // the cells are drawn and read after them; otherwise the text of an earlier selection would
    // stay.
    maintext = nullptr;
    map = nullptr;
    text = nullptr;
    available = false;
    for (int y = 0; y < ROWS; ++y) {
        for (int x = 0; x < rowWidth(y); ++x) {
            drawLevelIcon(x, y);
        }
    }
    for (const auto& [x, y] : kBonusPlaces) {
        if (isBonusShown(x, y)) {
            drawLevelIcon(x, y);
        }
    }
    renderInfoBar(b);
    renderStarCounter();
    // Must directly follow renderStarCounter, whose shifted origin the banner's position counts
    // on.
    if (currentEvent.event != nullptr) {
        currentEvent.event->render();
    }
    form.endDrawing();
}

// Eighteen stars, 20 degrees apart, on a circle of radius 250 around (300, 300): 283 is 300 less
// half of a star's 34. With count at 0 the first star's corner is at (533, 283).
void LevelSelectState::renderRing() {
    for (int a = 0; a < 360; a += 20) {
        const double angle =
            static_cast<double>(count + static_cast<float>(a)) * std::numbers::pi / 180.0;
        const auto x = static_cast<float>(250.0 * FastTrig::cos(angle) + 283.0);
        const auto y = static_cast<float>(250.0 * FastTrig::sin(angle) + 283.0);
        star->bind();
        glColor4f(1.0F, 1.0F, 1.0F, 0.5F);
        drawScreenRectangle(x, y, 34.0F, 34.0F);
        render::Texture::bindNone();
    }
}

// Each later glColor call replaces the earlier one, so the order sets the priority: white, then
// green for complete, then red for locked or yellow for selected. For the selected cell it also
// fills the info bar's fields.
void LevelSelectState::drawLevelIcon(int x, int y) {
    const MapToken* cell = token(x, y);
    level->bind();
    glColor4f(1.0F, 1.0F, 1.0F, 1.0F);
    if (complete(x, y)) {
        glColor4f(0.0F, 1.0F, 0.0F, 1.0F);
    }
    if (!accessible(x, y)) {
        glColor4f(1.0F, 0.0F, 0.0F, 0.6F);
        if (isSelected(x, y)) {
            // A place the store holds no level for has nothing to describe.
            if (selectedMap != nullptr) {
                map = selectedMap;
                maintext = &selectedMap->getName();
                text = cell != nullptr && cell->prop ? kFindSecretExit : kCompleteAbove;
            }
            available = false;
            glColor4f(0.8F, 0.0F, 0.0F, 0.6F);
        }
    } else if (selectedMap != nullptr && isSelected(x, y)) {
        glColor4f(1.0F, 1.0F, 0.0F, 1.0F);
        map = selectedMap;
        maintext = &selectedMap->getName();
        if (onTarget(x, y)) {
            text = kClickToPlay;
        } else {
            // A selected level that is neither complete nor on target gets a paler yellow; one
            // that is complete but missed its target keeps the full yellow, with the same hint.
            if (!complete(x, y)) {
                glColor4f(1.0F, 1.0F, 0.3F, 1.0F);
            }
            text = kOnTarget;
        }
        available = true;
    }
    const float top = static_cast<float>(32 * y);
    drawScreenRectangle(left(x, y), top + 70.0F, 64.0F, 64.0F);
    // Locked cells never get here, as regen clears their on-target flag.
    if (onTarget(x, y)) {
        star->bind();
        glColor3f(1.0F, 1.0F, 1.0F);
        drawScreenRectangle(left(x, y) + 14.0F, top + 80.0F, 34.0F, 34.0F);
        render::Texture::bindNone();
    }
}

void LevelSelectState::renderInfoBar(int b) {
    const auto fb = static_cast<float>(b);
    if (maintext != nullptr) {
        const render::Color band = available ? render::Color(0.0F, 1.0F, 0.0F, 0.5F)
                                             : render::Color(1.0F, 0.0F, 0.0F, 0.5F);
        const render::Color line = available ? render::Color::green : render::Color::red;
        // The screen's 600 units are widened by the offset on both sides so the band reaches the
        // window's edges: an offset of 100 makes it run from -100 to 700.
        ScreenForm::drawFilled({-fb, 460.0F, 600.0F + 2.0F * fb, 70.0F}, band);
        ScreenForm::drawFilled({-fb, 460.0F, 600.0F + 2.0F * fb, 2.0F}, line);
        ScreenForm::drawFilled({-fb, 530.0F, 600.0F + 2.0F * fb, 2.0F}, line);
        glui::BitmapFont& font = *SharedUI::bigFontO;
        // Centred on 300: a name 100 wide starts at 250.
        form.drawText(font, 300 - font.getWidth(*maintext) / 2, 500, *maintext);
    }
    if (text != nullptr) {
        glui::BitmapFont& font = *SharedUI::smallFontO;
        form.drawText(font, 300 - font.getWidth(text) / 2, 525, text);
    }
}

void LevelSelectState::renderStarCounter() {
    glui::BitmapFont& font = *SharedUI::bigFontO;
    form.drawText(font, 107 - font.getWidth(starCountMessage) / 2, 150, starCountMessage);
    star->bind();
    // Moves the origin to the star's centre. The dark copy drawn there is the shadow, and the
    // bright one follows 3 left and 3 up of it.
    glTranslatef(65.0F, 135.0F, 0.0F);
    glColor4f(0.0F, 0.0F, 0.0F, 0.3F);
    drawScreenRectangle(-17.0F, -17.0F, 34.0F, 34.0F);
    glTranslatef(-3.0F, -3.0F, 0.0F);
    glColor3f(1.0F, 1.0F, 1.0F);
    drawScreenRectangle(-17.0F, -17.0F, 34.0F, 34.0F);
    // The banner is drawn in the origin this leaves: 45 left and 25 down of the screen's.
    glTranslatef(-107.0F, -107.0F, 0.0F);
    render::Texture::bindNone();
}

}  // namespace lumenfell::marbolix
