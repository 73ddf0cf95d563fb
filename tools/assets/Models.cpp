// The models of the balls and the board's items, in level units. Board items
// stand on z = 0 with z up; balls are centred on the origin. Also the ball icons,
// rendered from the models with their textures.
#include <cmath>

#include "Assets.h"
#include "Raster.h"

namespace lumenfell::assets {

namespace {

constexpr float kPi = 3.14159265358979f;

// Turns the z axis onto `d` (a rotation, so windings stay as they are).
std::function<V3(V3)> aim(V3 d) {
    d = normalize(d);
    // The helper only has to differ in direction from d, or the cross product would vanish, so
    // near the z axis x takes over. a, b and d form a right-handed frame. The roll about d is left
    // to the helper, which suits shapes that are round about z.
    const V3 helper = std::abs(d.z) < 0.9f ? V3{0, 0, 1} : V3{1, 0, 0};
    const V3 a = normalize(cross(helper, d)), b = cross(d, a);
    return [=](V3 p) { return a * p.x + b * p.y + d * p.z; };
}
std::function<V3(V3)> spinZ(float ang) {
    // Sine and cosine are worked out once and copied into the returned function, so it can outlive
    // this call. Positive angles turn x towards y.
    const float c = std::cos(ang), s = std::sin(ang);
    return [=](V3 p) { return V3{c * p.x - s * p.y, s * p.x + c * p.y, p.z}; };
}

V2 equirect(float th, float ph) {
    return {1 - ph / (2 * kPi), th / kPi};
}
// Equal-area map centred on the face: the textures draw the face at the centre.
V2 faceMap(float th, float ph) {
    // A cap out to angle th covers sin^2(th / 2) of the sphere, the same share that radius rho
    // covers of the full disc. At th = pi / 2 rho is about 0.354, which encloses half the disc; at
    // pi it reaches 0.5, the texture's edge.
    const float rho = 0.5f * std::sin(th / 2);
    return {0.5f + rho * std::cos(ph), 0.5f + rho * std::sin(ph)};
}

Mesh ball() {
    return sphere(0.4f, 16, 24, {0, 1, 0}, {1, 0, 0}, equirect);
}
Mesh faceBall() {
    return sphere(0.4f, 24, 32, {0, 0, 1}, {1, 0, 0}, faceMap);
}

// Builds a truncated icosahedron and blows it up to a sphere. Cutting each of the 12 corners a
// third of the way along its edges leaves a pentagon there and a hexagon on each of the 20 faces.
// Each panel is a fan round its centre with every wedge split into nine: 60 pentagon and 120
// hexagon wedges make 1620 triangles.
Mesh football() {
    const float phi = (1 + std::sqrt(5.0f)) / 2;
    std::vector<V3> ico;
    for (float a : {-1.0f, 1.0f}) {
        for (float b : {-phi, phi}) {
            ico.push_back({0, a, b});
            ico.push_back({a, b, 0});
            ico.push_back({b, 0, a});
        }
    }
    // The corners built above belong to an icosahedron with edges of length 2, so that distance
    // identifies neighbours.
    auto adjacent = [&](int i, int j) { return std::abs(length(ico[i] - ico[j]) - 2) < 1e-3f; };
    struct Panel {
        std::vector<V3> corners;
        bool pentagon;
    };
    std::vector<Panel> panels;
    auto sorted = [](std::vector<V3> pts) {
        V3 c{};
        for (V3 p : pts)
            c = c + p;
        // Orders the points by angle about the panel's outward direction. The axes are fixed
        // first, because the sort moves pts[0]. A hexagon's point opposite pts[0] may come out at
        // pi or -pi, but that only shifts where the ring starts.
        const V3 n = normalize(c), e1 = normalize(pts[0] - n * dot(pts[0], n)), e2 = cross(n, e1);
        std::sort(pts.begin(), pts.end(), [&](V3 a, V3 b) {
            return std::atan2(dot(a, e2), dot(a, e1)) < std::atan2(dot(b, e2), dot(b, e1));
        });
        return pts;
    };
    for (int i = 0; i < 12; ++i) {
        std::vector<V3> pts;
        for (int j = 0; j < 12; ++j)
            if (j != i && adjacent(i, j))
                pts.push_back(ico[i] + (ico[j] - ico[i]) * (1.0f / 3));
        panels.push_back({sorted(pts), true});
    }
    // With i < j < k each face is found once. The ordered pairs a != b then give its six points,
    // two on each edge, a third of the way in from either end.
    for (int i = 0; i < 12; ++i)
        for (int j = i + 1; j < 12; ++j)
            for (int k = j + 1; k < 12; ++k) {
                if (!adjacent(i, j) || !adjacent(j, k) || !adjacent(i, k))
                    continue;
                const int f[3] = {i, j, k};
                std::vector<V3> pts;
                for (int a = 0; a < 3; ++a)
                    for (int b = 0; b < 3; ++b)
                        if (a != b)
                            pts.push_back(ico[f[a]] + (ico[f[b]] - ico[f[a]]) * (1.0f / 3));
                panels.push_back({sorted(pts), false});
            }
    Mesh m;
    const int N = 3;
    for (const Panel& p : panels) {
        const int n = int(p.corners.size());
        V3 c{};
        for (V3 q : p.corners)
            c = c + q;
        c = c * (1.0f / n);
        // Pentagons use the left half of the texture and hexagons the right. The half step in
        // cornerUV puts an edge, not a corner, on the low-v side: for n = 5, corners 4 and 0 lie
        // at -126 and -54 degrees.
        const V2 uc{p.pentagon ? 0.25f : 0.75f, 0.5f};
        auto cornerUV = [&](int i) {
            const float b = -kPi / 2 + (i + 0.5f) * 2 * kPi / n;
            return V2{uc.u + 0.22f * std::cos(b), uc.v + 0.22f * std::sin(b)};
        };
        for (int i = 0; i < n; ++i) {
            const V3 A = c, B = p.corners[i], C = p.corners[(i + 1) % n];
            const V2 ta = uc, tb = cornerUV(i), tc = cornerUV((i + 1) % n);
            auto at = [&](int a, int b) {  // barycentric grid point (a + b <= N)
                const float wb = float(a) / N, wc = float(b) / N, wa = 1 - wb - wc;
                // Interpolates on the flat wedge, then pushes the point out to the sphere, where
                // its direction is also the normal.
                const V3 q = normalize(A * wa + B * wb + C * wc);
                return Corner{
                    q * 0.4f,
                    {ta.u * wa + tb.u * wb + tc.u * wc, ta.v * wa + tb.v * wb + tc.v * wc},
                    q};
            };
            for (int a = 0; a < N; ++a)
                for (int b = 0; a + b < N; ++b) {
                    m.tri(at(a, b), at(a + 1, b), at(a, b + 1));
                    // The inverted triangle between upright ones. The test leaves out those that
                    // would cross the wedge's far edge, so a wedge gets 6 upright and 3 inverted.
                    if (a + b + 2 <= N)
                        m.tri(at(a + 1, b), at(a + 1, b + 1), at(a, b + 1));
                }
        }
    }
    return m;
}

Mesh pudding() {
    // The sphere takes the texture down to v = 0.75, the leaves a strip around 0.8125 and the
    // berries the part from 0.875 on.
    Mesh m = sphere(0.4f, 16, 24, {0, 1, 0}, {1, 0, 0}, [](float th, float ph) {
        return V2{1 - ph / (2 * kPi), th / kPi * 0.75f};
    });
    // A sprig of holly on top: two leaves and three berries.
    const std::vector<V2> leaf{{0, 0},     {0.05f, -0.04f}, {0.12f, -0.045f}, {0.19f, -0.025f},
                               {0.22f, 0}, {0.19f, 0.025f}, {0.12f, 0.045f},  {0.05f, 0.04f}};
    for (int k = 0; k < 2; ++k) {
        Mesh l = extrudeXZ(leaf, -0.008f, 0.008f, 0, 0, 1);
        // Must come before the turn below, as it reads the leaf's own x and z; x from 0 to 0.22
        // spans the texture's width.
        l.mapUV([](V3 p, V2) { return V2{p.x / 0.22f, 0.8125f + p.z * 0.6f}; });
        const float a = k ? 2.4f : -0.5f;
        const float c = std::cos(a), s = std::sin(a), tilt = 0.25f;
        // The tilt raises points in step with x, so the tip at 0.22 ends about 0.054 above the
        // stem. The stem sits at y = 0.385, just inside the sphere's top at 0.4, so it does not
        // float.
        l.rotate(
            [&](V3 p) {
                const V3 q{p.x, p.y * std::cos(tilt) + p.x * std::sin(tilt), p.z};
                return V3{c * q.x - s * q.z, q.y, s * q.x + c * q.z};
            },
            {0, 0.385f, 0});
        m.append(l);
    }
    for (int k = 0; k < 3; ++k) {
        const float a = 0.7f + k * 2.1f;
        Mesh b = sphere(0.045f, 6, 8, {0, 1, 0}, {1, 0, 0}, [](float th, float ph) {
            return V2{ph / (2 * kPi), 0.875f + th / kPi * 0.125f};
        });
        // The identity turn is there only to get the shift. Steps of 2.1 radians are close to a
        // third of a circle, which spreads the berries evenly.
        b.rotate([](V3 p) { return p; }, {0.04f * std::cos(a), 0.43f, 0.04f * std::sin(a)});
        m.append(b);
    }
    return m;
}

Mesh mace() {
    Mesh m = sphere(0.31f, 12, 18, {0, 1, 0}, {1, 0, 0}, [](float th, float ph) {
        // The factor 2 sends u from 2 down to 0, so the texture has to repeat to go twice round.
        return V2{2 * (1 - ph / (2 * kPi)), th / kPi};
    });
    std::vector<V3> dirs{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f})
                dirs.push_back({x, y, z});
    for (V3 d : dirs) {
        // The horn stands on z with its tip at 0.43. Its lower rim at 0.27 is sunk below the
        // body's radius of 0.31, which hides the open end.
        Mesh horn = lathe({{0, 0.43f, 0},
                           {0.02f, 0.41f, 0.2f},
                           {0.05f, 0.33f, 0.6f, true},
                           {0.07f, 0.31f, 0.8f},
                           {0.07f, 0.27f, 1}},
                          8);
        horn.rotate(aim(d));
        m.append(horn);
    }
    return m;
}

// A cube whose faces rise to a low point, so its facets catch the light, stood
// on a corner: its long diagonal becomes the vertical axis.
Mesh cubit() {
    Mesh m;
    const float h = 0.19f, rise = 0.05f;
    const V3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        for (float sgn : {-1.0f, 1.0f}) {
            const V3 n = axes[a] * sgn, u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
            const V3 c = n * (h + rise);
            // Listed in order round the face, so that corners k and k + 1 share an edge; swapping
            // neighbours would make triangles cross.
            const V3 corners[4] = {n * h + (u + v) * h, n * h + (u - v) * h,
                                   n * h + (u * -1 - v) * h, n * h + (v - u) * h};
            for (int k = 0; k < 4; ++k) {
                const V3 p = corners[k], q = corners[(k + 1) % 4];
                m.flatTri(c, p, q, {0.5f, 0.5f}, {0, 0}, {1, 0}, n);
            }
        }
    }
    const V3 d = normalize({1, 1, 1});
    const V3 a = normalize(cross({0, 0, 1}, d)), b = cross(d, a);
    // The dot products read off coordinates in the frame a, b, d, the reverse of what aim does.
    // The corner (h, h, h) lands on the z axis at 0.19 * sqrt(3), about 0.329.
    m.rotate([=](V3 p) { return V3{dot(p, a), dot(p, b), dot(p, d)}; });
    return m;
}

