// Cubits and exits with balls rolling through small levels.
#include <gtest/gtest.h>

#include "marbolix/items/CubitItem.h"
#include "marbolix/items/ExitItem.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/play/Ball.h"
#include "support/ItemTestSupport.h"

namespace lumenfell::marbolix {
namespace {

using test::inLevel;
using test::LevelFixture;
using test::SoundSlot;

// The exit lies between the ball and the cubits, so the ball crosses it once while hidden and once
// while open. A positive last argument to stepUntil rolls the ball towards larger x, a negative
// one back.
TEST(CubitExitTest, TheLastCubitOpensTheHiddenExitAndTheBallLeavesThroughIt) {
    SoundSlot collect(CubitItem::collect);
    SoundSlot appear(ExitItem::appear);
    LevelFixture f;
    f.floor(0, 0, 16, 2);
    // Keeps the ball on the floor while it is still running on after the second cubit and the tilt
    // has turned round.
    f.item<test::TestWall>(15.5F, 0.0F, 0.5F, 2.0F);
    Ball& ball = f.ball(1, 1);
    ExitItem& exit = f.item<ExitItem>(*f.level, 3.0F, 1.0F, std::nullopt);
    CubitItem& first = f.item<CubitItem>(*f.level, 6.0F, 1.0F);
    CubitItem& second = f.item<CubitItem>(*f.level, 10.0F, 1.0F);
    f.create();
    EXPECT_FALSE(exit.isShown());

    // Over the hidden exit: nothing happens.
    ASSERT_GT(f.stepUntil([&] { return ball.getX() > 4.0F; }, 2000, 0, 10), 0);
    EXPECT_FALSE(ball.throughExit());
    ASSERT_GT(f.stepUntil([&] { return !inLevel(*f.level, first); }, 2000, 0, 10), 0);
    EXPECT_EQ(collect.count(), 1U);
    // One of two cubits is not enough.
    EXPECT_FALSE(exit.isShown());
    ASSERT_GT(f.stepUntil([&] { return !inLevel(*f.level, second); }, 2000, 0, 10), 0);
    EXPECT_EQ(collect.count(), 2U);
    EXPECT_TRUE(exit.isShown());
    ASSERT_EQ(appear.count(), 1U);
    EXPECT_FLOAT_EQ(appear.last().gain, 0.7F);
    EXPECT_TRUE(exit.showsArrow());

    // Back to the exit: the ball goes in and rises out; the level is done.
    ASSERT_GT(f.stepUntil([&] { return ball.throughExit(); }, 4000, 0, -10), 0);
    // The only ball has left, so the exit is not marked as used; that happens just when another
    // ball is still out.
    EXPECT_FALSE(exit.isUsed());
    EXPECT_FALSE(exit.showsArrow());
    ASSERT_GT(f.stepUntil([&] { return f.level->ballsFinished(); }, 2000), 0);
    // The ball finishes over the exit's centre, not where it first touched it.
    EXPECT_NEAR(ball.getX(), 3.0F, 0.05F);
    EXPECT_FALSE(exit.showsArrow());
    EXPECT_EQ(f.level->getCubitCount(), 0);
}

// A used exit has to stop taking balls, or the second ball would vanish in the nearer one; the
// last exit needed is never marked as used.
TEST(CubitExitTest, EachExitTakesOneBallWhileAnotherIsStillOut) {
    LevelFixture f;
    f.floor(0, 0, 16, 2);
    Ball& behind = f.ball(1, 1);
    Ball& ahead = f.ball(3, 1);
    ExitItem& near = f.item<ExitItem>(*f.level, 6.0F, 1.0F, std::nullopt);
    ExitItem& far = f.item<ExitItem>(*f.level, 11.0F, 1.0F, std::nullopt);
    f.create();
    // No cubits: both exits are open from the start.
    ASSERT_TRUE(near.isShown());
    ASSERT_TRUE(far.isShown());

    ASSERT_GT(f.stepUntil([&] { return ahead.throughExit(); }, 2000, 0, 10), 0);
    EXPECT_TRUE(near.isUsed());
    // With the body inactive, the second ball can roll across without a contact.
    EXPECT_FALSE(near.getBody()->isActive());
    EXPECT_FALSE(near.showsArrow());
    EXPECT_FALSE(behind.throughExit());

    // The second ball rolls over the used exit and out through the other one.
    ASSERT_GT(f.stepUntil([&] { return behind.throughExit(); }, 3000, 0, 10), 0);
    // Shows that it went out at 11 and not at 6.
    EXPECT_GT(behind.getX(), 10.0F);
    EXPECT_FALSE(far.isUsed());
    EXPECT_TRUE(far.getBody()->isActive());
    EXPECT_FALSE(far.showsArrow());
    ASSERT_GT(f.stepUntil([&] { return f.level->ballsFinished(); }, 2000), 0);
    EXPECT_FALSE(far.showsArrow());
}

// Built by hand instead of through the fixture's level, because the played map here must be a copy
// and the template must stay uncreated. Settings and ball types are therefore set up first.
TEST(CubitExitTest, APlayedCopyOfALevelWithoutCubitsCanBeLeftAtOnce) {
    test::TempDir settings;
    Configuration::openAt(settings.path());
    Ball::initTypes();
    Map level(0, 0);
    level.addFloor(std::make_unique<Floor>(std::nullopt, 0.0F, 0.0F, 8.0F, 2.0F, 0.4F,
                                           FloorStyle::marble(), std::nullopt));
    level.addItem(std::make_unique<Ball>(level, 1.0F, 1.0F));
    level.addItem(std::make_unique<ExitItem>(level, 4.0F, 1.0F, std::nullopt));
    level.setBounds(8, 2, 0, 0);

    // create() runs on the copy alone; with no cubits to collect, that is what opens its exit.
    std::unique_ptr<Map> played = level.copy();
    played->create();
    GlobalEmitter hub(nullptr);
    // The ball belongs to the played map, so the reference is good only as long as that map lives.
    Ball& ball = *played->getBall();
    // The step limit ends the loop if the ball never gets out, and the check after it then fails.
    for (int i = 0; i < 2000 && !ball.throughExit(); ++i) {
        played->update(hub, 5, 0.0F, 10.0F);
        hub.update(5);
    }
    EXPECT_TRUE(ball.throughExit());
    // The template was never opened.
    EXPECT_FALSE(dynamic_cast<ExitItem&>(*level.getItems()[1]).isShown());
}

// The target string itself is the key of the setting, whether or not it is one of the names tied
// to star counts.
TEST(CubitExitTest, ASecretExitSetsItsSettingWhenABallGoesThrough) {
    for (const char* target : {"hidden2", "hidden4", "somethingElse"}) {
        LevelFixture f;
        f.floor(0, 0, 8, 2);
        Ball& ball = f.ball(1, 1);
        // Placed straight into the level, so the star requirement applied by copy() plays no part.
        ExitItem& exit = f.item<ExitItem>(*f.level, 4.0F, 1.0F, std::string(target));
        f.create();
        // The setting still reads 0 at the start, so the 1 afterwards must come from the ball
        // going through.
        EXPECT_EQ(Configuration::getGlobalValue(target, 0.0F), 0.0F);
        ASSERT_GT(f.stepUntil([&] { return ball.throughExit(); }, 2000, 0, 10), 0) << target;
        EXPECT_EQ(Configuration::getGlobalValue(target, 0.0F), 1.0F) << target;
        ASSERT_TRUE(exit.getTarget());
        EXPECT_EQ(*exit.getTarget(), target);
    }
}

// The decision falls in copy(), which returns null when the stars do not suffice, so the exit is
// simply absent from the played level. The counts 19 and 29 check that the limits of 20 and 30 are
// met exactly and not one star early.
TEST(CubitExitTest, ASecretExitIsInAPlayedLevelOnlyWithTheStarsOfItsBonusLevel) {
    struct Secret {
        const char* target;
        int stars;
    };
    const Secret secrets[] = {{"hidden1", 20}, {"hidden2", 30}, {"hidden3", 40}, {"hidden4", 50}};
    LevelFixture f;
    // The store is shared by the whole program, so it is emptied before and after to keep other
    // levels out of the star count.
    MapStore::clear();
    // Fifty levels with a 20 s target; a star is a time within it.
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 10; ++x) {
            auto level = std::make_unique<Map>(x, y);
            level->setTargetTime(20.0F);
            MapStore::putMap(MapStore::getMapName(x, y), std::move(level));
        }
    }
    int stars = 0;
    // Must stay in rising order: the star counter carries over between rounds and best times are
    // only ever added.
    for (const int wanted : {0, 19, 20, 29, 30, 40, 50}) {
        for (; stars < wanted; ++stars) {
            // 15000 ms is within the 20 s target. The running number picks the level by column and
            // row, so star 19 goes to x = 9, y = 1.
            Configuration::setBestTime(MapStore::getMapName(stars % 10, stars / 10), 15000);
        }
        ASSERT_EQ(MapStore::getStarCount(), wanted);
        for (const Secret& secret : secrets) {
            ExitItem exit(*f.level, 1.0F, 1.0F, std::string(secret.target));
            Map played(0, 0);
            EXPECT_EQ(exit.copy(played) != nullptr, wanted >= secret.stars)
                << secret.target << " with " << wanted << " stars";
        }
        // Other targets and plain exits are always there.
        Map played(0, 0);
        EXPECT_NE(ExitItem(*f.level, 1, 1, std::string("hidden5")).copy(played), nullptr);
        // The names are compared with regard to case, so "Hidden1" needs no stars.
        EXPECT_NE(ExitItem(*f.level, 1, 1, std::string("Hidden1")).copy(played), nullptr);
        EXPECT_NE(ExitItem(*f.level, 1, 1, std::nullopt).copy(played), nullptr);
    }
    MapStore::clear();
}

