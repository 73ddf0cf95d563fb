/*
 * Checks how the text given to a floor sets its behaviour: a move script looped leg by leg, a
 * timed fade, a raised step, or a fall armed by a ball, with unreadable numbers refused at
 * construction. Floors that need a level around them are put in a LevelFixture and stepped 5 ms at
 * a time; the others are built alone by slab(). Positions are read from the floor's box, which
 * follows the script, goes to x = 10000 while faded and is emptied by a fall.
 */
#include "marbolix/floors/Floor.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/LevelFixture.h"
#include "support/RecordingSound.h"

namespace lumenfell::marbolix {
namespace {

using test::LevelFixture;

Floor slab(std::optional<std::string> id, float width = 2.0F, float height = 2.0F) {
    // The same text goes in as first and last argument. Marble is only the style asked for; the
    // floor may replace it with wood.
    return Floor(id, 3.0F, 2.0F, width, height, 0.4F, FloorStyle::marble(), id);
}

// The floor's corner after each of a run of 5 ms steps.
struct Track {
    // Counted from the start of the run, not from the row before.
    int ms;
    float x;
    float y;
};

TEST(FloorTest, AMoveScriptRunsItsLegsAndPausesInALoop) {
    struct Case {
        const char* script;
        std::vector<Track> track;
    };
    // A shift covers 0.01 a step, so 1 unit takes 100 steps or 500 ms, and wait,1 lasts as long as
    // a shift of 1. The legs of the first script end at 1000, 1500, 2500 and 3000 ms. The loop
    // then starts over from where the floor stands, which is why left,2 alone keeps drifting.
    const std::vector<Case> cases = {
        {"left,2,wait,1,right,2,wait,1",
         {{500, 2, 2},
          {1000, 1, 2},
          {1250, 1, 2},
          {1500, 1, 2},
          {2500, 3, 2},
          {3000, 3, 2},
          {4000, 1, 2}}},
        {"left,2", {{1000, 1, 2}, {2000, -1, 2}, {3000, -3, 2}}},
        {"up,1,down,1", {{500, 3, 1}, {1000, 3, 2}, {1500, 3, 1}}},
        // Runs of commas count as one; a shift of 0 is done at once and never stalls.
        {",,right,,1,wait,0,down,1,", {{500, 4, 2}, {1005, 4, 3}, {1510, 5, 3}}},
        {"wait,0,right,0", {{500, 3, 2}}},
    };
    for (const Case& c : cases) {
        LevelFixture f;
        Floor& floor = f.floor(3, 2, 2, 2, std::string(c.script));
        f.create();
        int elapsed = 0;
        // A leg ends on its target exactly, but 0.01 added up in floats may take one
        // step more to get there, and the next leg starts on the step after.
        constexpr float kDrift = 0.05F;
        for (const Track& t : c.track) {
            f.steps((t.ms - elapsed) / LevelFixture::kStep);
            elapsed = t.ms;
            EXPECT_NEAR(floor.getBox().getX(), t.x, kDrift) << c.script << " at " << t.ms;
            EXPECT_NEAR(floor.getBox().getY(), t.y, kDrift) << c.script << " at " << t.ms;
        }
    }
}

TEST(FloorTest, TheLastShiftIsWhatTheScriptMovedInTheLatestStep) {
    LevelFixture f;
    Floor& floor = f.floor(0, 0, 2, 2, std::string("right,0.025,wait,1"));
    f.create();
    f.step();
    EXPECT_NEAR(floor.getLastMoveX(), 0.01F, 1e-6F);
    f.step();
    EXPECT_NEAR(floor.getLastMoveX(), 0.01F, 1e-6F);
    // The leg's last step is shortened so that it ends on its target.
    f.step();
    EXPECT_NEAR(floor.getLastMoveX(), 0.005F, 1e-6F);
    EXPECT_NEAR(floor.getBox().getX(), 0.025F, 1e-6F);
    f.step();
    // The wait is a leg without movement, so the value must drop to zero rather than keep the last
    // 0.005.
    EXPECT_EQ(floor.getLastMoveX(), 0.0F);
    EXPECT_EQ(floor.getLastMoveY(), 0.0F);
}

TEST(FloorTest, AFadingFloorIsGoneForTwoSecondsAndBackForThree) {
    test::SoundSlot click(Floor::click);
    LevelFixture f;
    Floor& floor = f.floor(1, 1, 2, 2, std::string("fade,600"));
    Floor& never = f.floor(5, 1, 2, 2, std::string("fade,0"));
    f.create();
    // Each change is checked one step before it and on its own step: gone at 600, back at 600 +
    // 2000, gone again at 2600 + 3000.
    const std::vector<std::pair<int, bool>> faded = {{595, false},  {600, true},   {2595, true},
                                                     {2600, false}, {5595, false}, {5600, true}};
    int elapsed = 0;
    for (const auto& [ms, gone] : faded) {
        f.steps((ms - elapsed) / LevelFixture::kStep);
        elapsed = ms;
        EXPECT_EQ(floor.isFaded(), gone) << ms;
        EXPECT_EQ(floor.getBox().getX(), gone ? 10000.0F : 1.0F) << ms;
    }
    // One click for each change, at 600, 2600 and 5600 ms. The fade,0 floor shares the slot and
    // adds none.
    EXPECT_EQ(click.count(), 3U);
    EXPECT_FLOAT_EQ(click.recorder.plays[0].pitch, 0.1F);
    EXPECT_FLOAT_EQ(click.recorder.plays[0].gain, 0.2F);
    EXPECT_FALSE(never.isFaded());
}

TEST(FloorTest, DataAndSizeChooseTheFloorsBehaviourAndStyle) {
    struct Case {
        std::optional<std::string> id;
        float width;
        float height;
        bool wood;
        std::size_t legs;
        float z;
    };
    const std::vector<Case> cases = {
        {std::nullopt, 2, 2, false, 0, 0},
        {std::nullopt, 0.8F, 0.8F, false, 0, 0},
        {std::nullopt, 0.79F, 2, true, 0, 0},
        {"left,2,wait,1", 4, 4, true, 2, 0},
        // Words that mention a behaviour anywhere read no script.
        {"fallen,2", 2, 2, false, 0, 0},
        {"step,0.5", 2, 2, false, 0, 0.5F},
        {"step,1,0.2", 2, 2, false, 0, 1.0F},
        {"jump,2,left,1", 2, 2, true, 1, 0},
    };
    // Wood comes from a side under 0.8 or from a move script; 0.8 itself stays marble. An unknown
    // word such as jump is passed over with its number, which leaves the single leg left,1. Of two
    // numbers after step, the first sets z.
    for (const Case& c : cases) {
        const Floor floor = slab(c.id, c.width, c.height);
        EXPECT_EQ(floor.isWood(), c.wood) << c.id.value_or("none");
        EXPECT_EQ(floor.getStyle().getRef(), c.wood ? "res/crate.tga" : "res/floors/marble.tga");
        EXPECT_EQ(floor.getMoves().size(), c.legs) << c.id.value_or("none");
        EXPECT_FLOAT_EQ(floor.getZ(), c.z) << c.id.value_or("none");
    }
}

TEST(FloorTest, ANumberThatCannotBeReadFailsTheFloor) {
    for (const char* id : {"fade", "fade,", "fade,soon", "step", "step,", "step,high", "left",
                           "left,2,wait", "left,two", "left,NaN", "right,Infinity", "wait,-inf",
                           "fade,99999999999", "step,1,NaN"}) {
        // A number too large must also surface as std::invalid_argument; std::out_of_range does
        // not derive from it and would fail here. NaN and infinities are readable to the standard
        // float parsers, so they need a check of their own.
        EXPECT_THROW(slab(std::string(id)), std::invalid_argument) << id;
    }
    // The loop has already shown that this text throws, so only the message is checked here.
    try {
        slab(std::string("left,NaN"));
    } catch (const std::invalid_argument& failure) {
        EXPECT_STREQ(failure.what(), "Not a finite number: \"NaN\" in \"left,NaN\"");
    }
}

TEST(FloorTest, OnlyABallArmsAFall) {
    Floor floor = slab(std::string("fall"));
    EXPECT_TRUE(floor.hit(nullptr, 0.0F));
    GlobalEmitter hub(nullptr);
    // 200 steps are 1000 ms, well past the 600 ms after which the next test finds an armed floor
    // emptied.
    for (int i = 0; i < 200; ++i) {
        floor.update(hub, 5, 0, 0);
    }
    EXPECT_EQ(floor.getFallOffset(), 0.0F);
    EXPECT_EQ(floor.getBox().getWidth(), 2.0F);
}

TEST(FloorTest, AFallenFloorHoldsNoBallWhereverItStoodOnIt) {
    // The emptied rectangle keeps its corner of least x and y, where it would still
    // meet a circle round that point.
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{
             {2.02F, 2.02F}, {2.1F, 3.0F}, {3.0F, 3.0F}, {3.95F, 3.95F}}) {
        LevelFixture f;
        Floor& floor = f.floor(2, 2, 2, 2, std::string("fall"));
        Ball& ball = f.ball(x, y);
        f.create();
        f.steps(100 + 20);
        EXPECT_EQ(floor.getBox().getWidth(), 0.0F);
        f.steps(5);
        // The signs differ: a dropping ball's z rises above 0, while a falling floor's offset goes
        // below it.
        EXPECT_GT(ball.getZ(), 0.0F) << x << "," << y;
        EXPECT_FALSE(f.level->onFloor(nullptr, *ball.getShape())) << x << "," << y;
    }
}

TEST(FloorTest, AFallenFloorComesToRestFarBelow) {
    LevelFixture f;
    Floor& floor = f.floor(0, 0, 2, 2, std::string("fall"));
    f.ball(1, 1);
    f.create();
    f.steps(100 + 450);
    EXPECT_LE(floor.getFallOffset(), -200.0F);
    const float rest = floor.getFallOffset();
    f.steps(50);
    // Compared exactly, since the offset must stop changing altogether and not merely slow down.
    EXPECT_EQ(floor.getFallOffset(), rest);
}

}  // namespace
}  // namespace lumenfell::marbolix
