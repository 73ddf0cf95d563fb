/*
 * Builds triangle meshes from parametric shapes and writes them as indexed text. The generators
 * compute corners with positions, texture coordinates and normals, then pass them to tri, directly
 * or by way of quad and flatTri. That entry point drops slivers and settles the winding from the
 * normals, so a generator may list a triangle's corners in either order but must supply normals
 * that point outwards. Transforming repeats the winding check, and writing merges equal values
 * into shared indices.
 */
#include "Mesh.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace lumenfell::assets {

void Mesh::tri(Corner a, Corner b, Corner c) {
    const V3 g = cross(b.p - a.p, c.p - a.p);
    // The cross product's length is twice the area. Generators rely on this test: a lathe point
    // with r = 0 makes two corners of a quad coincide, which leaves one real triangle.
    if (length(g) < 1e-9f)
        return;  // degenerate: nothing to draw
    const V3 avg = a.n + b.n + c.n;
    if (dot(g, avg) < 0)
        std::swap(b, c);
    tris_.push_back({a, b, c});
}

void Mesh::flatTri(V3 a, V3 b, V3 c, V2 ta, V2 tb, V2 tc, V3 outside) {
    // Collinear corners give a zero cross product, which normalize turns into +z; tri then drops
    // the triangle, so that normal is not stored.
    V3 n = normalize(cross(b - a, c - a));
    if (dot(n, outside) < 0)
        n = n * -1;
    tri({a, ta, n}, {b, tb, n}, {c, tc, n});
}

void Mesh::append(const Mesh& other) {
    tris_.insert(tris_.end(), other.tris_.begin(), other.tris_.end());
}

void Mesh::transform(const std::function<V3(V3)>& point, const std::function<V3(V3)>& normal) {
    for (auto& t : tris_) {
        for (auto& c : t) {
            c.p = point(c.p);
            // Normals have their own map because uneven scaling bends them differently from
            // positions. Its result need not be unit length.
            c.n = normalize(normal(c.n));
        }
        // A point map that mirrors, such as swapping y and z, reverses the winding, so it is
        // checked again. Triangles flattened by the map are kept, unlike in tri.
        const V3 g = cross(t[1].p - t[0].p, t[2].p - t[0].p);
        if (dot(g, t[0].n + t[1].n + t[2].n) < 0)
            std::swap(t[1], t[2]);
    }
}

