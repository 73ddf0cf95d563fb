#pragma once

#include "glui/components/Container.h"

namespace lumenfell::render {
class LWJGLWindow;
}

namespace lumenfell::glui {

class Font;

// The root of a widget tree, covering the window (in window pixels, y down). Once a
// frame the owner calls update, which sends the mouse events down the tree, hands the
// frame's key events to the component with key focus and updates every visible
// component, and render, which draws the tree with each child clipped.
class Screen : public Container {
public:
    // As big as the window is now; later changes of the window's size do not reach it.
    // `font` is the text widgets' default font and must outlive the screen.
    Screen(render::LWJGLWindow& window, Font& font);

    using Container::render;
    // The whole tree, in the window's two-dimensional mode with scissor clipping.
    virtual void render(int delta);
    // Key events go to `component` from now on (nullptr: to none).
    virtual void setKeyFocus(Component* component);
    virtual void clearKeyFocus();
    virtual Component* getKeyFocus() const;

    Font& getDefaultFont() const override;
    void updateImpl(int delta) override;

private:
    render::LWJGLWindow* window;
    Font* font;
    Component* focused = nullptr;
};

}  // namespace lumenfell::glui
