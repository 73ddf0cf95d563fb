#include "marbolix/Marbolix.h"

#include <gtest/gtest.h>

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

// That a grown sky covers every corner of a wide view is seen in its pixels (the GL
// tests); here, that views the sky covers as it is keep it at its own size.
TEST(MarbolixSky, ViewsTheSkyCoversKeepItsOwnSize) {
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{600, 600}, Case{800, 600}, Case{1024, 768}, Case{600, 1000},
                          Case{1, 1000}, Case{0, 600}, Case{600, 0}}) {
        EXPECT_EQ(Marbolix::skyScale(c.width, c.height), 1.0F) << c.width << " x " << c.height;
    }
    EXPECT_GT(Marbolix::skyScale(1920, 1080), 1.0F);
    EXPECT_LT(Marbolix::skyScale(1920, 1080), Marbolix::skyScale(3840, 1080));
}

}  // namespace
}  // namespace lumenfell::marbolix
