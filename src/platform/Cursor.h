#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lumenfell::platform {

// A native colour mouse cursor: one image, or an animation of several.
class Cursor {
public:
    // `images` holds `numImages` images of width × height 32-bit A8R8G8B8 values,
    // each bottom row first, one after another. The hot spot's x counts from the
    // left, its y from the bottom row. `delays` is empty or holds one delay in
    // milliseconds per image. Throws DisplayError when the sizes do not fit or the
    // window and input layer cannot make the cursor.
    Cursor(int width, int height, int xHotspot, int yHotspot, int numImages,
           std::span<const std::uint32_t> images, std::span<const int> delays = {});
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    int getXHotspot() const { return xHotspot_; }
    int getYHotspot() const { return yHotspot_; }
    int getNumImages() const { return static_cast<int>(frames_.size()); }
    // The images as given: bottom row first.
    const std::vector<std::uint32_t>& getImages() const { return images_; }
    const std::vector<int>& getDelays() const { return delays_; }

    // Makes it the mouse cursor, showing its first image.
    void install();
    bool isInstalled() const;
    // Moves an installed animation on by the elapsed milliseconds.
    void update(int elapsedMs);
    // The image showing now.
    int getFrame() const { return frame_; }

    // An image of width × height values with its rows in the opposite order.
    static std::vector<std::uint32_t> flipRows(std::span<const std::uint32_t> image, int width,
                                               int height);

private:
    int width_;
    int height_;
    int xHotspot_;
    int yHotspot_;
    std::vector<std::uint32_t> images_;
    std::vector<int> delays_;
    std::vector<void*> frames_;  // SDL_Cursor*, one per image
    int frame_ = 0;
    long long intoCycle_ = 0;  // milliseconds into the animation
};

}  // namespace lumenfell::platform
