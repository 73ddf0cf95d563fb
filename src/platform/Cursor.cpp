/*
 * Turns a set of ARGB images into SDL colour cursors, one per image, and plays them as an
 * animation by switching between them. The constructor checks the sizes, flips the images to top
 * row first and builds the frames. After install() has shown the first image, update() takes the
 * elapsed milliseconds and switches when a delay runs out; it does nothing while another cursor is
 * set. The SDL cursors belong to the object until its destructor frees them.
 */
#include "platform/Cursor.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "util/Errors.h"

namespace lumenfell::platform {

namespace {

[[noreturn]] void fail(const std::string& message) {
    throw util::DisplayError("Unable to create the cursor: " + message);
}

}  // namespace

// Row r lands at height - 1 - r: of three rows, 0 goes to 2, 1 stays and 2 goes to 0. The image
// must hold at least width × height values, as subspan() does not check its range.
std::vector<std::uint32_t> Cursor::flipRows(std::span<const std::uint32_t> image, int width,
                                            int height) {
    std::vector<std::uint32_t> flipped(image.size());
    const auto w = static_cast<std::size_t>(width);
    for (int row = 0; row < height; ++row) {
        const auto from = image.subspan(static_cast<std::size_t>(row) * w, w);
        std::copy(from.begin(), from.end(),
                  flipped.begin() +
                      static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - row) * w));
    }
    return flipped;
}

Cursor::Cursor(CursorImage image) : image_(std::move(image)) {
    const int width = image_.width;
    const int height = image_.height;
    const int numImages = image_.numImages;
    if (width <= 0 || height <= 0 || numImages <= 0) {
        fail("no image of " + std::to_string(width) + " by " + std::to_string(height) + ", " +
             std::to_string(numImages) + " frames");
    }
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::span<const std::uint32_t> images = image_.images;
    if (images.size() != pixels * static_cast<std::size_t>(numImages)) {
        fail(std::to_string(numImages) + " images of " + std::to_string(width) + " by " +
             std::to_string(height) + " need " +
             std::to_string(pixels * static_cast<std::size_t>(numImages)) + " pixels, " +
             std::to_string(images.size()) + " given");
    }
    if (!image_.delays.empty() && image_.delays.size() != static_cast<std::size_t>(numImages)) {
        fail(std::to_string(image_.delays.size()) + " delays for " + std::to_string(numImages) +
             " images");
    }
    const int xHotspot = image_.xHotspot;
    const int yHotspot = image_.yHotspot;
    if (xHotspot < 0 || yHotspot < 0 || xHotspot >= width || yHotspot >= height) {
        fail("the hot spot " + std::to_string(xHotspot) + ", " + std::to_string(yHotspot) +
             " lies outside the image");
    }
    for (int i = 0; i < numImages; ++i) {
        // SDL takes images top row first, and the hot spot from the top.
        std::vector<std::uint32_t> topFirst =
            flipRows(images.subspan(static_cast<std::size_t>(i) * pixels, pixels), width, height);
        // The surface borrows these pixels instead of copying them, so topFirst has to outlive it.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            topFirst.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
        if (surface == nullptr) {
            fail(SDL_GetError());
        }
        SDL_Cursor* cursor = SDL_CreateColorCursor(surface, xHotspot, height - 1 - yHotspot);
        SDL_FreeSurface(surface);
        if (cursor == nullptr) {
            // The reason is copied first because later SDL calls may overwrite it. The frames made
            // so far are freed here, since a constructor that throws never gets its destructor
            // run.
            const std::string reason = SDL_GetError();
            for (void* made : frames_) {
                SDL_FreeCursor(static_cast<SDL_Cursor*>(made));
            }
            fail(reason);
        }
        frames_.push_back(cursor);
    }
}

Cursor::~Cursor() {
    // SDL goes back to its default cursor when the current one is freed.
    for (void* frame : frames_) {
        SDL_FreeCursor(static_cast<SDL_Cursor*>(frame));
    }
}

void Cursor::install() {
    frame_ = 0;
    intoCycle_ = 0;
    SDL_SetCursor(static_cast<SDL_Cursor*>(frames_[0]));
}

bool Cursor::isInstalled() const {
    return SDL_GetCursor() == static_cast<SDL_Cursor*>(frames_[static_cast<std::size_t>(frame_)]);
}

void Cursor::update(int elapsedMs) {
    const std::vector<int>& delays = image_.delays;
    if (delays.empty() || frames_.size() < 2 || elapsedMs <= 0 || !isInstalled()) {
        return;
    }
    // Each image shows for its delay, at least a millisecond, round and round.
    long long cycle = 0;
    for (const int delay : delays) {
        cycle += std::max(delay, 1);
    }
    // Delays of 100, 50 and 0 make a cycle of 151 ms, so 140 ms in plus 30 elapsed wraps to 19,
    // back in image 0.
    intoCycle_ = (intoCycle_ + elapsedMs) % cycle;
    int frame = 0;
    // A position equal to end belongs to the next image: at 100, with delays 100 and 50, image 1
    // shows. The modulo keeps intoCycle_ below the cycle, so the loop stops before the delays run
    // out.
    for (long long end = std::max(delays[0], 1); end <= intoCycle_;
         end += std::max(delays[static_cast<std::size_t>(frame)], 1)) {
        ++frame;
    }
    if (frame != frame_) {
        frame_ = frame;
        SDL_SetCursor(static_cast<SDL_Cursor*>(frames_[static_cast<std::size_t>(frame_)]));
    }
}

}  // namespace lumenfell::platform
