#pragma once

#include <GL/gl.h>

#include "render/texture/Texture.h"

namespace lumenfell::marbolix {

// One quad (x, y, width, height) in the y-down screen space with the whole bound texture
// over it: (0, 0) at the top-left corner, (1, 1) at the bottom-right.
inline void drawScreenRectangle(float x, float y, float width, float height) {
    glBegin(GL_QUADS);
    glTexCoord2f(0.0F, 0.0F);
    glVertex2f(x, y);
    glTexCoord2f(0.0F, 1.0F);
    glVertex2f(x, y + height);
    glTexCoord2f(1.0F, 1.0F);
    glVertex2f(x + width, y + height);
    glTexCoord2f(1.0F, 0.0F);
    glVertex2f(x + width, y);
    glEnd();
}

// The offsets that centre the 600 by 600 screen space in a window: integer halves.
inline int screenOffset(int windowSide) {
    return (windowSide - 600) / 2;
}

// Opaque white over the whole window, untextured, from inside the 600 by 600 screen space.
inline void drawWhiteWindow(int windowWidth, int windowHeight) {
    const int xo = screenOffset(windowWidth);
    const int yo = screenOffset(windowHeight);
    render::Texture::bindNone();
    glColor3f(1.0F, 1.0F, 1.0F);
    drawScreenRectangle(static_cast<float>(-xo), static_cast<float>(-yo),
                        static_cast<float>(600 + 2 * xo), static_cast<float>(600 + 2 * yo));
}

}  // namespace lumenfell::marbolix
