#pragma once

#include <string>

namespace lumenfell::marbolix {

class CollisionResult;

// The three kinds of shape; the collision dispatch switches on it instead of
// asking the type system, since it runs hundreds of times a play step.
enum class ShapeKind { Box, Circle, Capsule };

// A shape in the board's plane, in level units. Every shape has a reference
// point (a box's smallest corner, a circle's centre, a capsule's first end) that
// getX/getY read and setX/setY move.
class Shape {
public:
    virtual ~Shape() = default;

    // Tests the moving shape `other` (velocity vx, vy) against this one and fills
    // `result`; with `move` the other shape is pushed out of this one.
    virtual void collides(float vx, float vy, Shape& other, bool move, CollisionResult& result) = 0;
    virtual void setX(float x) = 0;
    virtual void setY(float y) = 0;
    virtual bool inside(float x, float y) const = 0;
    virtual float getX() const = 0;
    virtual float getY() const = 0;
    virtual std::string toString() const = 0;

    ShapeKind kind() const { return kind_; }

protected:
    explicit Shape(ShapeKind kind) : kind_(kind) {}
    Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = default;

private:
    ShapeKind kind_;
};

}  // namespace lumenfell::marbolix