// 14 vertices, 24 triangles: a seven-sided arrow, pointing down, extruded.
Mesh arrow() {
    // Listed counter-clockwise in x and z, as the ear clipping needs. The offsets below give u = x
    // + 0.5 and v = 0.5 - z, so the tip (0, -0.5) takes (0.5, 1).
    const std::vector<V2> outline{{-0.17f, 0.5f}, {-0.17f, -0.05f}, {-0.4f, -0.05f}, {0, -0.5f},
                                  {0.4f, -0.05f}, {0.17f, -0.05f},  {0.17f, 0.5f}};
    return extrudeXZ(outline, -0.08f, 0.08f, -0.5f, 0.5f, 1);
}

// Planar map seen from above: radius `r` reaches the texture's edge.
void topDown(Mesh& m, float r) {
    // Height is ignored, so a vertical wall takes the texture along its rim line. x = -r gives u =
    // 0 and x = r gives u = 1.
    m.mapUV([r](V3 p, V2) { return V2{0.5f + p.x / (2 * r), 0.5f + p.y / (2 * r)}; });
}

Mesh switchButton() {
    // v is 0 throughout because topDown replaces the coordinates that the lathe gives.
    Mesh m = lathe({{0, 0.6f, 0},
                    {0.15f, 0.59f, 0},
                    {0.28f, 0.55f, 0},
                    {0.34f, 0.5f, 0},
                    {0.36f, 0.44f, 0, true},
                    {0.36f, 0.22f, 0, true},
                    {0.41f, 0.2f, 0},
                    {0.47f, 0.18f, 0},
                    {0.5f, 0.13f, 0, true},
                    {0.5f, 0, 0}},
                   32);
    topDown(m, 0.5f);
    return m;
}

