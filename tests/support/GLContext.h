#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lumenfell::test {

// Keeps Mesa's drivers mapped until the process ends, so the leak checker can name what
// they allocate. Called by every test that makes a GL context.
void pinGLDrivers();

// How many pixels of two RGBA pictures differ in colour (alpha aside); the pixels one
// has beyond the other count as differing.
std::size_t differingPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b);

// An OpenGL compatibility context on SDL's offscreen driver, for tests that draw.
// One per test binary; made current on first use.
class GLContext {
public:
    // The shared context, `width` by `height` pixels on its first creation.
    static GLContext& get(int width = 600, int height = 600);

    int width() const { return width_; }
    int height() const { return height_; }
    void makeCurrent();

    // The back buffer's pixels, RGBA, bottom row first.
    std::vector<std::uint8_t> readPixels() const;
    // Saves the back buffer as a PNG (via ImageMagick when present) or PPM file.
    void saveScreenshot(const std::string& path) const;

    ~GLContext();

private:
    GLContext(int width, int height);

    int width_;
    int height_;
    void* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace lumenfell::test
