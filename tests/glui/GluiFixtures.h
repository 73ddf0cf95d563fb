#pragma once

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumenfell::test {

// One pixel of a fixture image.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
};

// The bytes of a 32-bit uncompressed TGA file; `pixel(x, y)` counts y from the top.
inline std::string makeTga32(int width, int height,
                             const std::function<Pixel(int x, int y)>& pixel) {
    std::string out(18, '\0');
    out[2] = 2;
    out[12] = static_cast<char>(width & 0xFF);
    out[13] = static_cast<char>((width >> 8) & 0xFF);
    out[14] = static_cast<char>(height & 0xFF);
    out[15] = static_cast<char>((height >> 8) & 0xFF);
    out[16] = 32;
    out[17] = 8;
    for (int row = height - 1; row >= 0; --row) {
        for (int x = 0; x < width; ++x) {
            const Pixel p = pixel(x, row);
            out += static_cast<char>(p.b);
            out += static_cast<char>(p.g);
            out += static_cast<char>(p.r);
            out += static_cast<char>(p.a);
        }
    }
    return out;
}

// The y-down pixel space of the screens: 600 by 600 over the whole test window, with
// depth test and lighting off as the window's two-dimensional mode has them (earlier
// tests in the same process may have left them on).
inline void enterScreenSpace() {
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, 600, 600, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

// Leaves GL as a fresh context has it for what the next test draws: no blending, no
// clipping, no texture, white.
inline void resetDrawingState() {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColor4f(1.0F, 1.0F, 1.0F, 1.0F);
}

inline void leaveScreenSpace() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

// A polygon as GL drew it, in the y-down pixel space: its bounds, the bounds of its
// texture coordinates and the colour (RGBA) of each corner in the order given.
struct DrawnQuad {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    float s0 = 0;
    float t0 = 0;
    float s1 = 0;
    float t1 = 0;
    std::vector<std::vector<float>> colours;
};

// What GL drew in feedback mode: its polygons, and the segments of anything drawn as
// lines (polygons in GL_LINE mode among them), each segment a DrawnQuad of two corners.
struct Feedback {
    std::vector<DrawnQuad> quads;
    std::vector<DrawnQuad> lines;
};

// Runs `draw` in GL's feedback mode inside the screen space and returns what it drew,
// in order; nothing reaches the frame buffer. GL may hand a quad back as two
// triangles: those are joined again, so each quad comes back once.
inline Feedback captureFeedback(const std::function<void()>& draw, int viewportHeight = 600) {
    std::vector<GLfloat> buffer(1 << 20);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    enterScreenSpace();
    draw();
    leaveScreenSpace();
    const GLint count = glRenderMode(GL_RENDER);
    if (count < 0) {
        throw std::runtime_error("feedback buffer overflow");
    }
    struct Corner {
        float x, y, s, t;
        std::vector<float> colour;
    };
    std::vector<std::vector<Corner>> polygons;
    std::vector<std::vector<Corner>> segments;
    GLint i = 0;
    auto corner = [&] {
        const GLfloat* v = &buffer[static_cast<std::size_t>(i)];
        i += 11;
        // x, y, z, then r, g, b, a, then s, t, r, q. The projection leaves a little
        // float noise on whole pixels.
        auto pixel = [](float value) { return std::round(value * 1000.0F) / 1000.0F; };
        return Corner{pixel(v[0]),
                      pixel(static_cast<float>(viewportHeight) - v[1]),
                      v[7],
                      v[8],
                      {v[3], v[4], v[5], v[6]}};
    };
    while (i < count) {
        const auto token = static_cast<GLint>(buffer[static_cast<std::size_t>(i++)]);
        if (token == GL_POLYGON_TOKEN) {
            const auto n = static_cast<int>(buffer[static_cast<std::size_t>(i++)]);
            std::vector<Corner> corners;
            for (int k = 0; k < n; ++k) {
                corners.push_back(corner());
            }
            polygons.push_back(corners);
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            const Corner a = corner();
            const Corner b = corner();
            segments.push_back({a, b});
        } else {
            throw std::runtime_error("unexpected feedback token " + std::to_string(token));
        }
    }
    auto bounds = [](const std::vector<Corner>& corners) {
        DrawnQuad q;
        q.left = q.right = corners[0].x;
        q.top = q.bottom = corners[0].y;
        q.s0 = q.s1 = corners[0].s;
        q.t0 = q.t1 = corners[0].t;
        for (const Corner& c : corners) {
            q.left = std::min(q.left, c.x);
            q.right = std::max(q.right, c.x);
            q.top = std::min(q.top, c.y);
            q.bottom = std::max(q.bottom, c.y);
            q.s0 = std::min(q.s0, c.s);
            q.s1 = std::max(q.s1, c.s);
            q.t0 = std::min(q.t0, c.t);
            q.t1 = std::max(q.t1, c.t);
            q.colours.push_back(c.colour);
        }
        return q;
    };
    Feedback out;
    for (std::size_t p = 0; p < polygons.size(); ++p) {
        std::vector<Corner> corners = polygons[p];
        // A quad (v0, v1, v2, v3) split into (v0, v1, v2) and (v0, v2, v3), or into
        // (v0, v1, v3) and (v1, v2, v3), as GL implementations do.
        auto same = [](const Corner& a, const Corner& b) { return a.x == b.x && a.y == b.y; };
        if (corners.size() == 3 && p + 1 < polygons.size() && polygons[p + 1].size() == 3) {
            const std::vector<Corner>& next = polygons[p + 1];
            if (same(next[0], corners[0]) && same(next[1], corners[2])) {
                corners.push_back(next[2]);
                ++p;
            } else if (same(next[0], corners[1]) && same(next[2], corners[2])) {
                corners.insert(corners.begin() + 2, next[1]);
                ++p;
            }
        }
        out.quads.push_back(bounds(corners));
    }
    for (const std::vector<Corner>& segment : segments) {
        out.lines.push_back(bounds(segment));
    }
    return out;
}

// The polygons alone.
inline std::vector<DrawnQuad> captureQuads(const std::function<void()>& draw,
                                           int viewportHeight = 600) {
    return captureFeedback(draw, viewportHeight).quads;
}

}  // namespace lumenfell::test