// An empty id is treated like none at all.
TEST(CubitExitTest, AnEmptyIdIsAnOrdinaryExit) {
    LevelFixture f;
    ExitItem& exit = f.item<ExitItem>(*f.level, 4.0F, 1.0F, std::string());
    EXPECT_FALSE(exit.getTarget());
}

// Four rings climb one unit a second, and when the top one passes height 2 all of them move up one
// place in the arrays.
TEST(CubitExitTest, RingsRiseWidenAndShiftOnceAStep) {
    LevelFixture f;
    ExitItem& exit = f.item<ExitItem>(*f.level, 4.0F, 1.0F, std::nullopt);
    exit.update(f.hub, 600, 0, 0);
    // Hidden: nothing moves.
    EXPECT_FLOAT_EQ(exit.getRingPositions()[3], 1.5F);
    // Only a shown exit animates, so the same 600 ms are given again after this call.
    exit.show();
    exit.update(f.hub, 600, 0, 0);
    // 0.6 up each (the top one past 2) and one shift: a fresh ring at the bottom.
    const auto& pos = exit.getRingPositions();
    const auto& size = exit.getRingSizes();
    EXPECT_FLOAT_EQ(pos[0], 0.0F);
    EXPECT_FLOAT_EQ(pos[1], 0.6F);
    EXPECT_FLOAT_EQ(pos[2], 1.1F);
    EXPECT_FLOAT_EQ(pos[3], 1.6F);
    EXPECT_FLOAT_EQ(size[0], 0.5F);
    // 600 ms add 0.12 to the width: the ring now at index 1 went from 0.5 to 0.62.
    EXPECT_FLOAT_EQ(size[1], 0.62F);
    EXPECT_FLOAT_EQ(size[3], 0.72F);
}

