#pragma once

#include "marbolix/geom/AABox.h"

namespace lumenfell::render {
class LWJGLWindow;
}

namespace lumenfell::marbolix {

// A selectable rectangle of a menu's 600 by 600 screen space (y down, centred in the
// window). It notices the mouse and keeps a highlight from 0 to 0.25 that rises while
// it is hovered or holds the keyboard or pad selection, and falls otherwise.
class MouseOverArea {
public:
    // A point of the screen space.
    struct ScreenPoint {
        float x;
        float y;
    };
    // Where the mouse is in the screen space as `window` centres it.
    static ScreenPoint mouseInScreen(const render::LWJGLWindow& window);

    // (x, y) is the top-left corner in the screen space; `window` centres that space.
    MouseOverArea(render::LWJGLWindow& window, float x, float y, float w, float h);
    virtual ~MouseOverArea() = default;

    // The keyboard or pad selection: the area counts as hovered from its next test.
    virtual void setCursorSelect(bool selected);
    // The mouse was inside at the last considerMouse.
    virtual bool isMouseSelected() const;
    // Tests the mouse against the area (edges inside) and ramps the highlight over
    // `delta` milliseconds; true when hovered or holding the cursor selection.
    virtual bool considerMouse(int delta);
    virtual void clear();
    virtual void on(int delta);
    virtual void off(int delta);
    virtual float getValue() const;
    // The area as a translucent red box, for laying menus out.
    virtual void render();

private:
    void renderRectangle(float x, float y, float w, float h) const;

    float value = 0.0F;
    // The box in the screen space; all four edges belong to it.
    AABox box;
    render::LWJGLWindow* window;
    bool cursorSelect = false;
    bool mouseSelected = false;
};

}  // namespace lumenfell::marbolix
