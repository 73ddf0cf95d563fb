/*
 * Checks how TGA images become cursor images: packed ARGB pixels, bottom row first, with a hot
 * spot and, for animations, frames and delays. Each test registers an image made in memory and
 * loads it by name. The pixel values encode their own position, so a wrong row, column or channel
 * shows up as a wrong number.
 */
#include "render/texture/CursorLoader.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "render/texture/TgaFixture.h"
#include "util/Errors.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {
namespace {

using test::makeTga;
using test::Rgba;

// Red and green hold x and y, which fit a byte for the sizes used here. Alpha stays between 128
// and 191, so a loader that drops it or makes it opaque is caught.
Rgba numbered(int x, int y) {
    return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7,
            static_cast<std::uint8_t>(128 + x % 64)};
}

std::uint32_t argb(const Rgba& c) {
    // The casts come before the shifts because a byte is promoted to int, where an alpha of 128 or
    // more would reach the sign bit. numbered(1, 2) gives 0x81010207.
    return (static_cast<std::uint32_t>(c.a) << 24) | (static_cast<std::uint32_t>(c.r) << 16) |
           (static_cast<std::uint32_t>(c.g) << 8) | c.b;
}

TEST(CursorLoader, TakesTheImageBottomRowFirstWithItsHotSpot) {
    // 64 by 64 like the game's, and 3 by 2, whose rows lie 4 pixels apart in the block.
    for (const auto [width, height] : {std::array{64, 64}, std::array{3, 2}}) {
        const std::string name =
            "test/cursor/" + std::to_string(width) + "x" + std::to_string(height) + ".tga";
        util::ResourceLoader::addResource(name, makeTga(width, height, 32, numbered));
        const platform::CursorImage cursor =
            CursorLoader::get().getCursorImage(name, 1, height - 2);
        EXPECT_EQ(cursor.width, width);
        EXPECT_EQ(cursor.height, height);
        EXPECT_EQ(cursor.xHotspot, 1);
        EXPECT_EQ(cursor.yHotspot, height - 2) << "y counts from the bottom row";
        EXPECT_EQ(cursor.numImages, 1);
        EXPECT_TRUE(cursor.delays.empty());
        ASSERT_EQ(cursor.images.size(), static_cast<std::size_t>(width * height));
        for (int row = 0; row < height; ++row) {
            for (int x = 0; x < width; ++x) {
                // The result has no gaps between rows. At width 3 pixel 3 is the start of row 1,
                // although the loaded block has padding there.
                ASSERT_EQ(cursor.images[static_cast<std::size_t>(row * width + x)],
                          argb(numbered(x, height - 1 - row)))
                    << width << "x" << height << " row " << row << " x " << x;
            }
        }
    }
}

TEST(CursorLoader, AnAnimationTakesItsFramesFromTheBottomUp) {
    util::ResourceLoader::addResource("test/cursor/animated.tga", makeTga(2, 4, 32, numbered));
    const std::array delays = {10, 30};
    const platform::CursorImage cursor =
        CursorLoader::get().getAnimatedCursorImage("test/cursor/animated.tga", 0, 1, 2, 2, delays);
    EXPECT_EQ(cursor.numImages, 2);
    EXPECT_EQ(cursor.delays, (std::vector<int>{10, 30}));
    ASSERT_EQ(cursor.images.size(), 8U);
    EXPECT_EQ(cursor.images[0], argb(numbered(0, 3))) << "frame 0 starts at the bottom row";
    // Entry 3 is row 1, column 1 of a 2 by 2 frame; counted from the bottom of the 4 rows that is
    // image row 2.
    EXPECT_EQ(cursor.images[3], argb(numbered(1, 2)));
    EXPECT_EQ(cursor.images[4], argb(numbered(0, 1))) << "frame 1 lies above it";
    EXPECT_EQ(cursor.images[7], argb(numbered(1, 0)));
}

TEST(CursorLoader, ImagesACursorCannotBeMadeFromFail) {
    util::ResourceLoader::addResource("test/cursor/rgb.tga", makeTga(4, 4, 24, Rgba{1, 2, 3}));
    util::ResourceLoader::addResource("test/cursor/rgba.tga", makeTga(4, 4, 32, numbered));
    const std::array oneDelay = {10};
    const std::array threeDelays = {10, 10, 10};
    const CursorLoader& loader = CursorLoader::get();
    // In turn: an image without alpha, a frame wider than the image, three delays for the two
    // frames that fit, and a frame height of zero, which cannot divide the image.
    const std::function<void()> notACursor[] = {
        [&] { loader.getCursorImage("test/cursor/rgb.tga", 0, 0); },
        [&] { loader.getAnimatedCursorImage("test/cursor/rgba.tga", 0, 0, 8, 2, oneDelay); },
        [&] { loader.getAnimatedCursorImage("test/cursor/rgba.tga", 0, 0, 4, 2, threeDelays); },
        [&] { loader.getAnimatedCursorImage("test/cursor/rgba.tga", 0, 0, 4, 0, oneDelay); },
    };
    for (const auto& make : notACursor) {
        EXPECT_THROW(make(), util::DisplayError);
    }
    // Sixteen pixels of 4 bytes need 64 bytes, so 40 cannot hold them. This counts as a failed
    // read and has its own error type, apart from the images refused above.
    util::ResourceLoader::addResource("test/cursor/cut.tga",
                                      makeTga(4, 4, 32, numbered).substr(0, 40));
    EXPECT_THROW(loader.getCursorImage("test/cursor/cut.tga", 0, 0), util::IoError);
}

}  // namespace
}  // namespace lumenfell::render
