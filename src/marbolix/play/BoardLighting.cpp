/*
 * Loads the struct's light and material values into OpenGL's fixed-function state in one pass.
 */
#include "marbolix/play/BoardLighting.h"

#include <GL/gl.h>

namespace lumenfell::marbolix {

void BoardLighting::configure() const {
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, buffer.data());
    glMaterialfv(GL_FRONT, GL_SPECULAR, mcolor.data());
    glMaterialfv(GL_FRONT, GL_EMISSION, mcolor2.data());
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    // OpenGL transforms a light position by the modelview matrix current at this call; a fourth
    // value of 0 makes it a direction.
    glLightfv(GL_LIGHT0, GL_POSITION, pos1.data());
    glLightfv(GL_LIGHT0, GL_SPECULAR, spec1.data());
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT1, GL_POSITION, pos2.data());
    glLightfv(GL_LIGHT1, GL_SPECULAR, spec2.data());
    glEnable(GL_LIGHT1);
    glEnable(GL_RESCALE_NORMAL);
}

}  // namespace lumenfell::marbolix
