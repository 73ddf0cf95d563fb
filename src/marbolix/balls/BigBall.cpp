/*
 * Enlarges the ball before its model is drawn and undoes that with the reciprocal scale, so the
 * two calls must come in pairs.
 */
#include "marbolix/balls/BigBall.h"

#include <GL/gl.h>

namespace lumenfell::marbolix {

void BigBall::preBall() {
    glScalef(vscale, vscale, vscale);
}

void BigBall::postBall() {
    glScalef(1.0F / vscale, 1.0F / vscale, 1.0F / vscale);
}

}  // namespace lumenfell::marbolix
