/*
 * Gives menu screens a common base of choices, key order, selection, press counting and drawing. A
 * screen adds its choices once, names their key order, and calls enter each time it is shown. It
 * can leave the selection to considerChoices, or walk getChoices and keep its own. Pictures and
 * the window are held as plain pointers that the form does not free, so they must outlive it.
 */
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "marbolix/MouseOverArea.h"
#include "marbolix/MouseOverGroup.h"
#include "render/util/Color.h"

namespace lumenfell::glui {
class BitmapFont;
}

namespace lumenfell::render {
class LWJGLWindow;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::state {
class StateBasedGame;
}

namespace lumenfell::marbolix {

// A position and size in the units of the form's 600 by 600 plane.
struct ScreenRect {
    float x = 0.0F;
    float y = 0.0F;
    float w = 0.0F;
    float h = 0.0F;
};

// One selectable item: a code, a picture with the place it is drawn, and a separate area that
// answers the mouse. The caption may be null when the picture is chosen at draw time through
// drawChoiceAs.
class MenuChoice {
public:
    MenuChoice(render::LWJGLWindow& window, int code, render::Texture* caption, ScreenRect drawnAt,
               ScreenRect area);

    int getCode() const { return code; }
    render::Texture* getCaption() const { return caption; }
    const ScreenRect& getDrawnAt() const { return drawnAt; }
    MouseOverArea& getArea() { return area; }
    const MouseOverArea& getArea() const { return area; }

    bool consider(int delta);
    bool isHovered() const { return hovered; }

private:
    int code;
    render::Texture* caption;
    ScreenRect drawnAt;
    MouseOverArea area;
    // The result of the latest consider call, and false before the first.
    bool hovered = false;
};

// Limits mouse buttons only; a controller press counts under either value.
enum class ChoosingButtons { LeftOnly, Any };

class ScreenForm {
public:
    // A screen that relies on considerChoices must not use 0 as a code, since selecting it would
    // look like selecting nothing.
    static constexpr int kNoChoice = 0;
    static constexpr int kSide = 600;
    static constexpr ScreenRect kBackArea{200.0F, 540.0F, 200.0F, 50.0F};

    ScreenForm(render::LWJGLWindow& window, std::string groupName, float shadowAlpha);
    // With copying deleted there is no implicit move either, so a form stays where it was built.
    ScreenForm(const ScreenForm&) = delete;
    ScreenForm& operator=(const ScreenForm&) = delete;

    static render::Texture* loadPicture(std::string_view path);
    MenuChoice& addChoice(int code, std::string_view caption, ScreenRect drawnAt, ScreenRect area);
    MenuChoice& addChoice(int code, render::Texture* caption, ScreenRect drawnAt, ScreenRect area);
    MenuChoice& addBackChoice(int code, float drawnX);
    void setGroupOrder(std::initializer_list<int> codes);
    // Throws std::out_of_range for a code that was not added.
    MenuChoice& getChoice(int code);
    const MenuChoice& getChoice(int code) const;
    std::deque<MenuChoice>& getChoices() { return choices; }

    void enter();
    // Only frees the mouse, leaving the group and the areas' marks as they were.
    void enterKeepingSelection();

    int considerChoices(int delta);
    int considerChoices(int delta, const std::function<bool(const MenuChoice&)>& consideredWhen);
    // Changes only through considerChoices; for a screen that keeps its own selection it stays
    // kNoChoice.
    int getSelected() const { return selected; }
    void updateGroup();
    // Empties the mouse queue, so a second call in the same frame does not see those clicks again.
    int takeChoosingPresses(ChoosingButtons buttons);

    void beginDrawing();
    void endDrawing();
    static void drawPicture(render::Texture* picture, ScreenRect at);
    static void drawChoice(const MenuChoice& choice);
    static void drawChoiceAs(const MenuChoice& choice, render::Texture* picture);
    static void drawFilled(ScreenRect at, const render::Color& colour);
    void drawText(glui::BitmapFont& font, int x, int y, std::string_view text) const;
    void drawCentred(glui::BitmapFont& font, int y, std::string_view text) const;
    void drawRightAligned(glui::BitmapFont& font, int right, int y, std::string_view text) const;

    static void changeScreen(state::StateBasedGame& game, int code);
    static void playSelect();
    static void playDud();

    render::LWJGLWindow& getWindow() const { return *window; }
    MouseOverGroup& getGroup() { return group; }
    const render::Color& getShadow() const { return gray; }

private:
    render::LWJGLWindow* window;
    // A deque rather than a vector, so that adding a choice leaves references to the others valid.
    std::deque<MenuChoice> choices;
    MouseOverGroup group;
    int selected = kNoChoice;
    render::Color gray;
};

}  // namespace lumenfell::marbolix
