#include "platform/Cursor.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "util/Errors.h"

namespace lumenfell::platform {
namespace {

TEST(Cursor, FlipRowsTurnsBottomFirstRowsTopFirst) {
    // 2 by 3, rows bottom first: 1 2 / 3 4 / 5 6.
    const std::vector<std::uint32_t> bottomFirst = {1, 2, 3, 4, 5, 6};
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
    for (const CursorImage& bad : {image(0, 4, 0, 0), image(4, 4, 4, 0), image(4, 4, 0, 4),
                                   image(4, 4, -1, 0), shortImages, delays}) {
        EXPECT_THROW(Cursor{bad}, util::DisplayError);
    }
}

// An X server of our own for the test's life (the offscreen driver has no cursors).
class Xvfb {
public:
    Xvfb() {
        int fds[2];
        if (access("/usr/bin/Xvfb", X_OK) != 0 || pipe(fds) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen",
                  "0", "320x240x24", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char number[16] = {};
        const ssize_t got = read(fds[0], number, sizeof number - 1);
        close(fds[0]);
        if (got > 0) {
            display_ = ":" + std::string(number, static_cast<std::size_t>(got));
            display_.erase(display_.find_last_not_of("\n") + 1);
        }
    }
    ~Xvfb() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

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
    cursor.update(30 + 40 * 1000);
    if (stillFirst != 0 || second != 1 || cursor.getFrame() != 0 || !cursor.isInstalled()) {
        std::_Exit(5);
    }
    std::_Exit(0);
}

TEST(CursorDeathTest, IsMadeAndInstalledOnARealDisplay) {
    const Xvfb server;
    if (server.display().empty()) {
        GTEST_SKIP() << "no Xvfb";
    }
    EXPECT_EXIT(makeAndInstall(server.display()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lumenfell::platform
