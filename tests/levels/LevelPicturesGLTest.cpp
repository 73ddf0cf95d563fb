// Each shipped level as the play screen draws it, with the game's textures, models and
// fonts on SDL's offscreen driver: under its start banner (the board leaning, the name
// and task shown) and live at rest (the board flat, the clock running). The pictures go
// to artifacts/levels/ for looking at; the test checks that the whole board is in view
// and that nothing of it lies under the clock.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "levels/proof/ElementClasses.h"
#include "levels/proof/RoutePlayer.h"
#include "levels/proof/ShippedLevels.h"
#include "marbolix/Marbolix.h"
#include "marbolix/SharedUI.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/play/PlayDriver.h"
#include "support/GLContext.h"

namespace lumenfell::test::levels {
namespace {

using marbolix::PlayDriver;
using Phase = marbolix::InGameState::Phase;

constexpr int kSize = 600;
// The clock and the target stand in the top 60 pixels of the 600 by 600 screen.
constexpr int kClockRows = 60;

class LevelPicture : public ShippedLevelTest {
protected:
    static void SetUpTestSuite() {
        GLContext::get(kSize, kSize);
        loadElementClasses();
    }

    // Draws one frame of play over a clear background and saves it.
    static std::vector<std::uint8_t> frame(PlayDriver& driver, const std::string& file) {
        GLContext& gl = GLContext::get();
        marbolix::Marbolix::initGL();
        marbolix::Marbolix::configureDisplay(kSize, kSize);
        glClearColor(0.1F, 0.15F, 0.3F, 1.0F);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        driver.render(16);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        const std::filesystem::path dir = artifactDir() / "levels";
        std::filesystem::create_directories(dir);
        gl.saveScreenshot((dir / file).string());
        return gl.readPixels();
    }
};

bool background(const std::vector<std::uint8_t>& pixels, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4;
    const auto near = [](int value, int want) { return std::abs(value - want) <= 2; };
    return near(pixels[at], 26) && near(pixels[at + 1], 38) && near(pixels[at + 2], 77);
}

TEST_P(LevelPicture, TheWholeBoardIsInViewAndClearOfTheClock) {
    const Cell cell = GetParam();
    const std::string name = "level-" + std::to_string(cell.x) + "-" + std::to_string(cell.y);
    PlayDriver::Options options;
    options.drawn = true;
    PlayDriver driver(options);
    driver.play(key(cell));
    // The banner slides in over a third of a second, the board swaying under it.
    driver.step(100);
    frame(driver, name + "-banner.png");

    driver.click(0);
    driver.step();
    ASSERT_GT(driver.stepUntil([&] { return driver.phase() == Phase::Live; }, 200), 0);
    driver.step(20);
    const std::vector<std::uint8_t> live = frame(driver, name + ".png");

    // The board's drawing stays off the picture's border and out of the clock's rows
    // (the first rows read are the bottom of the picture).
    int top = 0;
    int bottom = kSize;
    int left = kSize;
    int right = 0;
    for (int y = 0; y < kSize - kClockRows; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (!background(live, x, y)) {
                top = std::max(top, y);
                bottom = std::min(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_LE(bottom, top) << "nothing of the board is drawn below the clock";
    EXPECT_GT(bottom, 0) << "the board reaches the bottom edge";
    EXPECT_GT(left, 0) << "the board reaches the left edge";
    EXPECT_LT(right, kSize - 1) << "the board reaches the right edge";
    EXPECT_LT(top, kSize - kClockRows - 1) << "the board reaches the clock";

    // MARBOLIX_PICTURE_AT=<ms>: also the level that far along its route.
    if (const char* at = std::getenv("MARBOLIX_PICTURE_AT"); at != nullptr && *at != '\0') {
        PlayDriver along(options);
        along.play(key(cell));
        RoutePlayer player(along, readRoute(routePath(cell)));
        player.stopAt(std::atoll(at));
        const RouteResult result = player.run();
        EXPECT_TRUE(result.failure.empty()) << result.failure;
        frame(along, name + "-at-" + at + ".png");
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelPicture, testing::ValuesIn(shippedLevels()), cellName);

}  // namespace
}  // namespace lumenfell::test::levels
