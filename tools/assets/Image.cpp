/*
 * Composites, samples, resizes and saves float images, and supplies the mask filters and signed
 * distances that shapes are drawn with. A shape usually starts as a distance or a mask, becomes a
 * coverage, and is laid onto an image through over(), which blit also uses. Colours keep straight
 * alpha throughout, so steps that combine pixels by opacity must weight by alpha and divide it out
 * again. Values become bytes only in the two writers, which throw when a file cannot be written.
 */
#include "Image.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace lumenfell::assets {

// Each colour is weighted by its share of the resulting alpha. An opaque top at coverage 0.5 on a
// dst of alpha 0.5 gives alpha 0.75, two thirds of the colour coming from the top.
Rgba over(Rgba dst, Rgba top, float coverage) {
    const float a = clamp01(top.a * coverage);
    const float outA = a + dst.a * (1 - a);
    // Nothing visible remains, and dividing by outA below would be a division by zero.
    if (outA <= 0) {
        return {};
    }
    auto ch = [&](float t, float d) { return (t * a + d * dst.a * (1 - a)) / outA; };
    return {ch(top.r, dst.r), ch(top.g, dst.g), ch(top.b, dst.b), outA};
}

Rgba Image::sample(float u, float v) const {
    // Taking off half a pixel puts pixel centres on whole numbers: in a width of 4, u = 0.125
    // falls exactly on column 0.
    const float fx = u * w_ - 0.5f, fy = v * h_ - 0.5f;
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    const float tx = fx - x0f, ty = fy - y0f;
    // The remainder of a negative number is negative in C++, hence the second step: -1 in a width
    // of 4 becomes 3.
    auto wrap = [](int i, int n) { return ((i % n) + n) % n; };
    const int x0 = wrap(int(x0f), w_), x1 = wrap(int(x0f) + 1, w_);
    const int y0 = wrap(int(y0f), h_), y1 = wrap(int(y0f) + 1, h_);
    return mix(mix(at(x0, y0), at(x1, y0), tx), mix(at(x0, y1), at(x1, y1), tx), ty);
}

Rgba Image::sampleClamped(float u, float v) const {
    // Clamping before the cast keeps the position non-negative, so truncation equals floor. At the
    // far edge x1 equals x0 and tx is 0.
    const float fx = std::clamp(u * w_ - 0.5f, 0.0f, w_ - 1.0f);
    const float fy = std::clamp(v * h_ - 0.5f, 0.0f, h_ - 1.0f);
    const int x0 = int(fx), y0 = int(fy);
    const int x1 = std::min(x0 + 1, w_ - 1), y1 = std::min(y0 + 1, h_ - 1);
    const float tx = fx - x0, ty = fy - y0;
    return mix(mix(at(x0, y0), at(x1, y0), tx), mix(at(x0, y1), at(x1, y1), tx), ty);
}

void Image::blit(const Image& src, int dx, int dy) {
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            const int tx = x + dx, ty = y + dy;
            if (tx >= 0 && ty >= 0 && tx < w_ && ty < h_) {
                at(tx, ty) = over(at(tx, ty), src.at(x, y));
            }
        }
    }
}

Image Image::resized(int w, int h) const {
    Image out(w, h);
    const float sx = float(w_) / w, sy = float(h_) / h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // If either axis shrinks, both go through the box filter.
            if (sx <= 1 && sy <= 1) {
                out.at(x, y) = sampleClamped((x + 0.5f) / w, (y + 0.5f) / h);
                continue;
            }
            // Box filter over the source footprint, weighting colour by alpha.
            const int x0 = int(x * sx), x1 = std::max(x0 + 1, int((x + 1) * sx));
            // Each range starts where the last ended: 5 rows into 2 give 0 to 1 and 2 to 4. The
            // max guarantees a row when this axis is being enlarged.
            const int y0 = int(y * sy), y1 = std::max(y0 + 1, int((y + 1) * sy));
            float r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int yy = y0; yy < y1 && yy < h_; ++yy) {
                for (int xx = x0; xx < x1 && xx < w_; ++xx) {
                    const Rgba& c = at(xx, yy);
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                    ++n;
                }
            }
            out.at(x, y) = a > 0 ? Rgba{r / a, g / a, b / a, a / n} : Rgba{};
        }
    }
    return out;
}

// The brush fades over one pixel: for r = 2, a distance of 1 counts fully, 2 by half and 3 not at
// all. The result keeps the mask's size, so growth past its border is cut off unless the caller
// pads it.
Mask dilate(const Mask& m, float r) {
    Mask out(m.w, m.h);
    const int ir = int(std::ceil(r)) + 1;
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) {
            float best = 0;
            for (int dy = -ir; dy <= ir; ++dy) {
                for (int dx = -ir; dx <= ir; ++dx) {
                    const float k = clamp01(r + 0.5f - std::sqrt(float(dx * dx + dy * dy)));
                    if (k > 0) {
                        best = std::max(best, m.get(x + dx, y + dy) * k);
                    }
                }
            }
            out.at(x, y) = best;
        }
    }
    return out;
}