Mesh bouncer() {
    return lathe({{0, 0.6f, 0},
                  {0.2f, 0.59f, 0.1f},
                  {0.32f, 0.55f, 0.2f},
                  {0.36f, 0.52f, 0.36f, true},
                  {0.45f, 0.5f, 0.42f},
                  {0.5f, 0.42f, 0.5f},
                  {0.45f, 0.34f, 0.58f},
                  {0.4f, 0.32f, 0.62f, true},
                  {0.4f, 0.1f, 0.88f, true},
                  {0.48f, 0.08f, 0.92f},
                  {0.5f, 0, 1}},
                 32);
}

Mesh bumper() {
    return box({-0.4f, -0.1f, 0}, {0.4f, 0.1f, 0.8f});
}

Mesh fanBase() {
    Mesh m;
    const float R = 0.42f, back = -0.2f;
    // A multiple of 8, so that steps fall on 45 degrees and the square's corners become vertices;
    // another count would cut them off.
    const int N = 32;
    const V3 front{0, -1, 0};
    for (int k = 0; k < N; ++k) {
        const float a0 = 2 * kPi * k / N, a1 = 2 * kPi * (k + 1) / N;
        // Pushes the direction out to the square's border by making its larger component 0.5:
        // angle 0 gives (0.5, 0) and 45 degrees gives (0.5, 0.5).
        auto sq = [](float a) {
            const float c = std::cos(a), s = std::sin(a),
                        k2 = 0.5f / std::max(std::abs(c), std::abs(s));
            return V2{c * k2, s * k2};
        };
        auto fuv = [](V2 q) { return V2{(q.u + 0.5f) * 0.5f, (0.5f - q.v) * 0.5f}; };
        const V2 s0 = sq(a0), s1 = sq(a1), c0{R * std::cos(a0), R * std::sin(a0)},
                 c1{R * std::cos(a1), R * std::sin(a1)};
        // Front plate around the opening.
        m.quad({{s0.u, -0.5f, s0.v}, fuv(s0), front}, {{s1.u, -0.5f, s1.v}, fuv(s1), front},
               {{c1.u, -0.5f, c1.v}, fuv(c1), front}, {{c0.u, -0.5f, c0.v}, fuv(c0), front});
        // The duct, seen from inside.
        const V3 n0{-std::cos(a0), 0, -std::sin(a0)}, n1{-std::cos(a1), 0, -std::sin(a1)};
        const float u0 = float(k) / N * 0.5f, u1 = float(k + 1) / N * 0.5f;
        m.quad({{c0.u, -0.5f, c0.v}, {u0, 0.5f}, n0}, {{c1.u, -0.5f, c1.v}, {u1, 0.5f}, n1},
               {{c1.u, back, c1.v}, {u1, 0.98f}, n1}, {{c0.u, back, c0.v}, {u0, 0.98f}, n0});
        // Back wall of the duct, with the blades' hub in front of it.
        m.tri({{0, back, 0}, {0.25f, 0.99f}, front}, {{c0.u, back, c0.v}, {0.05f, 0.99f}, front},
              {{c1.u, back, c1.v}, {0.06f, 0.99f}, front});
    }
    // The other five sides of the housing, vents on the sides.
    Mesh shell = box({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 0, 1, 0.5f});
    for (const auto& t : shell.triangles()) {
        // The box's own front face would close the opening. Its normal has y = -1, while the other
        // faces have 0 or 1.
        if (t[0].n.y < -0.5f)
            continue;  // the front is the plate above
        m.tri(t[0], t[1], t[2]);
    }
    Mesh hub = lathe({{0, -0.12f, 0.6f}, {0.07f, -0.11f, 0.6f}, {0.07f, 0.0f, 0.6f}}, 12, 0.5f, 1);
    hub.rotate([](V3 p) { return V3{p.x, p.z, -p.y}; }, {0, back, 0});
    m.append(hub);
    return m;
}

