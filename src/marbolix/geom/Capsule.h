#pragma once

#include <string>

#include "marbolix/geom/Line.h"
#include "marbolix/geom/Shape.h"
#include "render/util/Tuple2.h"

namespace lumenfell::marbolix {

// Every point within `radius` of a segment: rails and capsule floors. Its edge
// belongs to it. The capsule owns its two end points; getP1/getP2 show them
// where the capsule has been moved to.
class Capsule final : public Shape {
public:
    Capsule(const render::Tuple2& p1, const render::Tuple2& p2, float radius)
        : Shape(ShapeKind::Capsule), radius_(radius), line_(p1, p2) {}

    float getX() const override { return line_.p1_.x; }
    float getY() const override { return line_.p1_.y; }
    // Moves both ends so that the first one comes to x.
    void setX(float x) override {
        const float d = x - line_.p1_.x;
        line_.p1_.x += d;
        line_.p2_.x += d;
        line_.updateBounds();
    }
    void setY(float y) override {
        const float d = y - line_.p1_.y;
        line_.p1_.y += d;
        line_.p2_.y += d;
        line_.updateBounds();
    }

    const Line& getLine() const { return line_; }
    float getRadius() const { return radius_; }
    const render::Tuple2& getP1() const { return line_.p1_; }
    const render::Tuple2& getP2() const { return line_.p2_; }

    bool inside(float px, float py) const override;
    // Meets circles only; against a box or a capsule the result is missed.
    void collides(float vx, float vy, Shape& other, bool move, CollisionResult& result) override;

    // "[Capsule x1,y1 x2,y2  radius]".
    std::string toString() const override;

private:
    float radius_;
    Line line_;
};

}  // namespace lumenfell::marbolix
