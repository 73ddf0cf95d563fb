/*
 * Does the work the menu screens share: it holds the choices, finds the one pointed at, counts
 * presses, and draws pictures and shadowed text on a 600 by 600 plane. Choices must be added
 * before the group order names them. In a frame, considerChoices settles the selection,
 * updateGroup steps the keys and takeChoosingPresses empties the mouse queue; the screen itself
 * decides what a press does. Drawing belongs between beginDrawing and endDrawing, which set and
 * restore the view and blending.
 */
#include "marbolix/screens/ScreenForm.h"

#include <GL/gl.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "glui/font/BitmapFont.h"
#include "marbolix/MarbolixController.h"
#include "marbolix/ScreenRectangle.h"
#include "marbolix/SharedUI.h"
#include "platform/Mouse.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"
#include "render/window/LWJGLWindow.h"
#include "state/StateBasedGame.h"
#include "state/transitions/FadeInTransition.h"
#include "state/transitions/FadeOutTransition.h"

namespace lumenfell::marbolix {

namespace {

// An idle caption shows at this grey; its area's highlight (up to 0.25) brightens it to white.
constexpr float kIdleGrey = 0.75F;
constexpr int kShadowOffset = 3;

// The x here is only a filler; addBackChoice puts the caller's own in its place.
const ScreenRect kBackCaption{0.0F, 540.0F, 256.0F, 64.0F};

// Without a picture the texture is unbound, so the rectangle comes out in the plain current colour
// rather than with whatever was bound last.
void bindOrNone(render::Texture* picture) {
    if (picture != nullptr) {
        picture->bind();
    } else {
        render::Texture::bindNone();
    }
}

void drawRect(const ScreenRect& at) {
    drawScreenRectangle(at.x, at.y, at.w, at.h);
}

}  // namespace

// In the initialisers, area.x and the rest read the parameter, not the member of the same name
// being built.
MenuChoice::MenuChoice(render::LWJGLWindow& window, int code, render::Texture* caption,
                       ScreenRect drawnAt, ScreenRect area)
    : code(code),
      caption(caption),
      drawnAt(drawnAt),
      area(window, area.x, area.y, area.w, area.h) {}

// The answer is stored so that isHovered can repeat it without asking the area again.
bool MenuChoice::consider(int delta) {
    hovered = area.considerMouse(delta);
    return hovered;
}

ScreenForm::ScreenForm(render::LWJGLWindow& window, std::string groupName, float shadowAlpha)
    : window(&window), group(std::move(groupName)), gray(0.0F, 0.0F, 0.0F, shadowAlpha) {}

render::Texture* ScreenForm::loadPicture(std::string_view path) {
    return render::TextureLoader::get().getTextureLinear(path);
}

MenuChoice& ScreenForm::addChoice(int code, std::string_view caption, ScreenRect drawnAt,
                                  ScreenRect area) {
    return addChoice(code, loadPicture(caption), drawnAt, area);
}

MenuChoice& ScreenForm::addChoice(int code, render::Texture* caption, ScreenRect drawnAt,
                                  ScreenRect area) {
    // Codes must be unique because getChoice and the selection know a choice by its code alone.
    for (const MenuChoice& choice : choices) {
        if (choice.getCode() == code) {
            throw std::invalid_argument("Two choices with the code " + std::to_string(code));
        }
    }
    // A deque does not move its elements when it grows at the end, so references returned for
    // earlier choices stay valid.
    return choices.emplace_back(*window, code, caption, drawnAt, area);
}

MenuChoice& ScreenForm::addBackChoice(int code, float drawnX) {
    ScreenRect drawnAt = kBackCaption;
    drawnAt.x = drawnX;
    return addChoice(code, "res/backtomenu.tga", drawnAt, kBackArea);
}

// The codes are added in the order given. One with no choice throws from getChoice, leaving those
// before it already in the group; a second call adds to the group rather than replacing it.
void ScreenForm::setGroupOrder(std::initializer_list<int> codes) {
    for (const int code : codes) {
        group.addArea(getChoice(code).getArea());
    }
}

MenuChoice& ScreenForm::getChoice(int code) {
    for (MenuChoice& choice : choices) {
        if (choice.getCode() == code) {
            return choice;
        }
    }
    throw std::out_of_range("No choice with the code " + std::to_string(code));
}

const MenuChoice& ScreenForm::getChoice(int code) const {
    // Casting const away is sound here because the other overload only searches and changes
    // nothing.
    return const_cast<ScreenForm*>(this)->getChoice(code);
}

void ScreenForm::enter() {
    enterKeepingSelection();
    // The form's own selected value is not cleared here; it keeps its last value until the next
    // considerChoices.
    group.reset();
    // The group forgets its selection at its next update; until then the area it had
    // marked would still answer, and take a press meant for nothing.
    for (MenuChoice& choice : choices) {
        choice.getArea().setCursorSelect(false);
    }
}

void ScreenForm::enterKeepingSelection() {
    platform::Mouse::setGrabbed(false);
}

int ScreenForm::considerChoices(int delta) {
    // An empty function means no filter, so every choice is considered.
    return considerChoices(delta, {});
}

int ScreenForm::considerChoices(int delta,
                                const std::function<bool(const MenuChoice&)>& consideredWhen) {
    const int previous = selected;
    selected = kNoChoice;
    for (MenuChoice& choice : choices) {
        // A choice left out cannot be selected, and as consider is not called on it, its hovered
        // flag keeps its last answer.
        if (consideredWhen && !consideredWhen(choice)) {
            continue;
        }
        // There is no early exit: each remaining choice must still refresh its own state. If two
        // answer, the later one added wins.
        if (choice.consider(delta)) {
            selected = choice.getCode();
        }
    }
    // Going from none to 3 or from 2 to 3 sounds; staying on 3, or leaving it for nothing, is
    // silent.
    if (selected != previous && selected != kNoChoice) {
        SharedUI::playOver();
    }
    return selected;
}

void ScreenForm::updateGroup() {
    group.update();
}

int ScreenForm::takeChoosingPresses(ChoosingButtons buttons) {
    // The controller adds at most one press per call, while each mouse press counts: a controller
    // press and two left clicks give 3.
    int presses = MarbolixController::buttonPressed() ? 1 : 0;
    while (platform::Mouse::next()) {
        const int button = platform::Mouse::getEventButton();
        // Events without a button, such as movement, and button releases are dropped. The loop
        // still reads them, so the queue is empty afterwards, including right clicks that LeftOnly
        // does not count.
        if (button < 0 || !platform::Mouse::getEventButtonState()) {
            continue;
        }
        if (buttons == ChoosingButtons::Any || button == 0) {
            ++presses;
        }
    }
    return presses;
}

void ScreenForm::beginDrawing() {
    window->enterOrtho(kSide, kSide);
    glEnable(GL_BLEND);
    // Standard alpha blending, which lets the see-through parts of pictures and the
    // half-transparent shadows show what lies behind.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1.0F, 1.0F, 1.0F, 1.0F);
}

void ScreenForm::endDrawing() {
    glDisable(GL_BLEND);
    window->leaveOrtho();
    // Choices and fills leave their own colour set; back to white, it does not tint what is drawn
    // next.
    glColor4f(1.0F, 1.0F, 1.0F, 1.0F);
}

void ScreenForm::drawPicture(render::Texture* picture, ScreenRect at) {
    glColor4f(1.0F, 1.0F, 1.0F, 1.0F);
    bindOrNone(picture);
    drawRect(at);
}

void ScreenForm::drawChoice(const MenuChoice& choice) {
    drawChoiceAs(choice, choice.getCaption());
}

void ScreenForm::drawChoiceAs(const MenuChoice& choice, render::Texture* picture) {
    const float grey = kIdleGrey + choice.getArea().getValue();
    // glColor3f also sets alpha to 1, so an earlier translucent fill does not make the caption
    // fade.
    glColor3f(grey, grey, grey);
    bindOrNone(picture);
    drawRect(choice.getDrawnAt());
}

void ScreenForm::drawFilled(ScreenRect at, const render::Color& colour) {
    // A texture still bound from an earlier picture would otherwise be mixed into the fill.
    render::Texture::bindNone();
    colour.bind();
    drawRect(at);
}

void ScreenForm::drawText(glui::BitmapFont& font, int x, int y, std::string_view text) const {
    // The shadow goes first so that the white text lies over it.
    font.drawString(x + kShadowOffset, y + kShadowOffset, text, gray);
    font.drawString(x, y, text, render::Color::white);
}

void ScreenForm::drawCentred(glui::BitmapFont& font, int y, std::string_view text) const {
    // A text 200 wide starts at (600 - 200) / 2 = 200; one wider than 600 gets a negative start.
    drawText(font, (kSide - font.getWidth(text)) / 2, y, text);
}

void ScreenForm::drawRightAligned(glui::BitmapFont& font, int right, int y,
                                  std::string_view text) const {
    drawText(font, right - font.getWidth(text), y, text);
}

void ScreenForm::changeScreen(state::StateBasedGame& game, int code) {
    game.changeToState(code, std::make_unique<state::FadeOutTransition>(render::Color::white),
                       std::make_unique<state::FadeInTransition>(render::Color::white));
}

void ScreenForm::playSelect() {
    // Fails with a clear message instead of going through a null sound.
    if (SharedUI::select == nullptr) {
        throw std::logic_error("ScreenForm.playSelect before SharedUI.init");
    }
    SharedUI::select->playAsSoundEffect(1.0F, 1.0F);
}

void ScreenForm::playDud() {
    if (SharedUI::dud == nullptr) {
        throw std::logic_error("ScreenForm.playDud before SharedUI.init");
    }
    SharedUI::dud->playAsSoundEffect(1.0F, 1.0F);
}

}  // namespace lumenfell::marbolix
