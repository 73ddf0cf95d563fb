/*
 * Draws a text label in one current colour, which the mouse handlers pick from three stored ones.
 * The size follows the text and the font, so it is worked out again when the text changes or a
 * parent is set.
 */
#include "glui/components/TextButton.h"

#include <utility>

#include "glui/components/Container.h"
#include "glui/font/Font.h"
#include "platform/Keyboard.h"

namespace lumenfell::glui {

TextButton::TextButton(std::string text, const render::Color& colour)
    : mouseOver(colour), mouseDown(colour), baseCol(colour), col(colour), text(std::move(text)) {}

TextButton::TextButton(std::string text, const render::Color& colour, Font& font)
    : TextButton(std::move(text), colour) {
    this->font = &font;
}

void TextButton::setMouseDownColor(const render::Color& colour) {
    mouseDown = colour;
}

void TextButton::setMouseOverColor(const render::Color& colour) {
    mouseOver = colour;
}

void TextButton::setText(const std::string& text) {
    this->text = text;
    // Without a font there is nothing to measure with, and the size waits for setParent.
    if (font != nullptr) {
        setDimensions(font->getWidth(this->text), font->getHeight());
    }
}

const std::string& TextButton::getText() const {
    return text;
}

void TextButton::setParent(Container* container) {
    Component::setParent(container);
    // A font given at construction wins, and one taken from a first container is kept when the
    // button moves to another.
    if (font == nullptr && container != nullptr) {
        font = &container->getDefaultFont();
    }
    setText(text);
}

void TextButton::mouseEntered() {
    col = mouseOver;
}

void TextButton::mouseExited() {
    col = baseCol;
}

void TextButton::mousePressed(int) {
    col = mouseDown;
}

void TextButton::mouseReleased(int) {
    col = mouseOver;
    notifyComponentActivated();
}

void TextButton::renderImpl(int, int, int) {
    if (font != nullptr) {
        // The component's height serves as the baseline, which puts the glyph cells on its bottom
        // edge.
        font->drawString(0, height, text, col);
    }
}

void TextButton::keyPressed(char16_t, int key) {
    if (key == platform::Keyboard::KEY_RETURN) {
        notifyComponentActivated();
    }
}

}  // namespace lumenfell::glui