Mesh fanBlades() {
    Mesh m;
    const float y = -0.36f;
    for (int b = 0; b < 4; ++b) {
        const float a = b * kPi / 2;
        // A tapered, twisted blade from the hub out to radius 0.41.
        auto pt = [&](float r, float side) {
            // w is half the blade's width, growing from about 0.065 at the hub to 0.15 at the end.
            // There the twist moves the edges about 0.065 in y to either side of -0.36, between
            // the duct's mouth at -0.5 and its back at -0.2.
            const float w = 0.05f + 0.1f * (r / 0.41f), twist = 0.45f;
            const float along = side * w * std::cos(twist), depth = side * w * std::sin(twist);
            const float x = r * std::cos(a) - along * std::sin(a),
                        z = r * std::sin(a) + along * std::cos(a);
            return V3{x, y + depth, z};
        };
        auto uv = [](float r, float side) {
            return V2{0.5f + 0.5f * (r / 0.41f), 0.75f + side * 0.2f};
        };
        const int S = 4;
        for (int i = 0; i < S; ++i) {
            const float r0 = 0.06f + 0.35f * i / S, r1 = 0.06f + 0.35f * (i + 1) / S;
            const V3 p0 = pt(r0, -1), p1 = pt(r1, -1), p2 = pt(r1, 1), p3 = pt(r0, 1);
            V3 n = normalize(cross(p1 - p0, p3 - p0));
            // A blade has no thickness, so each patch is laid twice with opposite normals. tri
            // winds the second copy the other way, and back-face culling leaves one to be seen
            // from either side.
            for (float sgn : {1.0f, -1.0f}) {
                const V3 nn = n * sgn;
                m.quad({p0, uv(r0, -1), nn}, {p1, uv(r1, -1), nn}, {p2, uv(r1, 1), nn},
                       {p3, uv(r0, 1), nn});
            }
        }
    }
    Mesh hub = lathe({{0, -0.45f, 0.6f},
                      {0.06f, -0.44f, 0.6f},
                      {0.09f, -0.4f, 0.6f, true},
                      {0.09f, -0.3f, 0.6f}},
                     16, 0.5f, 0.6f);
    // Lays the z axis along y. The minus keeps this a rotation; merely swapping y and z would
    // mirror.
    hub.rotate([](V3 p) { return V3{p.x, p.z, -p.y}; });
    m.append(hub);
    return m;
}

