// Switches, toggle plates and wait pads lifting and lowering the coloured doors.
#include <gtest/gtest.h>

#include "marbolix/floors/Block.h"
#include "marbolix/items/Switch.h"
#include "marbolix/items/ToggleSwitch.h"
#include "marbolix/items/WaitPad.h"
#include "marbolix/play/Ball.h"
#include "support/ItemTestSupport.h"

namespace lumenfell::marbolix {
namespace {

using test::LevelFixture;
using test::SoundSlot;
using Type = Block::Type;

Block& door(LevelFixture& f, float x, Type type) {
    return f.item<Block>(*f.level, x, 0.0F, 0.5F, 4.0F, 0.6F, type, false);
}

TEST(SwitchPadTest, ASwitchLiftsTheDoorsOfItsColourOnceAndForGood) {
    SoundSlot click(Switch::click);
    LevelFixture f;
    f.floor(0, 0, 14, 4);
    Ball& ball = f.ball(1, 1);
    Switch& red = f.item<Switch>(*f.level, 3.0F, 1.0F, Switch::RED);
    Block& redDoor = door(f, 7.0F, Type::RED);
    Block& blueDoor = door(f, 10.0F, Type::BLUE);
    Block& yellowDoor = door(f, 12.0F, Type::YELLOW);
    f.create();

    ASSERT_GT(f.stepUntil([&] { return red.isPressed(); }, 400, 0, 10), 0);
    ASSERT_EQ(click.count(), 1U);
    EXPECT_FLOAT_EQ(click.last().pitch, 0.7F);
    EXPECT_FLOAT_EQ(click.last().gain, 0.8F);
    EXPECT_EQ(redDoor.getTargetZ(), 2.0F);
    EXPECT_EQ(blueDoor.getTargetZ(), 0.0F);
    EXPECT_EQ(yellowDoor.getTargetZ(), 0.0F);
    // Solid all the same: the ball came back off it.
    f.step();
    EXPECT_LT(ball.getVelocityX(), 0.0F);

    // Pressed again: nothing more.
    f.steps(100, 0, 10);
    EXPECT_EQ(click.count(), 1U);

    // The ball now rolls under the red door and stops at the blue one.
    test::placeBall(ball, 5.0F, 3.0F);
    f.steps(600, 0, 10);
    EXPECT_GT(ball.getX(), 8.0F);
    EXPECT_LT(ball.getX(), 10.0F - 0.4F + 0.02F);
}

TEST(SwitchPadTest, ABlueSwitchLiftsOnlyBlueDoors) {
    LevelFixture f;
    f.floor(0, 0, 14, 4);
    // Touching from the start.
    f.ball(3, 2);
    f.item<Switch>(*f.level, 3.0F, 2.0F + 0.79F, Switch::BLUE);
    Block& redDoor = door(f, 7.0F, Type::RED);
    Block& blueDoor = door(f, 10.0F, Type::BLUE);
    f.create();
    f.step();
    EXPECT_EQ(redDoor.getTargetZ(), 0.0F);
    EXPECT_EQ(blueDoor.getTargetZ(), 2.0F);
}

// Three red plates on a board with two red doors and a blue one.
struct Plates {
    Plates() {
        f.floor(0, 0, 20, 4);
        ball = &f.ball(18, 2);
        first = &f.item<ToggleSwitch>(*f.level, 2.0F, 2.0F, std::string("toggle,red"));
        second = &f.item<ToggleSwitch>(*f.level, 5.0F, 2.0F, std::string("toggle,red,off"));
        third = &f.item<ToggleSwitch>(*f.level, 8.0F, 2.0F, std::string("toggle,red,on"));
        blue = &f.item<ToggleSwitch>(*f.level, 11.0F, 2.0F, std::string("toggle"));
        redA = &door(f, 13.0F, Type::RED);
        redB = &door(f, 14.0F, Type::RED);
        blueDoor = &door(f, 15.0F, Type::BLUE);
        f.create();
        f.step();
    }
    // Puts the ball on a plate for one step, then well away from it.
    void touch(ToggleSwitch& plate) {
        test::placeBall(*ball, plate.getShape()->getX(), 2.0F);
        f.step();
        test::placeBall(*ball, 17.0F, 2.0F);
        f.steps(100);
    }
    LevelFixture f;
    Ball* ball;
    ToggleSwitch* first;
    ToggleSwitch* second;
    ToggleSwitch* third;
    ToggleSwitch* blue;
    Block* redA;
    Block* redB;
    Block* blueDoor;
};

TEST(SwitchPadTest, TogglePlatesLiftTheirDoorsWhileEveryPlateOfTheColourIsOn) {
    SoundSlot collect(ToggleSwitch::collect);
    Plates p;
    EXPECT_FALSE(p.first->isOn());
    EXPECT_FALSE(p.second->isOn());
    EXPECT_TRUE(p.third->isOn());
    EXPECT_EQ(p.blue->getType(), Type::BLUE);

    p.touch(*p.first);
    EXPECT_TRUE(p.first->isOn());
    ASSERT_EQ(collect.count(), 1U);
    EXPECT_FLOAT_EQ(collect.last().pitch, 0.5F);
    EXPECT_EQ(p.redA->getTargetZ(), 0.0F);

    p.touch(*p.second);
    ASSERT_EQ(collect.count(), 3U);
    EXPECT_FLOAT_EQ(collect.recorder.plays[1].pitch, 0.5F);
    EXPECT_FLOAT_EQ(collect.last().pitch, 2.0F);
    EXPECT_EQ(p.redA->getTargetZ(), 2.0F);
    EXPECT_EQ(p.redB->getTargetZ(), 2.0F);
    EXPECT_EQ(p.blueDoor->getTargetZ(), 0.0F);

    p.touch(*p.third);
    EXPECT_FALSE(p.third->isOn());
    EXPECT_EQ(collect.count(), 4U);
    EXPECT_EQ(p.redA->getTargetZ(), 0.0F);

    // The lone blue plate works its doors on and off.
    p.touch(*p.blue);
    EXPECT_EQ(p.blueDoor->getTargetZ(), 2.0F);
    EXPECT_EQ(collect.count(), 6U);
    p.touch(*p.blue);
    EXPECT_EQ(p.blueDoor->getTargetZ(), 0.0F);
    EXPECT_EQ(collect.count(), 7U);
}

TEST(SwitchPadTest, APlateFlipsOnceForAParkedBallAndAgainOnlyAfterTheBallHasLeft) {
    Plates p;
    test::placeBall(*p.ball, 2.0F, 2.0F);
    p.f.steps(300);
    EXPECT_TRUE(p.first->isOn());
    // 0.6 off on one axis still counts as there; past it the plate is armed again.
    test::placeBall(*p.ball, 2.6F, 2.0F);
    p.f.step();
    test::placeBall(*p.ball, 2.0F, 2.0F);
    p.f.step();
    EXPECT_TRUE(p.first->isOn());
    test::placeBall(*p.ball, 2.61F, 2.0F);
    p.f.step();
    test::placeBall(*p.ball, 2.0F, 2.0F);
    p.f.step();
    EXPECT_FALSE(p.first->isOn());

    // Back within the 400 ms of the flip: it flips in the first step after them.
    test::placeBall(*p.ball, 3.0F, 2.0F);
    p.f.step();
    test::placeBall(*p.ball, 2.0F, 2.0F);
    const int waited = p.f.stepUntil([&] { return p.first->isOn(); }, 200);
    EXPECT_EQ((waited + 1) * LevelFixture::kStep, 405);
}

TEST(SwitchPadTest, AWaitPadHoldsTheYellowDoorsUpWhileItsBallStaysNear) {
    LevelFixture f;
    f.floor(0, 0, 20, 4);
    Ball& first = f.ball(10, 2);
    Ball& second = f.ball(17, 2);
    WaitPad& pad = f.item<WaitPad>(*f.level, 2.0F, 2.0F);
    Block& yellow = door(f, 12.0F, Type::YELLOW);
    Block& red = door(f, 14.0F, Type::RED);
    f.create();
    f.step();

    // Within 0.7 of the centre the pad is taken.
    test::placeBall(first, 2.69F, 2.0F);
    f.step();
    EXPECT_TRUE(pad.isUp());
    EXPECT_EQ(yellow.getTargetZ(), 3.0F);
    EXPECT_EQ(red.getTargetZ(), 0.0F);
    // Off the plate but within the square of 0.8: still held.
    test::placeBall(first, 2.8F, 2.8F);
    f.steps(100);
    EXPECT_TRUE(pad.isUp());
    EXPECT_EQ(yellow.getTargetZ(), 3.0F);

    // A second ball on the pad changes nothing while the first is there.
    test::placeBall(second, 1.5F, 2.0F);
    f.step();
    EXPECT_EQ(pad.getBall(), &first);
    // The first leaves: the doors go down, and in the next step the second takes the
    // pad and sends them up again.
    test::placeBall(first, 2.81F, 2.0F);
    f.step();
    EXPECT_FALSE(pad.isUp());
    EXPECT_EQ(yellow.getTargetZ(), 0.0F);
    f.step();
    EXPECT_EQ(pad.getBall(), &second);
    EXPECT_EQ(yellow.getTargetZ(), 3.0F);
}

TEST(SwitchPadTest, AfterItsBallLeavesAWaitPadGivesTheDoorsTwoAndAHalfSecondsToClose) {
    LevelFixture f;
    f.floor(0, 0, 20, 4);
    Ball& ball = f.ball(10, 2);
    f.item<WaitPad>(*f.level, 2.0F, 2.0F);
    Block& yellow = door(f, 12.0F, Type::YELLOW);
    f.create();
    f.step();
    test::placeBall(ball, 2.0F, 2.0F);
    // Up to 3.0 in 3000 ms.
    f.steps(610);
    ASSERT_FLOAT_EQ(yellow.getOffset(), 3.0F);
    test::placeBall(ball, 4.0F, 2.0F);
    const int closing = f.stepUntil([&] { return yellow.getOffset() < 0.5F; }, 1000);
    EXPECT_NEAR(closing * LevelFixture::kStep, 2500, 10);
}

TEST(SwitchPadTest, PlatesAndPadsKeepWorkingAfterAnyLengthOfPlay) {
    Plates p;
    WaitPad& pad = p.f.item<WaitPad>(*p.f.level, 17.0F, 3.5F);
    // Weeks of steps in a few: the cooldowns stop counting far below zero.
    for (int i = 0; i < 4; ++i) {
        p.f.level->update(p.f.hub, 1'000'000'000, 0, 0);
    }
    p.touch(*p.first);
    EXPECT_TRUE(p.first->isOn());
    test::placeBall(*p.ball, 17.0F, 3.5F);
    p.f.step();
    EXPECT_TRUE(pad.isUp());
}

}  // namespace
}  // namespace lumenfell::marbolix