TEST(CubitExitTest, RingsAreGreenRedOrGreyAndFadeOnTheWayUp) {
    // The rings start at heights 0, 0.5, 1 and 1.5.
    struct Case {
        const char* what;
        std::optional<std::string> target;
        bool used;
        render::Color bottom;
        float alphas[ExitItem::kRings];
    };
    const Case cases[] = {
        {"plain", std::nullopt, false, render::Color::green, {1.0F, 1.0F, 1.0F, 0.5F}},
        {"secret", std::string("hidden1"), false, render::Color::red, {1.0F, 1.0F, 1.0F, 0.5F}},
        {"used", std::nullopt, true, {0.5F, 0.5F, 0.5F}, {1.0F, 0.75F, 0.5F, 0.25F}},
        {"used secret",
         std::string("hidden1"),
         true,
         {0.5F, 0.5F, 0.5F},
         {1.0F, 0.75F, 0.5F, 0.25F}},
    };
    for (const Case& c : cases) {
        LevelFixture f;
        f.floor(0, 0, 8, 2);
        Ball& first = f.ball(1, 1);
        // This second ball is what makes the hit below mark the exit as used.
        f.ball(6, 1);
        ExitItem& exit = f.item<ExitItem>(*f.level, 1.0F, 1.0F, c.target);
        f.create();
        if (c.used) {
            // Another ball is still out: the exit turns grey.
            exit.hit(&first, 0.0F);
        }
        ASSERT_EQ(exit.isUsed(), c.used) << c.what;
        // No step has run since create(), so the rings are still at their starting heights.
        for (std::size_t i = 0; i < ExitItem::kRings; ++i) {
            const render::Color colour = exit.ringColour(i);
            EXPECT_EQ(colour.r, c.bottom.r) << c.what;
            EXPECT_EQ(colour.g, c.bottom.g) << c.what;
            EXPECT_EQ(colour.b, c.bottom.b) << c.what;
            EXPECT_FLOAT_EQ(colour.a, c.alphas[i]) << c.what << " ring " << i;
        }
    }
}

// Both rounds are copied from the same template, which is never played itself; collecting the
// cubit in one copy must not show in the next.
TEST(CubitExitTest, ARestartPlaysTheLevelAsItsFileHasIt) {
    LevelFixture f;
    f.floor(0, 0, 8, 2);
    f.ball(1, 1);
    f.item<CubitItem>(*f.level, 4.0F, 1.0F);
    f.item<ExitItem>(*f.level, 6.0F, 1.0F, std::string("target"));
    std::unique_ptr<Map> played = f.level->copy();
    played->create();
    for (int i = 0; i < 2000 && played->getCubitCount() > 0; ++i) {
        played->update(f.hub, 5, 0.0F, 10.0F);
    }
    // Makes sure the first round really used up its cubit; otherwise the count below would prove
    // nothing.
    ASSERT_EQ(played->getCubitCount(), 0);

    std::unique_ptr<Map> again = f.level->copy();
    again->create();
    EXPECT_EQ(again->getCubitCount(), 1);
    std::vector<ExitItem*> exits;
    again->getElements(exits);
    // Has to hold before the first element is read.
    ASSERT_EQ(exits.size(), 1U);
    EXPECT_FALSE(exits[0]->isShown());
    EXPECT_EQ(*exits[0]->getTarget(), "target");
}

}  // namespace
}  // namespace lumenfell::marbolix