// A shallow dish with a raised lip, highest at z = 0.12, and a wall down to the board. u runs to
// 2, so the texture goes round twice.
Mesh wellBase() {
    return lathe({{0, 0.06f, 0},
                  {0.28f, 0.06f, 0.4f, true},
                  {0.31f, 0.11f, 0.5f},
                  {0.37f, 0.12f, 0.6f},
                  {0.4f, 0.09f, 0.7f, true},
                  {0.4f, 0, 1}},
                 32, 0, 2);
}

Mesh wellCentre() {
    Mesh m;
    for (int k = 0; k < 3; ++k) {
        // A curved arm: a band that sweeps out from the centre.
        std::vector<V2> arm;
        const int S = 8;
        for (int i = 0; i <= S; ++i) {
            // Along the arm the radius grows from 0.05 to 0.27 over a turn of 1.4 radians, while
            // the half width shrinks from 0.04 to 0.016.
            const float t = float(i) / S, r = 0.05f + 0.22f * t, a = t * 1.4f,
                        w = 0.04f * (1 - 0.6f * t);
            arm.push_back({(r)*std::cos(a) - w * std::sin(a), (r)*std::sin(a) + w * std::cos(a)});
        }
        for (int i = S; i >= 0; --i) {
            const float t = float(i) / S, r = 0.05f + 0.22f * t, a = t * 1.4f,
                        w = 0.04f * (1 - 0.6f * t);
            arm.push_back({(r)*std::cos(a) + w * std::sin(a), (r)*std::sin(a) - w * std::cos(a)});
        }
        // Going out on the left side and back on the right runs clockwise, and extrudeXZ needs the
        // opposite.
        std::reverse(arm.begin(), arm.end());
        Mesh a = extrudeXZ(arm, 0, 0.08f, 0, 0, 1);
        // Turns the extrusion's depth into height, from 0 to 0.08. The swap mirrors the arm, which
        // transform makes up for by winding the triangles anew.
        a.transform([](V3 p) { return V3{p.x, p.z, p.y}; }, [](V3 n) { return V3{n.x, n.z, n.y}; });
        a.rotate(spinZ(k * 2 * kPi / 3));
        m.append(a);
    }
    Mesh core = sphere(0.07f, 8, 12, {0, 0, 1}, {1, 0, 0}, equirect);
    core.rotate([](V3 p) { return p; }, {0, 0, 0.05f});
    m.append(core);
    return m;
}

