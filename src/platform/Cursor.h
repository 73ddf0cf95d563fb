#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lumenfell::platform {

// What a native cursor is made from.
struct CursorImage {
    int width = 0;
    int height = 0;
    int xHotspot = 0;  // from the left
    int yHotspot = 0;  // from the bottom row
    int numImages = 0;
    // numImages images of width × height 32-bit A8R8G8B8 values, each bottom row
    // first, one after another.
    std::vector<std::uint32_t> images;
    // Empty, or one delay in milliseconds per image.
    std::vector<int> delays;
};

// A native colour mouse cursor: one image, or an animation of several.
class Cursor {
public:
    // Throws DisplayError when the sizes do not fit or the window and input layer
    // cannot make the cursor (its video system must be running).
    explicit Cursor(CursorImage image);
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    const CursorImage& getImage() const { return image_; }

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
    CursorImage image_;
    std::vector<void*> frames_;  // SDL_Cursor*, one per image
    int frame_ = 0;
    long long intoCycle_ = 0;  // milliseconds into the animation
};

}  // namespace lumenfell::platform
