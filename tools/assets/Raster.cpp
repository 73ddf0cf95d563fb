/*
 * Draws a mesh into an image by turning each vertex, projecting it straight onto the pixel grid
 * and filling triangles through a depth buffer. An outline, if asked for, is a first pass of
 * enlarged black back faces; a second pass then shades the front faces, and both passes share the
 * one depth buffer. The target is not cleared, so uncovered pixels keep what the caller put there.
 */
#include "Raster.h"

#include <limits>

namespace lumenfell::assets {

namespace {

struct Xf {
    float m[3][3];
    V3 apply(V3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z,
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
    }
};

Xf mul(const Xf& a, const Xf& b) {
    Xf r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                r.m[i][j] += a.m[i][k] * b.m[k][j];
    return r;
}

}  // namespace

void render(Image& target, const Mesh& mesh, const Image* texture, const View& v) {
    const float cy = std::cos(v.yaw), sy = std::sin(v.yaw);
    const float cp = std::cos(v.pitch), sp = std::sin(v.pitch);
    const float cr = std::cos(v.roll), sr = std::sin(v.roll);
    const Xf yaw{{{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}}};
    const Xf pitch{{{1, 0, 0}, {0, cp, -sp}, {0, sp, cp}}};
    const Xf roll{{{cr, -sr, 0}, {sr, cr, 0}, {0, 0, 1}}};
    const Xf up =
        v.zUp ? Xf{{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}} : Xf{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    // Read right to left: roll turns the model about its own z axis, then z is brought up if
    // asked, then yaw and pitch follow. With zUp a point (x, y, z) becomes (x, z, -y).
    const Xf rot = mul(pitch, mul(yaw, mul(up, roll)));
    const int W = target.width(), H = target.height();
    // Larger z is nearer the viewer, so the buffer starts at minus infinity and the first fragment
    // of a pixel passes.
    std::vector<float> depth(std::size_t(W) * H, -std::numeric_limits<float>::infinity());
    const V3 light = normalize({-0.5f, 0.6f, 0.8f});

    auto draw = [&](bool outlinePass) {
        const float grow = outlinePass ? 1 + v.outline : 1;
        for (const auto& t : mesh.triangles()) {
            V3 p[3];
            for (int k = 0; k < 3; ++k) {
                const V3 q = rot.apply(t[k].p * grow);
                p[k] = {W / 2.0f + q.x * v.scale, H / 2.0f - q.y * v.scale, q.z};
            }
            const float area =
                (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
            // Screen y points down, so a front face has negative area here.
            const bool front = area < 0;
            // The outline pass keeps back faces and the main pass front faces. Slivers go here
            // too, before the weights are divided by area.
            if (front == outlinePass || std::abs(area) < 1e-9f)
                continue;
            const int x0 = std::max(0, int(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
            const int x1 = std::min(W - 1, int(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
            const int y0 = std::max(0, int(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
            const int y1 = std::min(H - 1, int(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    const float px = x + 0.5f, py = y + 0.5f;
                    float w0 = (p[1].x - px) * (p[2].y - py) - (p[2].x - px) * (p[1].y - py);
                    float w1 = (p[2].x - px) * (p[0].y - py) - (p[0].x - px) * (p[2].y - py);
                    float w2 = (p[0].x - px) * (p[1].y - py) - (p[1].x - px) * (p[0].y - py);
                    // Dividing by the signed area makes the weights positive inside for either
                    // winding, and they sum to 1.
                    w0 /= area, w1 /= area, w2 /= area;
                    if (w0 < 0 || w1 < 0 || w2 < 0)
                        continue;
                    // The outline sits 0.05 further back, so it loses to front faces at nearly the
                    // same depth.
                    const float z =
                        w0 * p[0].z + w1 * p[1].z + w2 * p[2].z - (outlinePass ? 0.05f : 0);
                    float& d = depth[std::size_t(y) * W + x];
                    if (z <= d)
                        continue;
                    d = z;
                    if (outlinePass) {
                        target.at(x, y) = rgb(0, 0, 0);
                        continue;
                    }
                    const V2 uv{w0 * t[0].t.u + w1 * t[1].t.u + w2 * t[2].t.u,
                                w0 * t[0].t.v + w1 * t[1].t.v + w2 * t[2].t.v};
                    const V3 n = normalize(rot.apply(t[0].n * w0 + t[1].n * w1 + t[2].n * w2));
                    Rgba c = texture ? texture->sample(uv.u, uv.v) : rgb(1, 1, 1);
                    // Alpha becomes 1: a texture's transparent parts are drawn solid.
                    c = {c.r * v.tint.r, c.g * v.tint.g, c.b * v.tint.b, 1};
                    const float diff = std::max(0.0f, dot(n, light));
                    const V3 h = normalize(light + V3{0, 0, 1});
                    const float spec = std::pow(std::max(0.0f, dot(n, h)), 24.0f) * 0.35f;
                    // Runs from 0.3 in shadow to 1.1 facing the light, so the sums below need the
                    // clamp.
                    const float k = 0.3f + 0.8f * diff;
                    target.at(x, y) = rgb(clamp01(c.r * k + spec), clamp01(c.g * k + spec),
                                          clamp01(c.b * k + spec));
                }
            }
        }
    };
    if (v.outline > 0)
        draw(true);
    draw(false);
}

}  // namespace lumenfell::assets