// A box blur split into a row pass and a column pass, the second reading the first's result from
// tmp. Pixels outside count as 0 but still divide, so coverage fades at the borders.
Mask blur(const Mask& m, int r) {
    Mask tmp(m.w, m.h), out(m.w, m.h);
    const float n = 2.0f * r + 1;
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) {
            float s = 0;
            for (int d = -r; d <= r; ++d)
                s += m.get(x + d, y);
            tmp.at(x, y) = s / n;
        }
    }
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) {
            float s = 0;
            for (int d = -r; d <= r; ++d)
                s += tmp.get(x, y + d);
            out.at(x, y) = s / n;
        }
    }
    return out;
}

Mask shifted(const Mask& m, int dx, int dy) {
    Mask out(m.w, m.h);
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x)
            out.at(x, y) = m.get(x - dx, y - dy);
    }
    return out;
}

float sdCircle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// The half sizes include the rounding: with hw = 10 and round = 2, the point 10 to the right of
// the centre gives 2 - 2 = 0, on the edge.
float sdBox(float x, float y, float cx, float cy, float hw, float hh, float round) {
    const float qx = std::abs(x - cx) - hw + round, qy = std::abs(y - cy) - hh + round;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           round;
}

// Distance to the nearest point of the segment, t being clamped to its ends. The ends must differ,
// as the squared length is the divisor.
float sdSegment(float x, float y, float ax, float ay, float bx, float by) {
    const float px = x - ax, py = y - ay, vx = bx - ax, vy = by - ay;
    const float t = clamp01((px * vx + py * vy) / (vx * vx + vy * vy));
    return std::hypot(px - vx * t, py - vy * t);
}

float sdPolygon(float x, float y, const std::vector<float>& p) {
    const std::size_t n = p.size() / 2;
    float d = 1e30f;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const float xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
        d = std::min(d, sdSegment(x, y, xi, yi, xj, yj));
        // Even-odd test with a ray towards +x. Comparing both ends with the same strict test
        // counts a shared corner once and skips level edges, whose yj - yi would be 0.
        if (((yi > y) != (yj > y)) && (x < (xj - xi) * (y - yi) / (yj - yi) + xi)) {
            inside = !inside;
        }
    }
    return inside ? -d : d;
}

namespace {
std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f));
}
}  // namespace

void writeTga(const Image& img, const std::string& path, bool alpha) {
    std::vector<std::uint8_t> out(18, 0);
    out[2] = 2;  // uncompressed true-colour
    out[12] = img.width() & 255, out[13] = img.width() >> 8;
    out[14] = img.height() & 255, out[15] = img.height() >> 8;
    out[16] = alpha ? 32 : 24;
    out[17] = alpha ? 8 : 0;  // alpha bits, bottom-left origin
    // Rows go out last first to match the bottom-left origin, and channels in the order blue,
    // green, red.
    for (int y = img.height() - 1; y >= 0; --y) {
        for (int x = 0; x < img.width(); ++x) {
            const Rgba& c = img.at(x, y);
            // Tested after rounding, so an alpha of 0.001 also clears the colour.
            const bool clear = alpha && byte(c.a) == 0;
            out.push_back(clear ? 0 : byte(c.b));
            out.push_back(clear ? 0 : byte(c.g));
            out.push_back(clear ? 0 : byte(c.r));
            if (alpha)
                out.push_back(byte(c.a));
        }
    }
    // TGA 2.0 footer: no extension or developer area.
    out.insert(out.end(), 8, 0);
    const char sig[] = "TRUEVISION-XFILE.";
    // sizeof counts the terminating zero, which the footer needs: 8 + 18 = 26 bytes.
    out.insert(out.end(), sig, sig + sizeof sig);
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    if (!f)
        throw std::runtime_error("cannot write " + path);
}

void writePng(const Image& img, const std::string& path) {
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp)
        throw std::runtime_error("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here with a non-zero result, so the encoder and the
    // file are released before throwing.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(fp);
        throw std::runtime_error("PNG encoding failed: " + path);
    }
    png_init_io(png, fp);
    // Alpha is dropped: each row holds three bytes a pixel, top row first.
    png_set_IHDR(png, info, img.width(), img.height(), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    std::vector<std::uint8_t> row(std::size_t(img.width()) * 3);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const Rgba& c = img.at(x, y);
            row[3 * x] = byte(c.r), row[3 * x + 1] = byte(c.g), row[3 * x + 2] = byte(c.b);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(fp);
}

}  // namespace lumenfell::assets
