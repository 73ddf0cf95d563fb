#include "marbolix/geom/collide/Util.h"

#include <cmath>

#include "marbolix/geom/Shape.h"

namespace lumenfell::marbolix {

float Util::moveAway(Shape& shape, float x, float y, float distance, bool move, float awayX,
                     float awayY) {
    const float target = distance * 1.01F;
    const float dx = shape.getX() - x;
    const float dy = shape.getY() - y;
    const float d = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    if (!(d > 0.0F)) {
        // No line to push along (or one too short to square in single
        // precision): use the caller's direction, so the shape still ends
        // `target` away and the depth is `target`.
        if (move) {
            shape.setX(target * awayX + shape.getX());
            shape.setY(target * awayY + shape.getY());
        }
        return target;
    }
    const float depth = target - d;
    if (move) {
        shape.setX(depth * dx / d + shape.getX());
        shape.setY(depth * dy / d + shape.getY());
    }
    return depth;
}

void Util::directionAgainst(float vx, float vy, float fallbackX, float fallbackY, float& outX,
                            float& outY) {
    const double dvx = vx;
    const double dvy = vy;
    const double l = std::sqrt(dvx * dvx + dvy * dvy);
    if (l > 0.0 && std::isfinite(l)) {
        outX = static_cast<float>(-vx / l);
        outY = static_cast<float>(-vy / l);
    } else {
        outX = fallbackX;
        outY = fallbackY;
    }
}

}  // namespace lumenfell::marbolix
