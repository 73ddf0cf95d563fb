#pragma once

#include "marbolix/geom/AABox.h"
#include "marbolix/geom/Capsule.h"
#include "marbolix/geom/Circle.h"
#include "marbolix/geom/Shape.h"
#include "render/util/Tuple2.h"

namespace lumenfell::marbolix {

// A cheap first look at a pair of shapes, for searches that test one shape
// against hundreds: false only where `first.collides(..., second, ...)` is
// certain to report no contact, with the very arithmetic of the routine where
// it decides on bounds alone. Skipping such pairs changes no result.
class BoundsCheck {
public:
    BoundsCheck() = delete;

    static bool mayTouch(const Shape& first, const Shape& second) {
        switch (first.kind()) {
            case ShapeKind::Box: {
                const auto& box = static_cast<const AABox&>(first);
                if (second.kind() == ShapeKind::Box) {
                    return overlap(box, static_cast<const AABox&>(second));
                }
                if (second.kind() == ShapeKind::Circle) {
                    return overlap(box, static_cast<const Circle&>(second).getBoundingBox());
                }
                return false;
            }
            case ShapeKind::Circle: {
                const auto& circle = static_cast<const Circle&>(first);
                switch (second.kind()) {
                    case ShapeKind::Box:
                        return overlap(static_cast<const AABox&>(second), circle.getBoundingBox());
                    case ShapeKind::Circle:
                        return circlesMeet(circle, static_cast<const Circle&>(second));
                    case ShapeKind::Capsule:
                        return reaches(static_cast<const Capsule&>(second), circle);
                }
                return true;
            }
            case ShapeKind::Capsule:
                return second.kind() == ShapeKind::Circle &&
                       reaches(static_cast<const Capsule&>(first),
                               static_cast<const Circle&>(second));
        }
        return true;
    }

private:
    // The box-against-box overlap test on half-open intervals.
    static bool overlap(const AABox& a, const AABox& b) {
        const float ax = a.getX();
        const float ay = a.getY();
        const float ax2 = a.getX2();
        const float ay2 = a.getY2();
        const float bx = b.getX();
        const float by = b.getY();
        const float bx2 = b.getX2();
        const float by2 = b.getY2();
        return ((bx >= ax && bx < ax2) || (ax >= bx && ax < bx2)) &&
               ((by >= ay && by < ay2) || (ay >= by && ay < by2));
    }

    static bool circlesMeet(const Circle& a, const Circle& b) {
        const float s = b.getRadius() + a.getRadius();
        const float dy = b.getY() - a.getY();
        const float dx = b.getX() - a.getX();
        return !(dy * dy + dx * dx > s * s);
    }

    static bool reaches(const Capsule& capsule, const Circle& circle) {
        return capsule.getLine().mayReach(render::Tuple2(circle.getX(), circle.getY()),
                                          circle.getRadius() + capsule.getRadius());
    }
};

}  // namespace lumenfell::marbolix
