/*
 * Shifts the start of a pick ray with the mouse while its direction stays fixed, as under a
 * parallel projection. With the mouse at the centre the ray starts at (-50, 50, 100) and passes
 * through the origin.
 */
#include "render/pick/IsoPick.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace lumenfell::render {

Ray IsoPick::getPickRay(int width, int height, float zoom, int mouseX, int mouseY) {
    // Either would divide by zero below and send non-numbers into the ray.
    if (width <= 0 || height <= 0 || zoom == 0.0F || !std::isfinite(zoom)) {
        throw std::invalid_argument("No pick ray for a window of " + std::to_string(width) +
                                    " by " + std::to_string(height) + " at zoom " +
                                    std::to_string(zoom));
    }
    const auto dx = static_cast<float>(static_cast<long long>(mouseX) - width / 2);
    const auto dy = static_cast<float>(static_cast<long long>(mouseY) - height / 2);
    const float sx = (static_cast<float>(width) * 0.1F) / (zoom / 2.0F);
    const float sy = (static_cast<float>(height) * 0.1F) / zoom;
    // At 800 by 600 and zoom 1, sx is 160 and sy 60: a mouseX 160 greater adds 1 to both x and y,
    // a mouseY 60 greater adds 1 to x and takes 1 from y.
    const float a = dy / sy + dx / sx;
    const float b = -dy / sy + dx / sx;
    Tuple3 dir(0.5F, -0.5F, -1.0F);
    dir.normalise();
    return {Tuple3(a - 50.0F, b + 50.0F, 100.0F), dir};
}

}  // namespace lumenfell::render
