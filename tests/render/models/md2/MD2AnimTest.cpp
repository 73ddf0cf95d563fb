/*
 * Drives an animation's clock with millisecond steps and checks the current frame and the fraction
 * t toward the next one. Time is spent from the current frame; when it runs out the animation
 * moves on, wraps or stays at its end. The clock runs only on copies, since shared animations such
 * as RUN serve as templates.
 */
#include "render/models/md2/MD2Anim.h"

#include <gtest/gtest.h>

#include <climits>

namespace lumenfell::render {
namespace {

TEST(MD2Anim, AdvancesOneFrameOnceAFramesTimeIsSpent) {
    MD2Anim stand = MD2Anim::STAND.copy();  // 9 frames a second: 111 ms a frame
    for (int i = 0; i < 11; ++i) {
        stand.update(10);
    }
    EXPECT_EQ(stand.getFrame(), 0) << "1 ms of the frame is left";
    stand.update(10);
    EXPECT_EQ(stand.getFrame(), 1);
    // The frame's whole time again: t starts near 0.
    EXPECT_NEAR(stand.interpolation(), 0.001F, 1e-4F);

    MD2Anim run = MD2Anim::RUN.copy();  // 10 frames a second
    // Exactly 100 ms leaves 0, which is not below 0, so the frame stays and t is held at 0.99.
    run.update(100);
    EXPECT_EQ(run.getFrame(), 40) << "a frame ends when its time falls below 0";
    EXPECT_FLOAT_EQ(run.interpolation(), 0.99F) << "t never reaches 1";
    run.update(1);
    EXPECT_EQ(run.getFrame(), 41);

    MD2Anim late = MD2Anim::RUN.copy();
    late.update(1000);
    EXPECT_EQ(late.getFrame(), 41) << "one call moves one frame at most";
    late.update(50);
    EXPECT_FLOAT_EQ(late.interpolation(), 0.5F);
}

TEST(MD2Anim, LoopingAnimationsStartAgainAndOthersStayAtTheirEnd) {
    MD2Anim run = MD2Anim::RUN.copy();
    MD2Anim jump = MD2Anim::JUMP.copy();
    // Each call outlasts one frame, so five calls take run from 40 to 45 and jump from 66 to 71,
    // their last frames. The sixth shows the difference between looping and stopping.
    for (int i = 0; i < 5; ++i) {
        run.update(101);
        jump.update(112);
    }
    EXPECT_EQ(run.getFrame(), 45);
    EXPECT_EQ(jump.getFrame(), 71);
    run.update(101);
    jump.update(112);
    EXPECT_EQ(run.getFrame(), 40);
    EXPECT_EQ(jump.getFrame(), 71);
    jump.update(50);
    EXPECT_EQ(jump.interpolation(), 0.0F) << "the last frame of a one-shot is drawn as it is";

    EXPECT_TRUE(MD2Anim::JUMP.contains(71));
    EXPECT_FALSE(MD2Anim::JUMP.contains(72));
    EXPECT_EQ(MD2Anim::JUMP.getNextFrame(71), 66) << "for an animation that does not loop too";
    EXPECT_EQ(MD2Anim::JUMP.getNextFrame(70), 71);
}

TEST(MD2Anim, ACopyStartsFromTheBeginning) {
    MD2Anim run = MD2Anim::RUN.copy();
    run.update(101);
    // Leaves the source at frame 41 with 30 ms spent, so a copy that kept its state would show.
    run.update(30);
    const MD2Anim again = run.copy();
    EXPECT_EQ(again.getFrame(), 40);
    EXPECT_EQ(again.interpolation(), 0.0F) << "10 frames a second: t is 0 at the start";
    EXPECT_NEAR(MD2Anim::STAND.copy().interpolation(), 0.001F, 1e-4F);
}

TEST(MD2Anim, TemplatesAreRefused) {
    MD2Anim raw(0, 5, 10, true);
    try {
        raw.update(10);
        ADD_FAILURE() << "a template was updated";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Do not use the raw anims, clone them");
    }
    EXPECT_EQ(raw.getFrame(), 0);
    EXPECT_EQ(raw.copy().getFrame(), 0);
}

// Without a positive rate a frame has no length, and dividing 1000 by a rate of 0 would be
// undefined.
TEST(MD2Anim, ARateOfZeroHoldsTheFrame) {
    for (const int fps : {0, -5}) {
        MD2Anim still = MD2Anim(3, 8, fps, true).copy();
        still.update(10);
        still.update(100000);
        EXPECT_EQ(still.getFrame(), 3) << fps;
        EXPECT_EQ(still.interpolation(), 0.0F) << fps;
    }
}

TEST(MD2Anim, ExtremeTimesNeitherOverflowNorSkip) {
    MD2Anim run = MD2Anim::RUN.copy();
    run.update(INT_MIN);
    EXPECT_EQ(run.getFrame(), 40);
    // The negative time before this lengthened the frame, so the first INT_MAX does not use it up
    // and only the second moves on to 41.
    run.update(INT_MAX);
    run.update(INT_MAX);
    EXPECT_EQ(run.getFrame(), 41);
    // The last frame is INT_MAX, so computing a frame after it by adding 1 would overflow.
    MD2Anim edge = MD2Anim(INT_MAX - 1, INT_MAX, 10, false).copy();
    edge.update(101);
    edge.update(101);
    edge.update(101);
    EXPECT_EQ(edge.getFrame(), INT_MAX);
}

}  // namespace
}  // namespace lumenfell::render
