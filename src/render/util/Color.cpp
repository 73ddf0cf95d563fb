/*
 * Formats a colour as text, hands it to OpenGL and derives a darker shade.
 */
#include "render/util/Color.h"

#include <GL/gl.h>

#include "util/FloatText.h"

namespace lumenfell::render {

using util::floatToString;

std::string Color::toString() const {
    return "(" + floatToString(r) + "," + floatToString(g) + "," + floatToString(b) + "," +
           floatToString(a) + ")";
}

void Color::bind() const {
    glColor4f(r, g, b, a);
}

// Alpha is kept, so 0.5 red becomes 0.4 at the same opacity.
Color Color::darker() const {
    constexpr float kFactor = 0.8F;
    return {r * kFactor, g * kFactor, b * kFactor, a};
}

}  // namespace lumenfell::render
