#pragma once

#include <string>

#include "glui/components/Component.h"

namespace lumenfell::glui {

class Font;

// One line of text, as wide and high as the text in its font.
class Label : public Component {
public:
    // White, in the container's default font.
    explicit Label(std::string text);
    // In the container's default font.
    Label(std::string text, const render::Color& colour);
    Label(std::string text, const render::Color& colour, Font& font);

    virtual const std::string& getText() const;
    // Resizes the label once it knows its font.
    virtual void setText(const std::string& text);

    void setParent(Container* container) override;
    void renderImpl(int x, int y, int delta) override;
    void updateImpl(int /*delta*/) override {}

private:
    std::string text;
    render::Color color;
    Font* font = nullptr;
};

}  // namespace lumenfell::glui
