#pragma once

#include <string>

#include "marbolix/geom/Shape.h"

namespace lumenfell::marbolix {

class Circle;

// An axis-aligned box: walls, blocks, floors and the menus' hot rectangles.
// All four edges belong to the box; nothing checks the sizes, and a box with a
// negative size contains no point.
class AABox final : public Shape {
public:
    AABox(float x, float y, float width, float height) : Shape(ShapeKind::Box) {
        set(x, y, width, height);
    }

    void set(float x, float y, float width, float height) {
        x_ = x;
        y_ = y;
        width_ = width;
        height_ = height;
    }

    float getX() const override { return x_; }
    float getY() const override { return y_; }
    float getX2() const { return x_ + width_; }
    float getY2() const { return y_ + height_; }
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }
    void setX(float x) override { x_ = x; }
    void setY(float y) override { y_ = y; }
    void setWidth(float width) { width_ = width; }
    void setHeight(float height) { height_ = height; }

    bool inside(float px, float py) const override {
        return x_ <= px && px <= x_ + width_ && y_ <= py && py <= y_ + height_;
    }

    void collides(float vx, float vy, Shape& other, bool move, CollisionResult& result) override;
    // The box-against-circle test with this box first.
    void collides(float vx, float vy, Circle& circle, bool move, CollisionResult& result);
    // The box-against-box test with this box first.
    void collides(float vx, float vy, AABox& box, bool move, CollisionResult& result);

    AABox copy() const { return AABox(x_, y_, width_, height_); }

    // "[Box x,y width,height]".
    std::string toString() const override;

private:
    float x_ = 0.0F;
    float y_ = 0.0F;
    float width_ = 0.0F;
    float height_ = 0.0F;
};

}  // namespace lumenfell::marbolix
