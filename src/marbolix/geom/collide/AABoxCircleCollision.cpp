#include "marbolix/geom/collide/AABoxCircleCollision.h"

#include "marbolix/geom/AABox.h"
#include "marbolix/geom/Circle.h"
#include "marbolix/geom/CollisionResult.h"
#include "marbolix/geom/collide/AABoxAABoxCollision.h"
#include "marbolix/geom/collide/Util.h"

namespace lumenfell::marbolix {

namespace {

// The unit diagonal of the corner normals, as normalising (1, 1) gives it.
constexpr float kDiagonal = 0.70710677F;

// An edge or corner contact: push the circle out from the point (px, py); the
// region's normal doubles as the push direction when the centre lies on it.
void touch(Circle& circle, float px, float py, float nx, float ny, float awayX, float awayY,
           bool move, CollisionResult& result) {
    const float depth = Util::moveAway(circle, px, py, circle.getRadius(), move, awayX, awayY);
    result.hit(nx, ny, depth);
}

// The centre lies strictly inside the box. The contact stays at depth 0, but it
// takes the normal of the nearest face (ties in the order left, top, right,
// bottom), and a push moves the centre out through that face to where an edge
// contact would leave it, so the circle is not left inside a solid box.
void centreInside(Circle& circle, float x, float y, float x2, float y2, bool move,
                  CollisionResult& result) {
    const float cx = circle.getX();
    const float cy = circle.getY();
    const float target = circle.getRadius() * 1.01F;
    float nx = -1.0F;
    float ny = 0.0F;
    float nearest = cx - x;
    if (cy - y < nearest) {
        nearest = cy - y;
        nx = 0.0F;
        ny = -1.0F;
    }
    if (x2 - cx < nearest) {
        nearest = x2 - cx;
        nx = 1.0F;
        ny = 0.0F;
    }
    if (y2 - cy < nearest) {
        nx = 0.0F;
        ny = 1.0F;
    }
    if (move) {
        if (nx < 0.0F) {
            circle.setX(x - target);
        } else if (nx > 0.0F) {
            circle.setX(x2 + target);
        } else if (ny < 0.0F) {
            circle.setY(y - target);
        } else {
            circle.setY(y2 + target);
        }
    }
    result.hit(nx, ny, 0.0F);
}

}  // namespace

void AABoxCircleCollision::collides(float vx, float vy, const AABox& box, Circle& circle, bool move,
                                    CollisionResult& result) {
    AABoxAABoxCollision::collides(vx, vy, box, circle.getBoundingBox(), result);
    if (!result.collided()) {
        return;
    }
    const float cx = circle.getX();
    const float cy = circle.getY();
    const float x = box.getX();
    const float y = box.getY();
    const float x2 = box.getX2();
    const float y2 = box.getY2();

    const auto corner = [&](float px, float py, float sx, float sy) {
        if (circle.inside(px, py)) {
            touch(circle, px, py, sx, sy, sx * kDiagonal, sy * kDiagonal, move, result);
        } else {
            result.missed();
        }
    };
    if (cx <= x && cy <= y) {
        corner(x, y, -1.0F, -1.0F);
    } else if (cx <= x && cy >= y2) {
        corner(x, y2, -1.0F, 1.0F);
    } else if (cx >= x2 && cy <= y) {
        corner(x2, y, 1.0F, -1.0F);
    } else if (cx >= x2 && cy >= y2) {
        corner(x2, y2, 1.0F, 1.0F);
    } else if (cx <= x && y < cy && cy < y2) {
        touch(circle, x, cy, -1.0F, 0.0F, -1.0F, 0.0F, move, result);
    } else if (cy <= y && x < cx && cx < x2) {
        touch(circle, cx, y, 0.0F, -1.0F, 0.0F, -1.0F, move, result);
    } else if (cx >= x2 && y < cy && cy < y2) {
        touch(circle, x2, cy, 1.0F, 0.0F, 1.0F, 0.0F, move, result);
    } else if (cy >= y2 && x < cx && cx < x2) {
        touch(circle, cx, y2, 0.0F, 1.0F, 0.0F, 1.0F, move, result);
    } else {
        centreInside(circle, x, y, x2, y2, move, result);
    }
}

void AABoxCircleCollision::collides(float vx, float vy, Circle& circle, AABox& box, bool move,
                                    CollisionResult& result) {
    const float ox = circle.getX();
    const float oy = circle.getY();
    collides(vx, vy, static_cast<const AABox&>(box), circle, move, result);
    const float mx = circle.getX();
    const float my = circle.getY();
    circle.setX(ox);
    circle.setY(oy);
    if (result.collided()) {
        box.setX(box.getX() - (mx - ox));
        box.setY(box.getY() - (my - oy));
        const render::Tuple2& n = result.getNormal();
        result.hit(n.x * -1.0F, n.y * -1.0F, result.getPenDepth());
    }
}

}  // namespace lumenfell::marbolix
