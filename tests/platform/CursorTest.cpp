/*
 * Checks how cursor images are turned over, which sizes the Cursor constructor refuses, and how an
 * animated cursor steps through its frames. The first two need no display; the last runs in a
 * child process against a virtual X server and reports back through its exit code.
 */
#include "platform/Cursor.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/Xvfb.h"
#include "util/Errors.h"

namespace lumenfell::platform {
namespace {

TEST(Cursor, FlipRowsTurnsBottomFirstRowsTopFirst) {
    // 2 by 3, rows bottom first: 1 2 / 3 4 / 5 6.
    const std::vector<std::uint32_t> bottomFirst = {1, 2, 3, 4, 5, 6};
    // Whole rows change places while the pixels inside a row keep their order, so the same six
    // pixels give another result for each width.
    EXPECT_EQ(Cursor::flipRows(bottomFirst, 2, 3), (std::vector<std::uint32_t>{5, 6, 3, 4, 1, 2}));
    EXPECT_EQ(Cursor::flipRows(bottomFirst, 3, 2), (std::vector<std::uint32_t>{4, 5, 6, 1, 2, 3}));
    EXPECT_EQ(Cursor::flipRows(bottomFirst, 6, 1), bottomFirst);
}

CursorImage image(int width, int height, int x, int y, int frames = 1) {
    CursorImage made{width, height, x, y, frames, {}, {}};
    made.images.assign(static_cast<std::size_t>(width * height * frames), 0xFF00FF00U);
    return made;
}

TEST(Cursor, SizesThatDoNotFitAreDisplayErrors) {
    CursorImage shortImages = image(4, 4, 0, 0);
    shortImages.images.pop_back();
    CursorImage delays = image(4, 4, 0, 0, 2);
    delays.delays = {10};
    // The hot spot must lie inside the image, 0 to 3 for a side of 4. The last two have a pixel
    // too few, and one delay for two frames.
    for (const CursorImage& bad : {image(0, 4, 0, 0), image(4, 4, 4, 0), image(4, 4, 0, 4),
                                   image(4, 4, -1, 0), shortImages, delays}) {
        EXPECT_THROW(Cursor{bad}, util::DisplayError);
    }
}

// Exits 0 (at once: the X libraries keep what they allocated) when an animated cursor is made,
// installed and steps through its frames.
void makeAndInstall(const std::string& display) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::_Exit(3);
    }
    CursorImage frames = image(64, 64, 3, 61, 2);
    frames.delays = {10, 30};
    Cursor cursor(frames);
    cursor.install();
    if (!cursor.isInstalled() || cursor.getFrame() != 0) {
        std::_Exit(4);
    }
    cursor.update(9);
    const int stillFirst = cursor.getFrame();
    cursor.update(1);
    const int second = cursor.getFrame();
    // The delays 10 and 30 make a cycle of 40. After 9 + 1 frame 1 has just begun, so 30 ends it
    // and 40 * 1000 adds a thousand whole cycles, which lands on frame 0 again.
    cursor.update(30 + 40 * 1000);
    if (stillFirst != 0 || second != 1 || cursor.getFrame() != 0 || !cursor.isInstalled()) {
        std::_Exit(5);
    }
    std::_Exit(0);
}

TEST(CursorDeathTest, IsMadeAndInstalledOnARealDisplay) {
    const test::Xvfb server("320x240x24");
    if (server.display().empty()) {
        GTEST_SKIP() << "no Xvfb";
    }
    EXPECT_EXIT(makeAndInstall(server.display()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lumenfell::platform