Mesh wellCover() {
    return lathe({{0, 0.3f, 0},
                  {0.15f, 0.28f, 0.2f},
                  {0.25f, 0.22f, 0.4f},
                  {0.31f, 0.12f, 0.7f},
                  {0.33f, 0, 1}},
                 32);
}

// The points from z = 0.62 down to 0.12 are creases, which keeps the two collars sharp, while the
// knob above them is shaded smoothly.
Mesh post() {
    return lathe({{0, 0.81f, 0},
                  {0.06f, 0.79f, 0.04f},
                  {0.1f, 0.75f, 0.08f},
                  {0.11f, 0.7f, 0.12f},
                  {0.1f, 0.65f, 0.16f},
                  {0.06f, 0.62f, 0.2f, true},
                  {0.06f, 0.59f, 0.24f, true},
                  {0.12f, 0.57f, 0.28f, true},
                  {0.12f, 0.54f, 0.32f, true},
                  {0.06f, 0.52f, 0.36f, true},
                  {0.06f, 0.46f, 0.4f, true},
                  {0.12f, 0.44f, 0.44f, true},
                  {0.12f, 0.41f, 0.48f, true},
                  {0.06f, 0.39f, 0.52f, true},
                  {0.06f, 0.12f, 0.86f, true},
                  {0.135f, 0.08f, 0.92f},
                  {0.135f, 0, 1}},
                 16);
}

Mesh spikes(bool out) {
    Mesh m = box({-0.3f, -0.3f, 0}, {0.3f, 0.3f, 0.6f});
    const float tip = out ? 1.0f : 0.37f;
    for (float y : {-0.135f, 0.0f, 0.135f}) {
        for (float z : {0.18f, 0.42f}) {
            // The base goes to the block's side at x = 0.3, so the cone's height is tip - 0.3: 0.7
            // when out, 0.07 when in. The collar down to -0.02 ends inside the block and hides the
            // open base.
            Mesh cone = lathe({{0, tip - 0.3f, 0}, {0.075f, 0, 1, true}, {0.075f, -0.02f, 1}}, 12);
            cone.rotate([](V3 p) { return V3{p.z, p.y, -p.x}; }, {0.3f, y, z});
            m.append(cone);
        }
    }
    return m;
}

