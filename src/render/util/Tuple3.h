#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace lumenfell::render {

// A three-component float vector; arithmetic changes this vector in place.
class Tuple3 {
public:
    Tuple3() : x(0.0F), y(0.0F), z(0.0F) {}
    Tuple3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Takes exactly three floats; anything else is std::invalid_argument.
    explicit Tuple3(std::span<const float> values);

    // The product x*y*z truncated and clamped to the 32-bit range (0 for NaN).
    std::int32_t hashCode() const;
    bool operator==(const Tuple3& o) const { return x == o.x && y == o.y && z == o.z; }
    // "[x,y,z]".
    std::string toString() const;

    void add(const Tuple3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
    }
    Tuple3 copy() const { return *this; }
    std::array<float, 3> toFloatBuffer() const { return {x, y, z}; }
    void sub(const Tuple3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
    }
    // This x o, as a new vector.
    Tuple3 cross(const Tuple3& o) const {
        return {y * o.z - o.y * z, z * o.x - o.z * x, x * o.y - o.x * y};
    }
    float length() const;
    float lengthSquared() const { return x * x + y * y + z * z; }
    bool isNonZero() const { return x != 0.0F || y != 0.0F || z != 0.0F; }
    void set(float nx, float ny, float nz) {
        x = nx;
        y = ny;
        z = nz;
    }
    void set(const Tuple3& o) { *this = o; }
    // Scales by the reciprocal of the length; a zero vector becomes non-numbers.
    void normalise() { scale(1.0F / length()); }
    void scale(float f) {
        x *= f;
        y *= f;
        z *= f;
    }
    float dot(const Tuple3& o) const { return x * o.x + y * o.y + z * o.z; }
    float distance(const Tuple3& o) const;
    void extendUpTo(const Tuple3& o);
    void extendDownTo(const Tuple3& o);

    float x;
    float y;
    float z;
};

}  // namespace lumenfell::render
