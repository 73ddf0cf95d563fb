/*
 * Draws level, textured squares, with both drawFlatQuad forms ending in flatQuadCorners.
 */
#include "marbolix/items/ItemSupport.h"

#include <GL/gl.h>

namespace lumenfell::marbolix::items {

void drawFlatQuad(float half, float z) {
    drawFlatQuad(0.0F, 0.0F, half, z);
}

void drawFlatQuad(float x, float y, float half, float z) {
    glBegin(GL_QUADS);
    flatQuadCorners(x, y, half, z);
    glEnd();
}

// The corners run counter-clockwise seen from above, which makes the top the front face under
// OpenGL's default winding.
void flatQuadCorners(float x, float y, float half, float z) {
    glNormal3f(0.0F, 0.0F, 1.0F);
    glTexCoord2f(0.0F, 0.0F);
    glVertex3f(x - half, y - half, z);
    glTexCoord2f(1.0F, 0.0F);
    glVertex3f(x + half, y - half, z);
    glTexCoord2f(1.0F, 1.0F);
    glVertex3f(x + half, y + half, z);
    glTexCoord2f(0.0F, 1.0F);
    glVertex3f(x - half, y + half, z);
}

}  // namespace lumenfell::marbolix::items
