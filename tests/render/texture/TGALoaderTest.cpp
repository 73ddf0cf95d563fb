/*
 * Builds TGA files in memory with makeTga, runs them through TGALoader::loadImage and checks the
 * padded pixel block that comes back. Sizes and depth are not part of that result: the loader
 * keeps them from the latest load in static getters, so a test must read them before it loads
 * again. The failure tests start from a good file, patch header bytes or cut the data, and expect
 * an IoError whose text names the resource.
 */
#include "render/texture/TGALoader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <sstream>
#include <string>

#include "render/texture/TgaFixture.h"
#include "util/Errors.h"

namespace lumenfell::render {
namespace {

using test::makeTga;
using test::Rgba;

// The last argument is the name the loader puts into its error messages; the failure tests below
// look for exactly this string.
std::vector<std::uint8_t> load(const std::string& file, bool flipped = true) {
    std::istringstream in(file);
    return TGALoader::loadImage(in, flipped, "res/test.tga");
}

// The file with other sizes written into its header.
std::string withSize(std::string file, int width, int height) {
    // TGA stores sizes low byte first, so 20000 (0x4E20) becomes 0x20, 0x4E. The pixel data is
    // left as it was, which lets a header claim more than the file holds. The string must already
    // hold at least 16 bytes.
    file[12] = static_cast<char>(width & 0xFF);
    file[13] = static_cast<char>((width >> 8) & 0xFF);
    file[14] = static_cast<char>(height & 0xFF);
    file[15] = static_cast<char>((height >> 8) & 0xFF);
    return file;
}

// Every pixel of a 3 by 2 picture differs, so a pixel in the wrong place shows.
Rgba distinct(int x, int y) {
    // Alpha runs from 100 to 112 and so is never 0; a fully transparent pixel would be cleared to
    // zero and lose its colour.
    return {static_cast<std::uint8_t>(10 + x), static_cast<std::uint8_t>(20 + y), 30,
            static_cast<std::uint8_t>(100 + x + 10 * y)};
}

TEST(TGALoader, PlacesEveryPixelAndPadsWithZero) {
    struct Case {
        int depth;
        bool flipped;
    };
    for (const Case c : {Case{24, true}, Case{24, false}, Case{32, true}, Case{32, false}}) {
        SCOPED_TRACE(std::to_string(c.depth) + (c.flipped ? " flipped" : " unflipped"));
        const auto block = load(makeTga(3, 2, c.depth, distinct), c.flipped);
        const std::size_t bpp = c.depth / 8;
        ASSERT_EQ(block.size(), 4U * 2U * bpp) << "3 by 2 is padded to 4 by 2";
        EXPECT_EQ(TGALoader::getLastTexWidth(), 4);
        EXPECT_EQ(TGALoader::getLastTexHeight(), 2);
        for (int row = 0; row < 2; ++row) {
            for (int x = 0; x < 4; ++x) {
                // Rows are 4 pixels wide after padding: at 32 bits, row 1, x 2 starts at byte (4 +
                // 2) * 4 = 24.
                const std::uint8_t* got = block.data() + (row * 4 + x) * bpp;
                // Starts as zeros and stays so for x = 3, the padding column.
                std::array<std::uint8_t, 4> want{};
                if (x < 3) {
                    // Flipped and every 24-bit read put the picture's top row first;
                    // an unflipped 32-bit read keeps the file's bottom-first rows.
                    const bool topFirst = c.flipped || c.depth == 24;
                    const Rgba p = distinct(x, topFirst ? row : 1 - row);
                    want = {p.r, p.g, p.b, p.a};
                    if (c.depth == 32 && !c.flipped) {
                        want = {p.b, p.g, p.r, p.a};  // native little-endian A8R8G8B8
                    }
                }
                // Comparing bpp bytes leaves the alpha in want out of the 24-bit cases.
                EXPECT_EQ(std::memcmp(got, want.data(), bpp), 0) << "row " << row << " x " << x;
            }
        }
    }
}

TEST(TGALoader, UnflippedPixelsAreNativeArgbValues) {
    // The file holds the bytes 10 20 30 FF (blue, green, red, alpha), which a little-endian
    // machine reads as 0xFF302010.
    const auto block = load(makeTga(1, 1, 32, Rgba{0x30, 0x20, 0x10, 0xFF}), false);
    std::uint32_t value = 0;
    // Copying avoids reading a byte buffer through a pointer of another type.
    std::memcpy(&value, block.data(), 4);
    EXPECT_EQ(value, 0xFF302010U);
}

TEST(TGALoader, PadsToPowersOfTwoAndRemembersTheSizes) {
    const auto block = load(makeTga(30, 32, 32, Rgba{3, 2, 1, 255}));
    // Width 30 grows to 32 and height 32 stays, giving 32 * 32 * 4 bytes.
    EXPECT_EQ(block.size(), 4096U);
    EXPECT_EQ(TGALoader::getLastWidth(), 30);
    EXPECT_EQ(TGALoader::getLastHeight(), 32);
    EXPECT_EQ(TGALoader::getLastTexWidth(), 32);
    EXPECT_EQ(TGALoader::getLastTexHeight(), 32);
    EXPECT_EQ(TGALoader::getLastDepth(), 32);
    for (int row = 0; row < 32; ++row) {
        // The default flipped load gives RGBA order, so the first byte is the red value 3.
        EXPECT_EQ(block[(row * 32 + 29) * 4], 3) << "the image reaches column 29";
        for (int col = 30; col < 32; ++col) {
            for (int c = 0; c < 4; ++c) {
                EXPECT_EQ(block[(row * 32 + col) * 4 + c], 0);
            }
        }
    }
    // Sizes that are already powers of two do not grow: 256 * 256 * 3 bytes.
    EXPECT_EQ(load(makeTga(256, 256, 24, Rgba{1, 1, 1})).size(), 196608U);
    // A side of 1 is padded to 2, although 1 is itself a power of two.
    EXPECT_EQ(load(makeTga(1, 1, 24, Rgba{1, 1, 1})).size(), 2U * 2 * 3);
    EXPECT_EQ(TGALoader::getLastTexWidth(), 2);
    EXPECT_EQ(TGALoader::getLastTexHeight(), 2);
}

TEST(TGALoader, TransparentPixelsAreAllZero) {
    for (const bool flip : {true, false}) {
        // A 2 by 2 picture gets no padding, so each zero checked here comes from a real pixel
        // whose colour was 10, 20, 30.
        const auto block = load(makeTga(2, 2, 32, Rgba{10, 20, 30, 0}), flip);
        for (const std::uint8_t b : block) {
            EXPECT_EQ(b, 0);
        }
    }
    // 24-bit pixels have no alpha to go by: black stays black, colours stay.
    const auto rgb = load(makeTga(1, 1, 24, Rgba{10, 20, 30, 0}));
    EXPECT_EQ(rgb[0], 10);
    EXPECT_EQ(rgb[2], 30);
}

TEST(TGALoader, SkipsTheImageIdAndIgnoresTrailingData) {
    // Red counts the pixels from the top left, 0 and 1 above 2 and 3, so a read that starts at the
    // wrong byte shows up. The five id bytes sit between the header and the pixels.
    std::string file = makeTga(
        2, 2, 24,
        [](int x, int y) {
            return Rgba{static_cast<std::uint8_t>(x + 2 * y), 8, 7};
        },
        5);
    file += std::string(26, 'F');  // a TGA 2.0 footer
    const auto block = load(file);
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[3], 1);
    EXPECT_EQ(block[6], 2);
    EXPECT_EQ(block[9], 3);
    // The last byte of the 12-byte block is the fourth pixel's blue.
    EXPECT_EQ(block[11], 7);
}

TEST(TGALoader, OtherDepthsGiveAnEmptyRgbBlock) {
    for (const int depth : {8, 16}) {
        std::string file = makeTga(4, 4, 24, Rgba{9, 9, 9});
        file[16] = static_cast<char>(depth);
        // Leaves as many pixel bytes as the patched depth calls for: 34 bytes in total at 8 bits,
        // 50 at 16. The file is therefore complete, and its nonzero bytes must still not reach the
        // block.
        file.resize(18 + 4 * 4 * depth / 8);
        const auto block = load(file);
        EXPECT_EQ(block.size(), 4U * 4 * 3);
        EXPECT_EQ(TGALoader::getLastDepth(), depth);
        for (const std::uint8_t b : block) {
            EXPECT_EQ(b, 0);
        }
    }
}

// A run-length-encoded or colour-mapped file would decode into garbage pixels.
TEST(TGALoader, EveryImageTypeButUncompressedTrueColourIsRefused) {
    const std::string good = makeTga(2, 2, 32, Rgba{1, 2, 3, 255});
    const struct {
        int colourMapType;
        int imageType;
        const char* message;
    } cases[] = {
        {0, 0, "image type 0 is not uncompressed true-colour"},  // no image data
        {1, 1, "image type 1 with a colour map is not uncompressed true-colour"},
        {0, 3, "image type 3 is not uncompressed true-colour"},  // grey
        {1, 9, "image type 9 with a colour map is not uncompressed true-colour"},
        {0, 10, "image type 10 is not uncompressed true-colour"},  // run-length true-colour
        {0, 11, "image type 11 is not uncompressed true-colour"},
        {1, 2, "image type 2 with a colour map is not uncompressed true-colour"},
    };
    for (const auto& c : cases) {
        // Starting again from the good file keeps one case's patch out of the next.
        std::string file = good;
        file[1] = static_cast<char>(c.colourMapType);
        file[2] = static_cast<char>(c.imageType);
        try {
            load(file);
            ADD_FAILURE() << "read image type " << c.imageType;
        } catch (const util::IoError& failure) {
            EXPECT_STREQ(failure.what(),
                         (std::string("Unable to read res/test.tga: ") + c.message).c_str());
        }
    }
    // The unpatched file loads, so the refusals above come from the two type bytes alone.
    EXPECT_EQ(load(good).size(), 2U * 2 * 4);
}

TEST(TGALoader, CutShortOrLyingDataIsAnIoErrorNamingTheResource) {
    const std::string whole = makeTga(4, 4, 32, Rgba{1, 2, 3, 4});
    std::string sixteenBit = makeTga(4, 4, 24, Rgba{});
    sixteenBit[16] = 16;
    std::string idPastTheEnd = makeTga(1, 1, 24, Rgba{});
    // The id is said to be 200 bytes long in a file of 21 bytes.
    idPastTheEnd[0] = static_cast<char>(200);
    // The whole file is 18 header bytes and 64 pixel bytes. A width of -5 is written as the bytes
    // FB FF, and 20000 by 1 at 32 bits would need 80000 bytes.
    const std::string cases[] = {
        "",
        whole.substr(0, 10),
        whole.substr(0, 18),                // no pixels at all
        whole.substr(0, whole.size() - 1),  // one byte short
        withSize(whole, 32767, 32767),      // a huge size with 64 bytes of data
        withSize(whole, -5, 4),
        withSize(whole, 20000, 1),
        withSize(sixteenBit, 16000, 16000),  // no pixel data to show for a 16-bit image
        idPastTheEnd,
    };
    for (const std::string& file : cases) {
        try {
            load(file);
            ADD_FAILURE() << "no failure for " << file.size() << " bytes";
        } catch (const util::IoError& failure) {
            // The cases fail for different reasons, so just the resource name is checked and not
            // the wording.
            EXPECT_NE(std::string(failure.what()).find("res/test.tga"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace lumenfell::render
