/*
 * Draws a fade as one blended, untextured quad over the window, its opacity given by the
 * subclass's alphaFor, and defines the shared transition instances. A new fade holds 0 and so
 * counts as complete until init refills it.
 */
#include "state/transitions/FadeTransition.h"

#include <GL/gl.h>

#include <algorithm>

#include "render/texture/Texture.h"
#include "render/window/LWJGLWindow.h"
#include "state/transitions/FadeInTransition.h"
#include "state/transitions/FadeOutTransition.h"
#include "state/transitions/NullTransition.h"

namespace lumenfell::state {

NullTransition NullTransition::INSTANCE;
FadeOutTransition FadeOutTransition::INSTANCE;
FadeInTransition FadeInTransition::INSTANCE;

void FadeTransition::render(render::LWJGLWindow& window, std::int64_t delta) {
    // A 200 ms frame counts as 50 and a negative one as 0.
    const auto step = static_cast<int>(std::clamp<std::int64_t>(delta, 0, MAX_STEP));
    // Taken before the step, so the first frame after init draws with a share of exactly 1.
    const float remaining = static_cast<float>(value_) / static_cast<float>(total_);
    value_ -= step;

    window.enterOrtho();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    render::Texture::bindNone();
    glColor4f(col_.r, col_.g, col_.b, alphaFor(remaining));
    const auto width = static_cast<float>(window.getWidth());
    const auto height = static_cast<float>(window.getHeight());
    glBegin(GL_QUADS);
    glVertex2f(0.0F, 0.0F);
    glVertex2f(0.0F, height);
    glVertex2f(width, height);
    glVertex2f(width, 0.0F);
    glEnd();
    glDisable(GL_BLEND);
    window.leaveOrtho();
}

}  // namespace lumenfell::state