Mesh teleportPad() {
    Mesh m = lathe({{0, 0.05f, 0},
                    {0.44f, 0.05f, 0, true},
                    {0.47f, 0.08f, 0},
                    {0.52f, 0.08f, 0},
                    {0.55f, 0.05f, 0, true},
                    {0.55f, 0, 0}},
                   32);
    topDown(m, 0.55f);
    return m;
}

Mesh token() {
    Mesh m = lathe({{0, 0.04f, 0},
                    {0.27f, 0.04f, 0, true},
                    {0.3f, 0.02f, 0},
                    {0.3f, -0.02f, 0},
                    {0.27f, -0.04f, 0, true},
                    {0, -0.04f, 0}},
                   32);
    // Done while the coin still lies flat, since it reads x and y. The radius of 0.3 just reaches
    // the texture's edge.
    m.mapUV([](V3 p, V2) { return V2{0.5f + p.x / 0.6f, 0.5f - p.y / 0.6f * (1.0f)}; });
    // Stand the coin up, its faces looking along y.
    m.rotate([](V3 p) { return V3{p.x, -p.z, p.y}; });
    return m;
}

Mesh creatureBody() {
    Mesh m = sphere(0.36f, 14, 20, {0, 0, 1}, {1, 0, 0}, [](float th, float ph) {
        // The body keeps to v up to 0.49 and the feet to the square from 0.55 to 0.95, so they
        // draw on separate parts of the texture.
        return V2{ph / (2 * kPi), th / kPi * 0.49f};
    });
    for (float side : {-1.0f, 1.0f}) {
        Mesh foot = sphere(0.11f, 8, 12, {0, 0, 1}, {1, 0, 0}, [](float th, float ph) {
            return V2{0.55f + 0.4f * ph / (2 * kPi), 0.55f + 0.4f * th / kPi};
        });
        // Points are multiplied and normals divided by the same factors, which keeps normals at
        // right angles to the flattened surface. The shift has no effect on them.
        foot.transform(
            [&](V3 p) {
                return V3{p.x * 1.1f + side * 0.15f, p.y * 1.3f - 0.03f, p.z * 0.55f - 0.38f};
            },
            [](V3 n) {
                return V3{n.x / 1.1f, n.y / 1.3f, n.z / 0.55f};
            });
        m.append(foot);
    }
    return m;
}

Mesh creature() {
    Mesh m = creatureBody();
    for (float side : {-1.0f, 1.0f}) {
        Mesh eye = sphere(0.12f, 10, 14, {0, -1, 0}, {1, 0, 0}, [](float th, float ph) {
            // The pole looks along -y and lands at (0.25, 0.75). The back of the eye reaches a
            // radius of 0.24, so the eye stays within one quarter of the texture.
            const float r = 0.24f * th / kPi;
            return V2{0.25f + r * std::cos(ph), 0.75f + r * std::sin(ph)};
        });
        eye.rotate([](V3 p) { return p; }, {side * 0.13f, -0.27f, 0.12f});
        m.append(eye);
        Mesh horn =
            lathe({{0, 0.2f, 0.6f}, {0.035f, 0.12f, 0.7f}, {0.06f, 0, 0.9f}}, 8, 0.55f, 0.95f);
        // Leans the horn outwards by about 31 degrees. Its base, a ring of radius 0.06 round a
        // point 0.31 from the centre, lies inside the body's radius of 0.36.
        horn.rotate(aim({side * 0.6f, 0, 1}), {side * 0.17f, 0, 0.26f});
        m.append(horn);
    }
    return m;
}

// A 64-pixel icon of a ball: the model with its texture, lit, with the outline.
Image ballIcon(const Mesh& mesh, const Image& tex, float yaw, float pitch, float scale) {
    Image big(256, 256);
    View v;
    // The factor 256 ties the scale to the width of the large picture, which is four times the
    // icon's.
    v.yaw = yaw, v.pitch = pitch, v.scale = 256 * scale, v.outline = 0.07f;
    render(big, mesh, &tex, v);
    return big.resized(64, 64);
}

}  // namespace

