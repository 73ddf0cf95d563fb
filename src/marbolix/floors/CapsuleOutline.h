#pragma once

#include <cmath>
#include <numbers>

#include "marbolix/util/FastTrig.h"

namespace lumenfell::marbolix {

// The outline shared by capsule floors and rails: a straight strip between two end
// points, widened by a radius, closed at each end by seven 30-degree segments that
// run around the half circle facing away from the other end, plus one step of
// overlap into the strip.
class CapsuleOutline {
public:
    CapsuleOutline(float x1, float y1, float x2, float y2, float radius)
        : x1(x1), y1(y1), x2(x2), y2(y2), radius(radius) {
        const float dx = x2 - x1;
        const float dy = y2 - y1;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Two ends in one place have no direction; any will do, the two ends then
        // closing into one disc.
        if (length > 0.0F) {
            nx = -dy / length;
            ny = dx / length;
        }
        base = static_cast<float>(
            std::atan2(static_cast<double>(y1 - y2), static_cast<double>(x1 - x2)) * 180.0 /
            std::numbers::pi);
    }

    // The start offset of the segments: none for a capsule drawn towards greater x
    // and y, else half a step.
    float skew() const { return x2 > x1 && y2 > y1 ? 0.0F : -15.0F; }

    // Calls segment(ex, ey, ax, ay, bx, by) for the fourteen end segments in order,
    // seven around the first end then seven around the second: E the end's centre, A
    // and B the rim points at the segment's start and end angle.
    template <typename Segment>
    void forEachEndSegment(float startSkew, Segment&& segment) const {
        for (int end = 0; end < 2; ++end) {
            const float ex = end == 0 ? x1 : x2;
            const float ey = end == 0 ? y1 : y2;
            const float first = end == 0 ? base - 90.0F : base + 90.0F;
            for (int k = 0; k < 7; ++k) {
                const float a = first + startSkew + 30.0F * static_cast<float>(k);
                segment(ex, ey, ex + radius * cosDeg(a), ey + radius * sinDeg(a),
                        ex + radius * cosDeg(a + 30.0F), ey + radius * sinDeg(a + 30.0F));
            }
        }
    }

    // Calls corner(x, y) for the flat top's corners, three to a triangle: the strip's
    // two triangles, then for each end segment its rim points A and B and the end's
    // centre.
    template <typename Corner>
    void forEachTopCorner(float startSkew, Corner&& corner) const {
        const float ox = nx * radius;
        const float oy = ny * radius;
        corner(x1 + ox, y1 + oy);
        corner(x1 - ox, y1 - oy);
        corner(x2 - ox, y2 - oy);
        corner(x2 + ox, y2 + oy);
        corner(x1 + ox, y1 + oy);
        corner(x2 - ox, y2 - oy);
        forEachEndSegment(startSkew,
                          [&](float ex, float ey, float ax, float ay, float bx, float by) {
                              corner(ax, ay);
                              corner(bx, by);
                              corner(ex, ey);
                          });
    }

    static float cosDeg(float degrees) {
        return static_cast<float>(FastTrig::cos(static_cast<double>(degrees) * kRadians));
    }
    static float sinDeg(float degrees) {
        return static_cast<float>(FastTrig::sin(static_cast<double>(degrees) * kRadians));
    }

    float x1;
    float y1;
    float x2;
    float y2;
    float radius;
    // The unit normal of the strip's left side.
    float nx = 0.0F;
    float ny = 1.0F;
    // The direction from the second end to the first, degrees from +x towards +y.
    float base;

private:
    static constexpr double kRadians = std::numbers::pi / 180.0;
};

}  // namespace lumenfell::marbolix
