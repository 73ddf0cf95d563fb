#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace lumenfell::assets {

struct V3 {
    float x = 0, y = 0, z = 0;
};
struct V2 {
    float u = 0, v = 0;
};
inline V3 operator+(V3 a, V3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline V3 operator-(V3 a, V3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline V3 operator*(V3 a, float k) {
    return {a.x * k, a.y * k, a.z * k};
}
inline float dot(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline V3 cross(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(V3 a) {
    return std::sqrt(dot(a, a));
}
inline V3 normalize(V3 a) {
    const float l = length(a);
    return l > 0 ? a * (1 / l) : V3{0, 0, 1};
}

// One corner of a triangle: position, texture coordinate, normal.
struct Corner {
    V3 p;
    V2 t;
    V3 n;
};

// A triangle mesh in the model format the game reads: every corner carries an
// index of a vertex, a texture coordinate and a normal. Triangles are stored
// counter-clockwise as seen from the side their normals point to, so back-face
// culling keeps the outside.
class Mesh {
public:
    // Adds a triangle; its winding is turned to agree with the corners' normals.
    void tri(Corner a, Corner b, Corner c);
    void quad(Corner a, Corner b, Corner c, Corner d) {
        tri(a, b, c);
        tri(a, c, d);
    }
    // A flat triangle or quad with the geometric normal facing `outside`.
    void flatTri(V3 a, V3 b, V3 c, V2 ta, V2 tb, V2 tc, V3 outside);
    void append(const Mesh& other);
    void transform(const std::function<V3(V3)>& point, const std::function<V3(V3)>& normal);
    // Rotation (a proper one: no mirroring) followed by a shift.
    void rotate(const std::function<V3(V3)>& r, V3 shift = {}) {
        transform([&](V3 p) { return r(p) + shift; }, r);
    }
    void mapUV(const std::function<V2(V3 p, V2 t)>& f) {
        for (auto& t : tris_)
            for (auto& c : t)
                c.t = f(c.p, c.t);
    }

    std::size_t triangleCount() const { return tris_.size(); }
    const std::vector<std::array<Corner, 3>>& triangles() const { return tris_; }
    // Writes the file: "v", "vt", "vn" lines then "f" lines with v/vt/vn corners,
    // CR LF line ends and a blank after the last corner.
    void write(const std::string& path, const std::string& title) const;

private:
    std::vector<std::array<Corner, 3>> tris_;
};

// Surface of revolution about the z axis: profile points (radius, z, v), from the
// top down, turned through `segments` steps; u runs once around.
struct ProfilePoint {
    float r, z, v;
    bool crease = false;  // sharp edge: the faces on either side get their own normals
};
Mesh lathe(const std::vector<ProfilePoint>& profile, int segments, float u0 = 0, float u1 = 1);

// Sphere of radius r whose texture coordinates come from uv(theta, phi), theta
// from the pole `axis` (0 to pi), phi around it.
Mesh sphere(float r, int rings, int segments, V3 axis, V3 ref,
            const std::function<V2(float theta, float phi)>& uv);

// Box with per-face planar texture coordinates, each face mapped to `uv` (u0, v0, u1, v1).
Mesh box(V3 min, V3 max, std::array<float, 4> uv = {0, 0, 1, 1}, float texelsPerUnit = 0);

// Prism: a polygon (counter-clockwise in x, z) extruded along y from y0 to y1,
// texture coordinates projected from x, z (u = (x - ox) * s, v = (oz - z) * s).
Mesh extrudeXZ(const std::vector<V2>& poly, float y0, float y1, float ox, float oz, float s);

}  // namespace lumenfell::assets
