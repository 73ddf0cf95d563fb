/*
 * Measures and draws a string, taking its size from a font that is either given at construction or
 * picked up when the label is added to a container.
 */
#include "glui/components/Label.h"

#include <utility>

#include "glui/components/Container.h"
#include "glui/font/Font.h"

namespace lumenfell::glui {

Label::Label(std::string text) : Label(std::move(text), render::Color::white) {}

Label::Label(std::string text, const render::Color& colour)
    : text(std::move(text)), color(colour) {}

Label::Label(std::string text, const render::Color& colour, Font& font)
    : text(std::move(text)), color(colour), font(&font) {}

const std::string& Label::getText() const {
    return text;
}

void Label::setText(const std::string& text) {
    this->text = text;
    if (font != nullptr) {
        setDimensions(font->getWidth(this->text), font->getHeight());
    }
}

void Label::setParent(Container* container) {
    Component::setParent(container);
    if (font == nullptr && container != nullptr) {
        font = &container->getDefaultFont();
    }
    // Setting the unchanged text again is what sizes the label, as text given before the font was
    // known could not be measured.
    setText(text);
}

void Label::renderImpl(int, int, int) {
    // A label drawn before it was added has no font yet.
    if (font != nullptr) {
        font->drawString(0, height, text, color);
    }
}

}  // namespace lumenfell::glui
