#pragma once

#include <string>

#include "marbolix/geom/AABox.h"
#include "marbolix/geom/Shape.h"

namespace lumenfell::marbolix {

class Capsule;

// A circle: the ball, the creature, posts and round items. Its edge is outside
// it. It keeps its bounding box up to date so the box tests can use it as is.
class Circle final : public Shape {
public:
    Circle(float x, float y, float rad)
        : Shape(ShapeKind::Circle), x_(x), y_(y), rad_(rad), box_(0.0F, 0.0F, 0.0F, 0.0F) {
        updateBox();
    }

    float getX() const override { return x_; }
    float getY() const override { return y_; }
    float getRadius() const { return rad_; }
    void setX(float x) override {
        x_ = x;
        updateBox();
    }
    void setY(float y) override {
        y_ = y;
        updateBox();
    }
    // An unchanged radius leaves the box alone.
    void setRadius(float r) {
        if (r != rad_) {
            rad_ = r;
            updateBox();
        }
    }

    // The held box itself; it follows the circle.
    const AABox& getBoundingBox() const { return box_; }

    bool inside(float px, float py) const override {
        const float dx = px - x_;
        const float dy = py - y_;
        return dx * dx + dy * dy < rad_ * rad_;
    }

    void collides(float vx, float vy, Shape& other, bool move, CollisionResult& result) override;
    // The circle-against-circle test with this circle first.
    void collides(float vx, float vy, Circle& circle, bool move, CollisionResult& result);
    // The box-against-circle test in its circle-first form.
    void collides(float vx, float vy, AABox& box, bool move, CollisionResult& result);
    // The circle-against-capsule test with this circle first.
    void collides(float vx, float vy, Capsule& capsule, bool move, CollisionResult& result);

    Circle copy() const { return Circle(x_, y_, rad_); }

    // "[Circle x,y  rad]", two blanks before the radius.
    std::string toString() const override;

private:
    void updateBox() { box_.set(x_ - rad_, y_ - rad_, rad_ * 2.0F, rad_ * 2.0F); }

    float x_;
    float y_;
    float rad_;
    AABox box_;
};

}  // namespace lumenfell::marbolix
