#include "marbolix/Marbolix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumenfell::marbolix {
namespace {

TEST(MarbolixPlaySteps, FixedFiveMillisecondStepsWithTheRemainderCarried) {
    struct Frame {
        int delta;
        int steps;
        int carried;
    };
    // Each row runs on from the row before: the remainder lives across frames.
    const Frame frames[] = {
        {3, 0, 3},          {3, 1, 1}, {3, 0, 4},  // a frame under 5 ms makes no step
        {1, 1, 0},                                 // the carried 4 ms complete a step
        {47, 6, 2},                                // 15 ms beyond six steps are dropped
        {28, 6, 0},                                // 2 + 28 = 30: exactly six steps
        {34, 6, 4},                                // six steps, 4 ms carried
        {0, 0, 4},                                 //
        {1, 1, 0},                                 //
        {2147483647, 6, 2},                        // no overflow at the largest delta
    };
    int remainder = 0;
    for (const Frame& frame : frames) {
        EXPECT_EQ(Marbolix::playSteps(frame.delta, remainder), frame.steps) << frame.delta;
        EXPECT_EQ(remainder, frame.carried) << frame.delta;
    }
}

TEST(MarbolixBackdrop, RowsShareBackdropsInPairsUpToTheFifth) {
    const int expected[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4};
    for (int row = 0; row < 12; ++row) {
        EXPECT_EQ(Marbolix::backdropIndex(row), expected[row]) << "row " << row;
    }
    EXPECT_EQ(Marbolix::backdropIndex(19), 4);
}

TEST(MarbolixSky, TheQuadGrowsOnlyWhereTheViewIsWiderThanItCanCover) {
    // The view at the sky's distance (10 units, 45 degrees high) must fit inside the
    // quad's 7.5-unit half side, however the quad is turned.
    const double halfHeight = 10.0 * std::tan(22.5 * M_PI / 180.0);
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{600, 600}, Case{1024, 768}, Case{600, 1000}, Case{1920, 1080},
                          Case{1280, 640}, Case{3840, 1080}, Case{1000, 1}}) {
        const double aspect = static_cast<double>(c.width) / c.height;
        const double corner = halfHeight * std::sqrt(1.0 + aspect * aspect);
        const float scale = Marbolix::skyScale(c.width, c.height);
        EXPECT_GE(7.5 * scale, corner) << c.width << " x " << c.height;
        if (corner <= 7.5) {
            EXPECT_EQ(scale, 1.0F) << c.width << " x " << c.height << " needs no growth";
        } else {
            EXPECT_LT(7.5 * scale, corner * 1.05) << c.width << " x " << c.height;
        }
    }
    EXPECT_EQ(Marbolix::skyScale(0, 600), 1.0F);
    EXPECT_EQ(Marbolix::skyScale(600, 0), 1.0F);
}

}  // namespace
}  // namespace lumenfell::marbolix