// Adds the models first and then draws the icons, which fetch their meshes back by name, so a
// model must be added before its icon. The pictures they use are not added here; the catalogue
// must be able to supply them.
void makeModels(Catalogue& cat) {
    cat.model("res/ball.obj", ball(),
              "ball: sphere of radius 0.4, mapped by longitude and latitude");
    cat.model("res/faceball.obj", faceBall(),
              "face ball: sphere of radius 0.4, mapped around its face (+z)");
    cat.model("res/football.obj", football(),
              "football: 12 pentagon and 20 hexagon panels, radius 0.4");
    cat.model("res/pudding.obj", pudding(), "pudding: sphere of radius 0.4 with a sprig of holly");
    cat.model("res/mace.obj", mace(),
              "naval mine: a ball with 14 horns, radius 0.43 over the horns");
    cat.model("res/cubit.obj", cubit(), "cubit: a cube standing on its corner");
    cat.model("res/arrow.obj", arrow(), "exit arrow, pointing down");
    cat.model("res/switch.obj", switchButton(), "switch: a button 1 across and 0.6 high");
    cat.model("res/bouncer.obj", bouncer(), "bouncer: radius 0.5, height 0.6");
    cat.model("res/bumper.obj", bumper(), "bumper: 0.8 long, 0.2 thick, 0.8 high");
    cat.model("res/fan_base.obj", fanBase(), "fan housing: a unit cube, open towards -y");
    cat.model("res/fan_blades.obj", fanBlades(), "fan blades: turning about the y axis");
    cat.model("res/g_base.obj", wellBase(), "gravity well base");
    cat.model("res/g_centre.obj", wellCentre(), "gravity well spinner");
    cat.model("res/g_cover.obj", wellCover(), "gravity well cover");
    cat.model("res/leccy.obj", post(), "post: radius 0.135, height 0.81");
    cat.model("res/spikes.obj", spikes(true), "spike block, spikes out along +x");
    cat.model("res/spikesin.obj", spikes(false), "spike block, spikes in");
    cat.model("res/teleport.obj", teleportPad(), "teleport pad: radius 0.55");
    cat.model("res/shrink.obj", token(), "token coin, faces along y");
    cat.model("res/fuggle.obj", creature(), "the creature");
    cat.model("res/fuggle-base.obj", creatureBody(), "the creature's body and feet");

    // s is 1, so the plain balls are drawn at 1.1 and the mine and pudding at 1. Those two reach
    // further, 0.43 over the horns and 0.475 over the berries, against 0.4 * 1.1 = 0.44 for a
    // plain ball.
    const float s = 1 / 1.0f;
    cat.texture("res/balls/mineIcon.tga",
                ballIcon(cat.mesh("res/mace.obj"), cat.image("res/metal.tga"), 0.4f, 0.35f, s),
                true);
    cat.texture(
        "res/balls/eyeball.tga",
        ballIcon(cat.mesh("res/faceball.obj"), cat.image("res/eyeball.tga"), 0.3f, -0.2f, s * 1.1f),
        true);
    cat.texture(
        "res/balls/beach.tga",
        ballIcon(cat.mesh("res/ball.obj"), cat.image("res/beachball.tga"), 0.3f, 0.4f, s * 1.1f),
        true);
    cat.texture("res/balls/default.tga",
                ballIcon(cat.mesh("res/ball.obj"), cat.image("res/ball.tga"), 0.5f, 0.3f, s * 1.1f),
                true);
    cat.texture(
        "res/balls/footie.tga",
        ballIcon(cat.mesh("res/football.obj"), cat.image("res/football.tga"), 0.3f, 0.5f, s * 1.1f),
        true);
    cat.texture(
        "res/balls/eightball.tga",
        ballIcon(cat.mesh("res/faceball.obj"), cat.image("res/ball8.tga"), 0.35f, -0.25f, s * 1.1f),
        true);
    cat.texture("res/balls/puddingIcon.tga",
                ballIcon(cat.mesh("res/pudding.obj"), cat.image("res/balls/pudding.tga"), 0.3f,
                         0.45f, s * 1.0f),
                true);
}

}  // namespace lumenfell::assets
