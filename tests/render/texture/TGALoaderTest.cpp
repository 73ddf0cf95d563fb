#include "render/texture/TGALoader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "util/Errors.h"

namespace lumenfell::render {
namespace {

// A TGA file of the given size and depth; pixel i (in file order) has the bytes
// produced by `pixel(i)`.
template <typename PixelFn>
std::string tga(int width, int height, int depth, PixelFn pixel, int idLength = 0) {
    std::string out(18, '\0');
    out[0] = static_cast<char>(idLength);
    out[2] = 2;
    out[12] = static_cast<char>(width & 0xFF);
    out[13] = static_cast<char>(width >> 8);
    out[14] = static_cast<char>(height & 0xFF);
    out[15] = static_cast<char>(height >> 8);
    out[16] = static_cast<char>(depth);
    out[17] = depth == 32 ? 8 : 0;
    out += std::string(static_cast<std::size_t>(idLength), 'I');
    for (int i = 0; i < width * height; ++i) {
        out += pixel(i);
    }
    return out;
}

// The file with other sizes written into its header.
std::string withSize(std::string file, int width, int height) {
    file[12] = static_cast<char>(width & 0xFF);
    file[13] = static_cast<char>((width >> 8) & 0xFF);
    file[14] = static_cast<char>(height & 0xFF);
    file[15] = static_cast<char>((height >> 8) & 0xFF);
    return file;
}

std::vector<std::uint8_t> load(const std::string& file, bool flipped = true) {
    std::istringstream in(file);
    return TGALoader::loadImage(in, flipped, "res/test.tga");
}

std::string bytes(int b, int g, int r, int a = -1) {
    std::string s{static_cast<char>(b), static_cast<char>(g), static_cast<char>(r)};
    if (a >= 0) {
        s += static_cast<char>(a);
    }
    return s;
}

TEST(TGALoader, PadsToPowersOfTwoAndRemembersTheSizes) {
    const auto block = load(tga(30, 32, 32, [](int) { return bytes(1, 2, 3, 255); }));
    EXPECT_EQ(block.size(), 4096U);
    EXPECT_EQ(TGALoader::getLastWidth(), 30);
    EXPECT_EQ(TGALoader::getLastHeight(), 32);
    EXPECT_EQ(TGALoader::getLastTexWidth(), 32);
    EXPECT_EQ(TGALoader::getLastTexHeight(), 32);
    EXPECT_EQ(TGALoader::getLastDepth(), 32);
    for (int row = 0; row < 32; ++row) {
        EXPECT_EQ(block[(row * 32 + 29) * 4], 3) << "the image reaches column 29";
        for (int col = 30; col < 32; ++col) {
            for (int c = 0; c < 4; ++c) {
                EXPECT_EQ(block[(row * 32 + col) * 4 + c], 0);
            }
        }
    }
    EXPECT_EQ(load(tga(256, 256, 24, [](int) { return bytes(1, 1, 1); })).size(), 196608U);
    EXPECT_EQ(load(tga(1, 1, 24, [](int) { return bytes(1, 1, 1); })).size(), 2U * 2 * 3);
    EXPECT_EQ(TGALoader::getLastTexWidth(), 2);
}

TEST(TGALoader, RowOrderAndChannelOrder) {
    // 2 by 2; file pixel 0 is the picture's bottom-left.
    const auto pixel32 = [](int i) {
        return i == 0 ? bytes(10, 20, 30, 255) : bytes(0, 0, 0, 255);
    };
    const auto flipped = load(tga(2, 2, 32, pixel32), true);
    EXPECT_EQ((std::vector<std::uint8_t>(flipped.begin() + 8, flipped.begin() + 12)),
              (std::vector<std::uint8_t>{30, 20, 10, 255}))
        << "flipped: bottom-left lands in the last row as RGBA";
    const auto unflipped = load(tga(2, 2, 32, pixel32), false);
    EXPECT_EQ((std::vector<std::uint8_t>(unflipped.begin(), unflipped.begin() + 4)),
              (std::vector<std::uint8_t>{10, 20, 30, 255}))
        << "unflipped: row 0, native A8R8G8B8";

    const auto pixel24 = [](int i) { return i == 0 ? bytes(10, 20, 30) : bytes(0, 0, 0); };
    for (const bool flip : {true, false}) {
        const auto rgb = load(tga(2, 2, 24, pixel24), flip);
        EXPECT_EQ((std::vector<std::uint8_t>(rgb.begin() + 6, rgb.begin() + 9)),
                  (std::vector<std::uint8_t>{30, 20, 10}));
    }
}

TEST(TGALoader, TransparentPixelsAreAllZero) {
    for (const bool flip : {true, false}) {
        const auto block = load(tga(2, 2, 32, [](int) { return bytes(10, 20, 30, 0); }), flip);
        for (const std::uint8_t b : block) {
            EXPECT_EQ(b, 0);
        }
    }
}

TEST(TGALoader, SkipsTheImageIdAndIgnoresTrailingData) {
    std::string file = tga(
        2, 2, 24, [](int) { return bytes(7, 8, 9); }, 5);
    file += std::string(26, 'F');  // a TGA 2.0 footer
    const auto block = load(file);
    EXPECT_EQ(block[0], 9);
    EXPECT_EQ(block[11], 7);
}

TEST(TGALoader, OtherDepthsGiveAnEmptyRgbBlock) {
    for (const int depth : {8, 16}) {
        const auto block = load(tga(4, 4, depth, [](int) { return std::string(); }));
        EXPECT_EQ(block.size(), 4U * 4 * 3);
        EXPECT_EQ(TGALoader::getLastDepth(), depth);
        for (const std::uint8_t b : block) {
            EXPECT_EQ(b, 0);
        }
    }
}

TEST(TGALoader, CutShortOrLyingDataIsAnIoErrorNamingTheResource) {
    const std::string whole = tga(4, 4, 32, [](int) { return bytes(1, 2, 3, 4); });
    const std::string cases[] = {
        "",
        whole.substr(0, 10),
        whole.substr(0, 18),                // no pixels at all
        whole.substr(0, whole.size() - 1),  // one byte short
        withSize(whole, 32767, 32767),      // a huge size with 64 bytes of data
        withSize(whole, -5, 4),
        withSize(tga(4, 4, 16, [](int) { return std::string(); }), 30000, 30000),
    };
    for (const std::string& file : cases) {
        try {
            load(file);
            ADD_FAILURE() << "no failure for " << file.size() << " bytes";
        } catch (const util::IoError& failure) {
            EXPECT_NE(std::string(failure.what()).find("res/test.tga"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace lumenfell::render
