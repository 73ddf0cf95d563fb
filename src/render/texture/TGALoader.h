#pragma once

#include <cstdint>
#include <istream>
#include <string_view>
#include <vector>

namespace lumenfell::render {

// Reads uncompressed true-colour TGA images (24 or 32 bits a pixel, rows stored
// bottom first) into a block whose sides are rounded up to powers of two, ready
// for OpenGL, and remembers the sizes of the last image read.
class TGALoader {
public:
    TGALoader() = delete;

    // The pixels as RGB (24-bit) or RGBA (32-bit) bytes, texWidth by texHeight,
    // zero where the image does not reach. Flipped puts the picture's top row
    // first; unflipped keeps the file's bottom-first order (what cursors want) and
    // stores 32-bit pixels as native A8R8G8B8 values. A 32-bit pixel with alpha 0
    // comes out all zero. Other depths give an all-zero RGB block.
    // Throws IoError naming `name` when the image is not uncompressed true-colour
    // (image type 2, no colour map), the data is cut short or the header's sizes are
    // negative, above 16384 or larger than the data holds.
    static std::vector<std::uint8_t> loadImage(std::istream& in, bool flipped = true,
                                               std::string_view name = "TGA image");

    static int getLastDepth();
    static int getLastWidth();
    static int getLastHeight();
    static int getLastTexWidth();
    static int getLastTexHeight();

    // The smallest power of two that is at least n, and never below 2.
    static int get2Fold(int n);
};

}  // namespace lumenfell::render
