// How fast the play screen draws the busiest shipped level: not a test but a figure,
// run by bench/play-draw.sh (it is disabled in the normal runs). Prints the frames a
// second of the drawing alone, at 800 by 600 on SDL's offscreen driver.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "levels/proof/ElementClasses.h"
#include "levels/proof/ShippedLevels.h"
#include "marbolix/Marbolix.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/play/PlayDriver.h"
#include "support/GLContext.h"

namespace lumenfell::test::levels {
namespace {

using marbolix::MapStore;
using marbolix::PlayDriver;
using Phase = marbolix::InGameState::Phase;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kFrames = 300;

class LevelDrawRate : public ShippedLevelTest {};

TEST_P(LevelDrawRate, DISABLED_FramesASecondOfTheBusiestLevel) {
    GLContext& gl = GLContext::get(kWidth, kHeight);
    loadElementClasses();
    // The level with the most elements.
    std::string busiest;
    std::size_t most = 0;
    for (const Cell& cell : shippedLevels()) {
        const marbolix::Map* level = MapStore::getMap(cell.x, cell.y);
        const std::size_t elements = level->getFloors().size() + level->getItems().size();
        if (elements > most) {
            most = elements;
            busiest = key(cell);
        }
    }
    ASSERT_FALSE(busiest.empty());

    PlayDriver::Options options;
    options.drawn = true;
    options.width = kWidth;
    options.height = kHeight;
    PlayDriver driver(options);
    driver.play(busiest);
    driver.click(0);
    ASSERT_GT(driver.stepUntil([&] { return driver.phase() == Phase::Live; }, 400), 0);
    useCalibratedPad(driver);
    marbolix::Marbolix::initGL();
    marbolix::Marbolix::configureDisplay(kWidth, kHeight);

    double drawing = 0.0;
    for (int frame = 0; frame < kFrames; ++frame) {
        // The board swings slowly, the ball rolling, as in play.
        driver.setPad(0.6F * static_cast<float>(std::sin(frame * 0.05)),
                      0.6F * static_cast<float>(std::cos(frame * 0.04)));
        driver.step(3);
        const auto start = std::chrono::steady_clock::now();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        driver.render(16);
        glFinish();
        drawing += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("%s (%zu elements), %dx%d, LP_NUM_THREADS=%s: %.1f frames a second\n",
                busiest.c_str(), most, kWidth, kHeight, threads != nullptr ? threads : "(default)",
                kFrames / drawing);
    gl.saveScreenshot((artifactDir() / "level-draw-rate.png").string());
}

// One run over the whole shipped set; the cell is not used.
INSTANTIATE_TEST_SUITE_P(Shipped, LevelDrawRate, testing::Values(Cell{0, 0}));

}  // namespace
}  // namespace lumenfell::test::levels
