#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace lumenfell::assets {

// A colour with straight (not premultiplied) alpha, every channel 0 to 1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba rgb(float r, float g, float b, float a = 1.0f) {
    return {r, g, b, a};
}
inline Rgba hex(std::uint32_t v, float a = 1.0f) {
    return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, a};
}
inline float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float smooth(float e0, float e1, float x) {
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline Rgba mix(Rgba a, Rgba b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
inline Rgba scale(Rgba c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
inline Rgba withAlpha(Rgba c, float a) {
    return {c.r, c.g, c.b, a};
}
inline Rgba lit(Rgba c, float k) {
    return {clamp01(c.r * k), clamp01(c.g * k), clamp01(c.b * k), c.a};
}
// Source-over of `top` (its alpha times `cover`) onto `dst`.
Rgba over(Rgba dst, Rgba top, float cover = 1.0f);

// An image with row 0 at the top.
class Image {
public:
    Image() = default;
    Image(int w, int h, Rgba fill = {}) : w_(w), h_(h), px_(std::size_t(w) * h, fill) {}

    int width() const { return w_; }
    int height() const { return h_; }
    Rgba& at(int x, int y) { return px_[std::size_t(y) * w_ + x]; }
    const Rgba& at(int x, int y) const { return px_[std::size_t(y) * w_ + x]; }
    // Bilinear sample with wrap-around; u, v in texture units (0 to 1 spans the image).
    Rgba sample(float u, float v) const;
    Rgba sampleClamped(float u, float v) const;

    // Calls f(x, y) for every pixel centre (x + 0.5, y + 0.5) and stores its colour.
    template <class F>
    void paint(F&& f) {
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                at(x, y) = f(x + 0.5f, y + 0.5f);
            }
        }
    }
    // Composites f(x, y) (a colour with its own alpha) over every pixel.
    template <class F>
    void layer(F&& f) {
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                at(x, y) = over(at(x, y), f(x + 0.5f, y + 0.5f));
            }
        }
    }
    void blit(const Image& src, int dx, int dy);
    Image resized(int w, int h) const;  // box-filtered downscale / bilinear upscale

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgba> px_;
};

// A single-channel coverage mask, row 0 at the top.
struct Mask {
    int w = 0, h = 0;
    std::vector<float> v;
    Mask() = default;
    Mask(int w_, int h_) : w(w_), h(h_), v(std::size_t(w_) * h_, 0.0f) {}
    float get(int x, int y) const {
        return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0f : v[std::size_t(y) * w + x];
    }
    float& at(int x, int y) { return v[std::size_t(y) * w + x]; }
};
// Grows a mask by `r` pixels (round brush), for outlines.
Mask dilate(const Mask& m, float r);
Mask blur(const Mask& m, int r);
Mask shifted(const Mask& m, int dx, int dy);

// Anti-aliased coverage of a signed distance in pixels (negative inside).
inline float cover(float d) {
    return clamp01(0.5f - d);
}
float sdCircle(float x, float y, float cx, float cy, float r);
float sdBox(float x, float y, float cx, float cy, float hw, float hh, float round = 0);
float sdSegment(float x, float y, float ax, float ay, float bx, float by);
float sdPolygon(float x, float y, const std::vector<float>& xy);

void writeTga(const Image& img, const std::string& path, bool alpha);
void writePng(const Image& img, const std::string& path);

}  // namespace lumenfell::assets
