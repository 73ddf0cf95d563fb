/*
 * Decodes a TGA stream into a zero-padded block with power-of-two sides. loadImage() takes the
 * whole stream into memory, parses the header through a bounds-checked reader, refuses unsupported
 * types and bad sizes, and then copies the pixels, reordering rows and channels as the depth and
 * `flipped` ask. The sizes and depth go into one record shared by the whole program, which the
 * getLast methods read, so callers have to fetch them before the next load.
 */
#include "render/texture/TGALoader.h"

#include <bit>
#include <iterator>
#include <stdexcept>
#include <string>

#include "util/Errors.h"

namespace lumenfell::render {

namespace {

struct LastImage {
    int texWidth = 0;
    int texHeight = 0;
    int width = 0;
    int height = 0;
    int depth = 0;
};

LastImage last;

constexpr std::size_t kHeaderSize = 18;
constexpr int kUncompressedTrueColour = 2;
// Larger than any texture a driver takes.
constexpr int kMaxSide = 16384;

// A read position over the file's bytes. Each read goes through need(), which throws IoError
// before the position can pass the end. The bytes and the name are only referred to, so both must
// outlive the reader.
class ByteReader {
public:
    ByteReader(const std::string& bytes, std::string_view name) : bytes_(bytes), name_(name) {}

    std::uint8_t u8() {
        need(1);
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }
    std::int16_t i16() {
        const std::uint8_t lo = u8();
        const std::uint8_t hi = u8();
        // The low byte comes first: 0x00 0x01 gives 256. The value is signed, so 0xFF 0xFF gives
        // -1, which loadImage() refuses as a size.
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
    }
    void skip(std::size_t count) {
        need(count);
        pos_ += count;
    }
    std::size_t left() const { return bytes_.size() - pos_; }
    const std::uint8_t* here() const {
        return reinterpret_cast<const std::uint8_t*>(bytes_.data()) + pos_;
    }
    void need(std::size_t count) const {
        // Comparing with what is left, rather than adding to pos_, keeps a huge count from
        // wrapping around.
        if (left() < count) {
            throw util::IoError("Unable to read " + std::string(name_) +
                                ": the data ends at byte " + std::to_string(bytes_.size()) + ", " +
                                std::to_string(count) + " more expected");
        }
    }

private:
    const std::string& bytes_;
    std::string_view name_;
    std::size_t pos_ = 0;
};

}  // namespace

int TGALoader::get2Fold(int n) {
    // Doubling past 2^30 would overflow int.
    if (n > (1 << 30)) {
        throw std::out_of_range("No power of two of 32 bits reaches " + std::to_string(n));
    }
    // Starting at 2 makes 1, 0 and negative numbers all give 2; 48 gives 64, and 64 stays 64.
    int fold = 2;
    while (fold < n) {
        fold *= 2;
    }
    return fold;
}

std::vector<std::uint8_t> TGALoader::loadImage(std::istream& in, bool flipped,
                                               std::string_view name) {
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ByteReader reader(bytes, name);
    reader.need(kHeaderSize);

    const std::uint8_t idLength = reader.u8();
    const int colourMapType = reader.u8();
    const int imageType = reader.u8();
    reader.skip(9);  // the colour map's layout and the image origin: unused
    const int width = reader.i16();
    const int height = reader.i16();
    const int depth = reader.u8();
    reader.skip(1);  // the descriptor: rows are always taken bottom first

    // Recorded before the checks, so an image refused below still replaces the previous sizes. The
    // 16-bit sizes keep get2Fold() well within its limit.
    last = {get2Fold(width), get2Fold(height), width, height, depth};
    // Run-length-encoded and colour-mapped pixels would read as garbage.
    if (imageType != kUncompressedTrueColour || colourMapType != 0) {
        throw util::IoError(
            "Unable to read " + std::string(name) + ": image type " + std::to_string(imageType) +
            (colourMapType != 0 ? " with a colour map" : "") + " is not uncompressed true-colour");
    }
    // Zero passes: an image 0 wide has no pixels to copy and gives an all-zero block 2 wide.
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        throw util::IoError("Unable to read " + std::string(name) + ": bad image size " +
                            std::to_string(width) + " by " + std::to_string(height));
    }
    // The image ID, of the length given in the header's first byte, lies between header and
    // pixels. No colour map follows it, since those images were refused above.
    reader.skip(idLength);

    const int bytesPerPixel = depth == 32 ? 4 : 3;
    const bool decoded = depth == 24 || depth == 32;
    // The header's sizes are checked against the data before anything is allocated,
    // so a lying header can neither make us read past the data nor ask for gigabytes.
    // Undecoded depths still have to carry their pixels, at least a byte each.
    const auto fileBytesPerPixel = static_cast<std::size_t>(depth > 8 ? (depth + 7) / 8 : 1);
    reader.need(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                fileBytesPerPixel);
    const auto texWidth = static_cast<std::size_t>(last.texWidth);
    // Value-initialised to zero, which gives the padding its content. A 48 by 20 image at 24 bits
    // gets 64 * 32 * 3 = 6144 bytes.
    std::vector<std::uint8_t> block(texWidth * static_cast<std::size_t>(last.texHeight) *
                                    static_cast<std::size_t>(bytesPerPixel));
    if (!decoded) {
        return block;
    }

    const std::uint8_t* pixel = reader.here();
    // Unflipped 32-bit pixels become native 32-bit A8R8G8B8 values, the cursor's form.
    constexpr bool kLittleEndian = std::endian::native == std::endian::little;
    for (int k = 0; k < height; ++k) {
        // 24-bit images are reversed whatever `flipped` says; only 32-bit ones follow it. With a
        // height of 20 the file's first row goes to row 19, so the picture fills rows 0 to 19 and
        // the padding comes after it.
        const int row = (depth == 24 || flipped) ? height - 1 - k : k;
        std::uint8_t* out = block.data() + static_cast<std::size_t>(row) * texWidth *
                                               static_cast<std::size_t>(bytesPerPixel);
        // `pixel` runs on from row to row because the file's rows are packed tight, while `out` is
        // set afresh for each row to step over the padding on the right.
        for (int j = 0; j < width; ++j, pixel += bytesPerPixel, out += bytesPerPixel) {
            const std::uint8_t b = pixel[0];
            const std::uint8_t g = pixel[1];
            const std::uint8_t r = pixel[2];
            if (depth == 24) {
                out[0] = r;
                out[1] = g;
                out[2] = b;
                continue;
            }
            const std::uint8_t a = pixel[3];
            if (a == 0) {
                // The loop header still advances both pointers, so skipping a pixel keeps them in
                // step.
                continue;  // fully transparent pixels stay all zero
            }
            if (flipped) {
                out[0] = r;
                out[1] = g;
                out[2] = b;
                out[3] = a;
            } else if (kLittleEndian) {
                // The word 0xAARRGGBB lies in little-endian memory as B, G, R, A, the same order
                // as in the file.
                out[0] = b;
                out[1] = g;
                out[2] = r;
                out[3] = a;
            } else {
                out[0] = a;
                out[1] = r;
                out[2] = g;
                out[3] = b;
            }
        }
    }
    return block;
}

int TGALoader::getLastDepth() {
    return last.depth;
}
int TGALoader::getLastWidth() {
    return last.width;
}
int TGALoader::getLastHeight() {
    return last.height;
}
int TGALoader::getLastTexWidth() {
    return last.texWidth;
}
int TGALoader::getLastTexHeight() {
    return last.texHeight;
}

}  // namespace lumenfell::render
