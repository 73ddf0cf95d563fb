#pragma once

#include <array>
#include <string>

namespace lumenfell::render {

// A two-component float vector; arithmetic changes this vector in place.
class Tuple2 {
public:
    Tuple2() : x(0.0F), y(0.0F) {}
    Tuple2(float x, float y) : x(x), y(y) {}

    // "[Tuple2 x,y]".
    std::string toString() const;

    void scale(float f) {
        x *= f;
        y *= f;
    }
    void add(const Tuple2& o) {
        x += o.x;
        y += o.y;
    }
    void sub(const Tuple2& o) {
        x -= o.x;
        y -= o.y;
    }
    Tuple2 copy() const { return *this; }
    std::array<float, 2> toFloatBuffer() const { return {x, y}; }
    float length() const;
    float lengthSquared() const { return x * x + y * y; }
    // Divides by the length; a zero vector becomes non-numbers.
    void normalise() {
        const float l = length();
        x /= l;
        y /= l;
    }
    float dot(const Tuple2& o) const { return x * o.x + y * o.y; }
    void set(float nx, float ny) {
        x = nx;
        y = ny;
    }
    void set(const Tuple2& o) { *this = o; }
    // Writes the projection of this onto the unit vector `unit` into `out`.
    void projectOntoUnit(const Tuple2& unit, Tuple2& out) const {
        const float d = unit.dot(*this);
        out.x = unit.x * d;
        out.y = unit.y * d;
    }

    float x;
    float y;
};

}  // namespace lumenfell::render
