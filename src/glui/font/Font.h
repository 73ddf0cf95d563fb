#pragma once

#include <string_view>

#include "render/util/Color.h"

namespace lumenfell::glui {

// What text drawing offers the widgets. Text is UTF-8; (x, y) is the left end of the
// baseline, the bottom edge of the glyph cells, so a line of height h covers y - h to y
// in the y-down drawing space.
class Font {
public:
    virtual ~Font() = default;

    // The width in pixels that drawing the text advances.
    virtual int getWidth(std::string_view text) const = 0;
    // The fixed advance of one character.
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    virtual void drawString(int x, int y, std::string_view text) = 0;
    virtual void drawString(int x, int y, std::string_view text, const render::Color& colour) = 0;
};

}  // namespace lumenfell::glui
