#pragma once

#include <string>

#include "glui/components/Component.h"

namespace lumenfell::glui {

class Font;

// A line of text that changes colour under the mouse and while pressed, and is
// activated by the release of any mouse button over it or by Enter while it has key
// focus.
class TextButton : public Component {
public:
    // All its colours are `colour` until set otherwise; the container's default font.
    TextButton(std::string text, const render::Color& colour);
    TextButton(std::string text, const render::Color& colour, Font& font);

    // The new colours show from the next mouse event on.
    virtual void setMouseDownColor(const render::Color& colour);
    virtual void setMouseOverColor(const render::Color& colour);
    virtual void setText(const std::string& text);
    virtual const std::string& getText() const;

    void setParent(Container* container) override;
    void mouseEntered() override;
    void mouseExited() override;
    void mousePressed(int button) override;
    void mouseReleased(int button) override;
    void renderImpl(int x, int y, int delta) override;
    void updateImpl(int /*delta*/) override {}
    void keyPressed(char16_t character, int key) override;

    // The colour on show.
    const render::Color& getColor() const { return col; }

private:
    render::Color mouseOver;
    render::Color mouseDown;
    render::Color baseCol;
    render::Color col;
    std::string text;
    Font* font = nullptr;
};

}  // namespace lumenfell::glui
