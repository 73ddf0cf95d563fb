/*
 * Reads a TGA resource and repacks its pixels into the tight frame-by-frame form a native cursor
 * is made from. Each image method loads the unflipped block, then cutFrames() checks it and copies
 * the rows out of the padded power-of-two layout; the two cursor methods wrap the result in a
 * platform::Cursor. The image's depth and sizes come from TGALoader's record of the last load, so
 * no other image may be loaded between loadImage() and cutFrames().
 */
#include "render/texture/CursorLoader.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "render/texture/TGALoader.h"
#include "util/Errors.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {

namespace {

// `frames` images of width × height pixels taken from the unflipped block (bottom row
// first, rows texWidth pixels apart), one above the other.
std::vector<std::uint32_t> cutFrames(std::string_view ref, const std::vector<std::uint8_t>& block,
                                     int width, int height, int frames) {
    const int texWidth = TGALoader::getLastTexWidth();
    const int texHeight = TGALoader::getLastTexHeight();
    const auto fail = [&](const std::string& why) {
        throw util::DisplayError("Unable to create a cursor from " + std::string(ref) + ": " + why);
    };
    // A 24-bit block holds only 3 bytes a pixel, so the copy below, which steps by 4, would run
    // past its end.
    if (TGALoader::getLastDepth() != 32) {
        fail("the image has " + std::to_string(TGALoader::getLastDepth()) +
             " bits a pixel, 32 needed");
    }
    // The product is taken in long long because a large height times frames could overflow int.
    // Once it is known to fit texHeight, the int product in the loop is in range too and no row is
    // read beyond the block.
    if (width <= 0 || height <= 0 || frames <= 0 || width > texWidth ||
        static_cast<long long>(height) * frames > texHeight) {
        fail(std::to_string(frames) + " frames of " + std::to_string(width) + " by " +
             std::to_string(height) + " do not fit the image");
    }
    // Rows are copied one by one, so an image whose width is not a power of two
    // still lines up.
    std::vector<std::uint32_t> images(static_cast<std::size_t>(width) *
                                      static_cast<std::size_t>(height) *
                                      static_cast<std::size_t>(frames));
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // An image 48 wide sits in rows of 64 pixels: row 1 is read from byte 64 * 4 = 256 of the
    // block and written at pixel 48 of the result, 192 bytes long. Frames narrower than the image
    // take its leftmost columns.
    for (int row = 0; row < height * frames; ++row) {
        std::memcpy(
            images.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width),
            block.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(texWidth) * 4,
            rowBytes);
    }
    return images;
}

}  // namespace

CursorLoader& CursorLoader::get() {
    static CursorLoader single;
    return single;
}

platform::CursorImage CursorLoader::getCursorImage(std::string_view ref, int x, int y) const {
    const auto stream = util::ResourceLoader::getResourceAsStream(ref);
    // Unflipped 32-bit pixels are already native A8R8G8B8 words, which is why cutFrames() can copy
    // their bytes straight into uint32_t values.
    const std::vector<std::uint8_t> block = TGALoader::loadImage(*stream, false, ref);
    const int width = TGALoader::getLastWidth();
    const int height = TGALoader::getLastHeight();
    // A still image is a single frame of the whole picture, with an empty list of delays.
    return {width, height, x, y, 1, cutFrames(ref, block, width, height, 1), {}};
}

platform::CursorImage CursorLoader::getAnimatedCursorImage(std::string_view ref, int x, int y,
                                                           int width, int height,
                                                           std::span<const int> delays) const {
    const auto stream = util::ResourceLoader::getResourceAsStream(ref);
    const std::vector<std::uint8_t> block = TGALoader::loadImage(*stream, false, ref);
    // The number of delays decides the number of frames: four delays with a height of 32 need 128
    // rows. No delays means 0 frames, which cutFrames() refuses with a DisplayError.
    const int frames = static_cast<int>(delays.size());
    return {width,
            height,
            x,
            y,
            frames,
            cutFrames(ref, block, width, height, frames),
            {delays.begin(), delays.end()}};
}

std::unique_ptr<platform::Cursor> CursorLoader::getCursor(std::string_view ref, int x,
                                                          int y) const {
    return std::make_unique<platform::Cursor>(getCursorImage(ref, x, y));
}

std::unique_ptr<platform::Cursor> CursorLoader::getAnimatedCursor(
    std::string_view ref, int x, int y, int width, int height, std::span<const int> delays) const {
    return std::make_unique<platform::Cursor>(
        getAnimatedCursorImage(ref, x, y, width, height, delays));
}

}  // namespace lumenfell::render