namespace {

// Rounds to the precision written, so equal values share one index.
std::string fmt(float v) {
    char buf[32];
    // Tiny negatives would print as -0.00000 and get another key than 0.00000, so values that
    // round to zero become plain zero first.
    std::snprintf(buf, sizeof buf, "%.5f", std::abs(v) < 5e-6f ? 0.0f : v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    // Stripping stops at the point: 0.50000 becomes 0.5, while 2.00000 becomes "2." and gets one
    // zero back.
    if (!s.empty() && s.back() == '.')
        s += '0';
    return s;
}

}  // namespace

void Mesh::write(const std::string& path, const std::string& title) const {
    std::map<std::string, int> vi, ti, ni;
    std::string vs, ts, ns, fs;
    auto index = [](std::map<std::string, int>& m, std::string& out, const std::string& key,
                    const char* tag) {
        auto it = m.find(key);
        if (it != m.end())
            return it->second;
        // Numbers start at 1, as the format demands, and follow the order of first use, which is
        // also the order of lines in out. Faces would point at wrong lines if the two fell out of
        // step.
        const int id = int(m.size()) + 1;
        m.emplace(key, id);
        out += std::string(tag) + " " + key + "\r\n";
        return id;
    };
    for (const auto& t : tris_) {
        fs += "f";
        for (const auto& c : t) {
            const int a = index(vi, vs, fmt(c.p.x) + " " + fmt(c.p.y) + " " + fmt(c.p.z), "v");
            const int b = index(ti, ts, fmt(c.t.u) + " " + fmt(c.t.v), "vt");
            const int n = index(ni, ns, fmt(c.n.x) + " " + fmt(c.n.y) + " " + fmt(c.n.z), "vn");
            fs += " " + std::to_string(a) + "/" + std::to_string(b) + "/" + std::to_string(n);
        }
        fs += " \r\n";
    }
    // Binary mode keeps the CR LF as written; text mode on Windows would add a second CR.
    std::ofstream f(path, std::ios::binary);
    f << "# " << title << "\r\n# " << vi.size() << " vertices, " << tris_.size() << " triangles\r\n"
      << vs << ts << ns << fs;
    if (!f)
        throw std::runtime_error("cannot write " + path);
}

Mesh lathe(const std::vector<ProfilePoint>& prof, int segments, float u0, float u1) {
    Mesh m;
    const float pi = 3.14159265358979f;
    // Normal of each profile segment, in (radial, z).
    auto segNormal = [&](std::size_t i) {
        const float dr = prof[i + 1].r - prof[i].r, dz = prof[i + 1].z - prof[i].z;
        const float l = std::hypot(dr, dz);
        // A wall going straight down has dr = 0 and dz < 0, which gives (1, 0), away from the
        // axis; a flat top running outwards gives (0, 1).
        return V2{-dz / l, dr / l};  // outward for a profile running top to bottom
    };
    for (std::size_t i = 0; i + 1 < prof.size(); ++i) {
        if (std::hypot(prof[i + 1].r - prof[i].r, prof[i + 1].z - prof[i].z) < 1e-7f)
            continue;
        const V2 sn = segNormal(i);
        auto pointNormal = [&](std::size_t k, bool upper) {
            // Smooth across a point unless it is a crease or an end.
            V2 n = sn;
            // For the first point k - 1 wraps to the largest size_t, so the range test below
            // rejects it and the end keeps its own segment's normal.
            const std::size_t other = upper ? k - 1 : k + 1;
            if (!prof[k].crease && other < prof.size() && (upper ? k >= 1 : k + 1 < prof.size())) {
                // j is the segment on the other side of the point. Adding two unit normals weighs
                // both alike, however long the segments are.
                const std::size_t j = upper ? k - 1 : k;
                if (j + 1 < prof.size() &&
                    std::hypot(prof[j + 1].r - prof[j].r, prof[j + 1].z - prof[j].z) > 1e-7f) {
                    const V2 o = segNormal(j);
                    n = {sn.u + o.u, sn.v + o.v};
                }
            }
            const float l = std::hypot(n.u, n.v);
            return V2{n.u / l, n.v / l};
        };
        const V2 nTop = pointNormal(i, true), nBot = pointNormal(i + 1, false);
        for (int s = 0; s < segments; ++s) {
            // The last step ends at 2 pi with u1, not back at 0 with u0, so the texture does not
            // run backwards across the seam.
            const float a0 = 2 * pi * s / segments, a1 = 2 * pi * (s + 1) / segments;
            const float ua = u0 + (u1 - u0) * s / segments,
                        ub = u0 + (u1 - u0) * (s + 1) / segments;
            auto corner = [&](const ProfilePoint& p, V2 n, float a, float u) {
                const float c = std::cos(a), sn2 = std::sin(a);
                return Corner{{p.r * c, p.r * sn2, p.z}, {u, p.v}, {n.u * c, n.u * sn2, n.v}};
            };
            const Corner A = corner(prof[i], nTop, a0, ua), B = corner(prof[i], nTop, a1, ub);
            const Corner C = corner(prof[i + 1], nBot, a1, ub),
                         D = corner(prof[i + 1], nBot, a0, ua);
            m.tri(A, D, C);
            m.tri(A, C, B);
        }
    }
    return m;
}

Mesh sphere(float r, int rings, int segments, V3 axis, V3 ref,
            const std::function<V2(float, float)>& uv) {
    const float pi = 3.14159265358979f;
    axis = normalize(axis);
    // Removes the part of ref along the axis, leaving the direction of phi = 0. ref must not be
    // parallel to the axis, or nothing is left.
    const V3 e1 = normalize(ref - axis * dot(ref, axis));
    const V3 e2 = cross(axis, e1);
    auto dir = [&](float th, float ph) {
        return axis * std::cos(th) + e1 * (std::sin(th) * std::cos(ph)) +
               e2 * (std::sin(th) * std::sin(ph));
    };
    Mesh m;
    for (int j = 0; j < rings; ++j) {
        const float t0 = pi * j / rings, t1 = pi * (j + 1) / rings;
        for (int i = 0; i < segments; ++i) {
            const float p0 = 2 * pi * i / segments, p1 = 2 * pi * (i + 1) / segments;
            const float pm = (p0 + p1) / 2;
            auto corner = [&](float th, float ph) {
                const V3 d = dir(th, ph);
                return Corner{d * r, uv(th, ph), d};
            };
            // At a pole the ring's edge shrinks to a point, so one triangle replaces the quad. The
            // pole corner takes the middle angle pm, which centres its texture coordinate over the
            // triangle.
            if (j == 0) {
                m.tri(corner(0, pm), corner(t1, p0), corner(t1, p1));
            } else if (j == rings - 1) {
                m.tri(corner(t0, p0), corner(pi, pm), corner(t0, p1));
            } else {
                m.quad(corner(t0, p0), corner(t1, p0), corner(t1, p1), corner(t0, p1));
            }
        }
    }
    return m;
}

Mesh box(V3 lo, V3 hi, std::array<float, 4> uv, float texelsPerUnit) {
    Mesh m;
    const V3 c = (lo + hi) * 0.5f;
    auto face = [&](V3 o, V3 du, V3 dv, V3 n) {
        // o is the face's top-left corner; du runs right, dv down.
        float su = 1, sv = 1;
        // With a rate given, the texture span grows with the face: an edge of length 3 at a rate
        // of 2 multiplies it by 6.
        if (texelsPerUnit > 0)
            su = length(du) * texelsPerUnit, sv = length(dv) * texelsPerUnit;
        auto t = [&](float a, float b) {
            return V2{uv[0] + (uv[2] - uv[0]) * a * su, uv[1] + (uv[3] - uv[1]) * b * sv};
        };
        m.quad({o, t(0, 0), n}, {o + dv, t(0, 1), n}, {o + du + dv, t(1, 1), n},
               {o + du, t(1, 0), n});
    };
    const float dx = hi.x - lo.x, dy = hi.y - lo.y, dz = hi.z - lo.z;
    (void)c;
    face({lo.x, lo.y, hi.z}, {dx, 0, 0}, {0, dy, 0}, {0, 0, 1});     // top
    face({lo.x, hi.y, lo.z}, {dx, 0, 0}, {0, -dy, 0}, {0, 0, -1});   // bottom
    face({lo.x, lo.y, hi.z}, {dx, 0, 0}, {0, 0, -dz}, {0, -1, 0});   // -y
    face({hi.x, hi.y, hi.z}, {-dx, 0, 0}, {0, 0, -dz}, {0, 1, 0});   // +y
    face({lo.x, hi.y, hi.z}, {0, -dy, 0}, {0, 0, -dz}, {-1, 0, 0});  // -x
    face({hi.x, lo.y, hi.z}, {0, dy, 0}, {0, 0, -dz}, {1, 0, 0});    // +x
    return m;
}

Mesh extrudeXZ(const std::vector<V2>& poly, float y0, float y1, float ox, float oz, float s) {
    Mesh m;
    const std::size_t n = poly.size();
    auto t = [&](V2 p) { return V2{(p.u - ox) * s, (oz - p.v) * s}; };
    // Caps: ear clipping of the (simple) polygon.
    std::vector<std::size_t> idx(n);
    for (std::size_t i = 0; i < n; ++i)
        idx[i] = i;
    std::vector<std::array<std::size_t, 3>> caps;
    auto area2 = [&](V2 a, V2 b, V2 c) {
        return (b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v);
    };
    // Each pass cuts one corner off the ring, so n points (at least three) end as n - 2 triangles.
    while (idx.size() > 3) {
        bool cut = false;
        for (std::size_t k = 0; k < idx.size() && !cut; ++k) {
            const std::size_t a = idx[(k + idx.size() - 1) % idx.size()], b = idx[k],
                              c = idx[(k + 1) % idx.size()];
            // In a counter-clockwise ring a positive area marks a convex corner; reflex and
            // straight ones cannot be ears.
            if (area2(poly[a], poly[b], poly[c]) <= 0)
                continue;
            bool inside = false;
            for (std::size_t q : idx) {
                if (q == a || q == b || q == c)
                    continue;
                if (area2(poly[a], poly[b], poly[q]) > 0 && area2(poly[b], poly[c], poly[q]) > 0 &&
                    area2(poly[c], poly[a], poly[q]) > 0) {
                    inside = true;
                }
            }
            if (inside)
                continue;
            caps.push_back({a, b, c});
            idx.erase(idx.begin() + std::ptrdiff_t(k));
            cut = true;
        }
        // A round without an ear would otherwise repeat for ever. A square listed clockwise ends
        // here, as its corners all have negative area.
        if (!cut)
            throw std::runtime_error("polygon could not be triangulated");
    }
    caps.push_back({idx[0], idx[1], idx[2]});
    for (const auto& c : caps) {
        for (float y : {y0, y1}) {
            const V3 out{0, y == y0 ? -1.0f : 1.0f, 0};
            const V3 a{poly[c[0]].u, y, poly[c[0]].v}, b{poly[c[1]].u, y, poly[c[1]].v},
                cc{poly[c[2]].u, y, poly[c[2]].v};
            m.flatTri(a, b, cc, t(poly[c[0]]), t(poly[c[1]]), t(poly[c[2]]), out);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const V2 p = poly[i], q = poly[(i + 1) % n];
        const V3 out = normalize({q.v - p.v, 0, -(q.u - p.u)});  // right of the edge (ccw polygon)
        const V3 a{p.u, y0, p.v}, b{q.u, y0, q.v}, c{q.u, y1, q.v}, d{p.u, y1, p.v};
        // The corners at y0 and y1 share the texture coordinates of their outline point, so a wall
        // stretches one line of the texture along y.
        m.flatTri(a, b, c, t(p), t(q), t(q), out);
        m.flatTri(a, c, d, t(p), t(q), t(p), out);
    }
    return m;
}

}  // namespace lumenfell::assets
