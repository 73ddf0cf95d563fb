/*
 * Plays small built-in levels through the play screen with simulated keys, mouse and pad, and
 * checks phases, angles, clock, sounds and stored best times. PlayTest points the global settings
 * at a temporary directory and the shared sounds at recorders. play() then hands a level to a new
 * PlayDriver, goLive() clicks the start banner away, and the test steps on from there. One step is
 * 5 ms of play, so the step counts below are times divided by five. Settings, sounds and the mouse
 * grab are global state, so a test makes its settings before it calls play().
 */
#include "marbolix/play/InGameState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "marbolix/Configuration.h"
#include "marbolix/SharedUI.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/play/Ball.h"
#include "marbolix/play/PlayDriver.h"
#include "marbolix/play/PlayLevels.h"
#include "platform/Keyboard.h"
#include "platform/Mouse.h"
#include "support/RecordingSound.h"
#include "support/TempDir.h"

namespace lumenfell::marbolix {
namespace {

using platform::Keyboard;
using Phase = InGameState::Phase;
using test::PlayLevel;

// The level under play, the stored template and the best time all go by this one key. With
// different keys a test would look up the best time of another level.
constexpr const char* kKey = "maps/level-1-2.svg";

// Base of the fixtures here: it gives each test its own settings directory, a fixed random seed
// and recorders in place of the shared sounds.
class PlayTest : public testing::Test {
protected:
    PlayTest() {
        Configuration::openAt(settings.path());
        Ball::initTypes();
        Ball::seedRandom(1);
        SharedUI::select = &select;
    }
    // The driver goes first, while the select and beep recorders it may still reach are alive. The
    // global pointers are cleared after it, so the next test does not inherit the address of a
    // destroyed recorder; over is cleared too because PauseMenuTest sets it.
    ~PlayTest() override {
        driver.reset();
        SharedUI::select = nullptr;
        SharedUI::over = nullptr;
    }

    // Replaces the driver, so a reference returned by an earlier call is dead afterwards. Settings
    // survive the call, which lets a test change one and play again.
    PlayDriver& play(std::unique_ptr<Map> level) {
        driver.reset();
        PlayDriver::Options options;
        // The driver gets a plain pointer, so the recorder has to outlive it. It does: driver is
        // declared after beep and members are destroyed in reverse order.
        options.targetBeep = &beep;
        driver = std::make_unique<PlayDriver>(options);
        driver->play(std::move(level), kKey);
        return *driver;
    }

    // Clicks the start banner away and waits for the board to settle.
    void goLive() {
        PlayDriver& d = *driver;
        d.click(0);
        d.step();
        ASSERT_EQ(d.phase(), Phase::Settling);
        // Settling takes 67 steps and one of them may already be behind, so 100 leaves room to
        // spare while still ending the wait if play never goes live.
        ASSERT_GT(d.stepUntil([&] { return d.phase() == Phase::Live; }, 100), 0);
    }

    // Steps until the level is complete; the steps taken, or -1.
    int untilComplete(int limit = 4000) {
        PlayDriver& d = *driver;
        // The default limit of 4000 steps is 20 seconds of play.
        return d.stepUntil([&] { return d.phase() == Phase::Complete; }, limit);
    }

    test::TempDir settings;
    test::RecordingSound select;
    test::RecordingSound beep;
    std::unique_ptr<PlayDriver> driver;
};

// Walks through the whole opening: StartBanner, Settling, then Live. The clock must stay at 0
// until the last of these is reached.
TEST_F(PlayTest, TheBannerSwaysTheBoardUntilAClickThenItSettlesAndGoesLive) {
    PlayDriver& d = play(PlayLevel::corridor());
    EXPECT_EQ(d.phase(), Phase::StartBanner);
    EXPECT_EQ(d.screen().getTitle(), "Corridor");
    EXPECT_EQ(d.screen().getSecondLine(), "Reach the exit");
    EXPECT_EQ(d.screen().getInstruction(), "Click To Start");
    EXPECT_EQ(d.screen().getTargetTime(), 30000);

    // The board leans at the full 20 degrees and goes round; the ball is not stepped.
    const float startX = d.ball()->getX();
    for (int i = 0; i < 50; ++i) {
        d.step();
        const float rx = d.screen().getRX();
        const float ry = d.screen().getRY();
        // The two angles are taken as the sides of a right triangle: while one shrinks the other
        // grows, so the lean keeps its size and only its direction turns.
        EXPECT_NEAR(std::sqrt(rx * rx + ry * ry), 20.0F, 1e-3F);
    }
    EXPECT_EQ(d.ball()->getX(), startX);
    EXPECT_EQ(d.time(), 0);

    // The first press after entering counts at once.
    d.click(0);
    d.step();
    EXPECT_EQ(d.phase(), Phase::Settling);
    EXPECT_EQ(select.count(), 1U);
    // A second click while settling changes nothing and makes no sound.
    d.step(25);
    // More than 100 ms after the first click, so the press is not merely dropped for coming too
    // soon; it is the settling phase that ignores it.
    d.click(0);
    d.step();
    EXPECT_EQ(d.phase(), Phase::Settling);
    EXPECT_EQ(select.count(), 1U);

    // A third of a second of levelling, 0.003 a millisecond up to 1, from the step after
    // the click: 67 steps.
    const int steps = d.stepUntil([&] { return d.phase() == Phase::Live; }, 100);
    // Each step adds 0.003 x 5 = 0.015, and 1 / 0.015 is 66.7, so step 67 is the first to reach 1.
    // The 26 are the 25 steps and the one after the second click, which leaves 41 for the wait.
    EXPECT_EQ(26 + steps, 67);
    EXPECT_EQ(d.screen().getRX(), 0.0F);
    EXPECT_EQ(d.screen().getRY(), 0.0F);
    EXPECT_TRUE(platform::Mouse::isGrabbed());
    EXPECT_EQ(d.time(), 0);
    d.step(10);
    EXPECT_EQ(d.time(), 50);
}

// One way of steering the ball along the corridor to the exit.
struct Steering {
    const char* name;
    float dragSetting;
    // Runs once, after the board has gone live; may be null when nothing is held down from the
    // start.
    std::function<void(PlayDriver&)> setUp;
    // Runs each time the wait checks its condition. Mouse movement is relative and has to be fed
    // in again and again, while a held key or pad position lasts by itself; null for those.
    std::function<void(PlayDriver&)> eachStep;
};

TEST_F(PlayTest, KeysMouseAndPadEachRollTheBallToTheExitAndCompleteTheLevel) {
    const std::vector<Steering> ways = {
        {"cursor keys", 1.0F, [](PlayDriver& d) { d.holdKey(Keyboard::KEY_RIGHT); }, nullptr},
        {"mouse drag", 1.0F, [](PlayDriver& d) { d.holdButton(0); },
         [](PlayDriver& d) { d.moveMouse(4, 0); }},
        {"mouse without drag", 0.0F, nullptr, [](PlayDriver& d) { d.moveMouse(4, 0); }},
        {"digital pad", 1.0F,
         [](PlayDriver& d) {
             d.usePad();
             d.setPad(1.0F, 0.0F);
         },
         nullptr},
        {"analogue pad", 1.0F,
         [](PlayDriver& d) {
             d.usePad();
             // Once the full deflection has been seen, a part of it reads as analogue.
             d.setPad(1.0F, 0.0F);
             // Without this step the second setPad would replace the first before play had read
             // the pad, and the full deflection would go unseen.
             d.step();
             d.setPad(0.8F, 0.0F);
         },
         nullptr},
    };
    for (const Steering& way : ways) {
        SCOPED_TRACE(way.name);
        driver.reset();
        // Every way gets an empty settings directory. In a shared one a faster earlier way would
        // keep its best time, and the check that the stored best equals this run's time would
        // fail.
        const test::TempDir fresh;
        Configuration::openAt(fresh.path());
        Configuration::setGlobalValue("dragmove", way.dragSetting);
        PlayDriver& d = play(PlayLevel::corridor());
        goLive();
        if (way.setUp) {
            way.setUp(d);
        }
        const int steps = d.stepUntil(
            [&] {
                if (way.eachStep) {
                    way.eachStep(d);
                }
                return d.phase() == Phase::Complete;
            },
            3000);
        // The wait gives -1 when 3000 steps, or 15 seconds, were not enough; the ball's position
        // then tells where it got stuck.
        ASSERT_GT(steps, 0) << "ball at " << d.ball()->getX() << ", " << d.ball()->getY();
        EXPECT_TRUE(d.ball()->throughExit());
        EXPECT_GT(d.ball()->getX(), 8.9F);
        EXPECT_GT(d.time(), 0);
        EXPECT_EQ(d.screen().getInstruction(), "Click To Continue");
        EXPECT_EQ(d.storedBest(), d.time());
        EXPECT_EQ(d.screen().getBestTime(), d.time());
        // Completing the level does not leave the screen by itself; that takes a click.
        EXPECT_TRUE(d.screenChanges().empty());
    }
}

// A half deflection gives 20 x 0.125 = 2.5 degrees and a quarter 20 x 0.015625 = 0.3125, each then
// taken times 0.95. The angles follow from the present pad position alone, so the full lean of the
// step before leaves no trace.
TEST_F(PlayTest, ThePadSetsTheAnglesOutrightOnceItReadsAsAnalogue) {
    PlayDriver& d = play(PlayLevel::square());
    goLive();
    d.usePad();
    d.setPad(-1.0F, 1.0F);
    d.step();
    d.setPad(-0.5F, 0.25F);
    d.step();
    // 20 x the cube of each axis, then the auto-centre of the step.
    EXPECT_NEAR(d.screen().getRY(), -2.5F * 0.95F, 1e-4F);
    EXPECT_NEAR(d.screen().getRX(), 20.0F * 0.25F * 0.25F * 0.25F * 0.95F, 1e-4F);
}

// The four cases start from the one combination that levels the board and then change one
// condition at a time: button held, centring off, dragging off.
TEST_F(PlayTest, AutoCentreLevelsTheBoardOnlyWithDragToMoveAndTheButtonUp) {
    struct Case {
        float drag;
        float centre;
        bool button;
        bool levels;
    };
    for (const Case c : {Case{1, 1, false, true}, Case{1, 1, true, false}, Case{1, 0, false, false},
                         Case{0, 1, false, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "drag " << c.drag << " centre " << c.centre << " button " << c.button);
        Configuration::setGlobalValue("dragmove", c.drag);
        Configuration::setGlobalValue("centre", c.centre);
        PlayDriver& d = play(PlayLevel::square());
        goLive();
        if (c.button) {
            d.holdButton(0);
        }
        d.holdKey(Keyboard::KEY_UP);
        d.step(5);
        d.releaseKey(Keyboard::KEY_UP);
        // The lean is measured after a step with the key already up, so the next step can differ
        // from it by auto-centring alone: -4 degrees would become -3.8.
        d.step();
        const float leaned = d.screen().getRX();
        ASSERT_LT(leaned, -1.0F);
        d.step();
        EXPECT_FLOAT_EQ(d.screen().getRX(), c.levels ? leaned * 0.95F : leaned);
        EXPECT_EQ(d.phase(), Phase::Live) << "a held left button never pauses";
    }
}

TEST_F(PlayTest, TheBoardNeverLeansBeyondTwentyDegrees) {
    PlayDriver& d = play(PlayLevel::square());
    goLive();
    d.holdButton(0);
    d.holdKey(Keyboard::KEY_LEFT);
    d.holdKey(Keyboard::KEY_DOWN);
    // Far more than any real movement, to push against the limit. Each axis is limited on its own,
    // so both can stand at 20 together, unlike the banner's sway, where the combined lean is 20.
    d.moveMouse(-5000, -5000);
    d.step(20);
    EXPECT_EQ(d.screen().getRY(), -20.0F);
    EXPECT_EQ(d.screen().getRX(), 20.0F);
}

// A finish timed exactly: the ball starts on the exit, one long frame passes as the
// first live step, and the ball goes through in it.
class FinishTest : public PlayTest {
protected:
    void finishIn(int ms) {
        goLive();
        // The clock takes the whole length of the frame although only a few steps are run in it.
        // The ball passes the exit within the frame, and the clock stays at that time while the
        // steps up to Complete go by.
        driver->frame(ms);
        ASSERT_TRUE(driver->ball()->throughExit());
        ASSERT_GT(untilComplete(), 0);
    }
};

// Each row gives the best time before, the finish, and what the banner and the settings must hold
// afterwards; a stored 0 stands for no best time.
TEST_F(FinishTest, ABestTimeIsStoredWhenNoneIsOrWhenItIsBetter) {
    struct Case {
        std::int64_t storedBefore;
        int finish;
        const char* title;
        const char* secondLine;
        bool tooSlow;
        std::int64_t shown;
        std::int64_t storedAfter;
    };
    const char* onTarget = "Finished on Target - Good Job!";
    const char* newBest = "New Best Time - Well Done!";
    const char* goFaster = "Meet the target - get a star!!";
    const char* complete = "Level Complete!";
    const char* slow = "Level Complete - Go Faster!";
    // The target is 10 s.
    for (const Case c : {
             // Less than 150 ms over the target still counts as the target itself: 10149 is shown
             // and stored as 10000, while 10150 stays as it is and is too slow. Beating an old
             // best is not too slow even past the target, as 12000 after 13000 shows. The stored
             // time changes only when there was none or the new one is lower.
             Case{0, 12000, slow, goFaster, true, 12000, 12000},      // a first finish is kept
             Case{11000, 12000, slow, goFaster, true, 12000, 11000},  // slower than the best
             Case{13000, 12000, complete, newBest, false, 12000, 12000},
             Case{0, 10149, complete, onTarget, false, 10000, 10000},  // late but on target
             Case{0, 10150, slow, goFaster, true, 10150, 10150},
             Case{9000, 9500, complete, onTarget, false, 9500, 9000},  // on target, not best
             Case{9000, 8000, complete, onTarget, false, 8000, 8000},
         }) {
        SCOPED_TRACE(testing::Message() << "best " << c.storedBefore << ", finish " << c.finish);
        // The old driver is gone before the settings move to another directory, and the new
        // directory keeps the best time of one row out of the next.
        driver.reset();
        const test::TempDir fresh;
        Configuration::openAt(fresh.path());
        MapStore::putMap(kKey, PlayLevel::onExit());
        if (c.storedBefore != 0) {
            Configuration::setBestTime(kKey, c.storedBefore);
        }
        play(PlayLevel::onExit());
        EXPECT_EQ(driver->screen().getBestTime(), c.storedBefore);
        finishIn(c.finish);
        EXPECT_EQ(driver->screen().getTitle(), c.title);
        EXPECT_EQ(driver->screen().getSecondLine(), c.secondLine);
        EXPECT_EQ(driver->screen().isTooSlow(), c.tooSlow);
        EXPECT_EQ(driver->time(), c.shown);
        EXPECT_EQ(driver->storedBest(), c.storedAfter);
    }
}

// The stored template keeps its own version while the level played is given version 2, so the 5000
// on record belongs to a different level and must not be shown.
TEST_F(FinishTest, ABestTimeOfAnotherVersionOfTheLevelCountsAsNone) {
    MapStore::putMap(kKey, PlayLevel::onExit());
    Configuration::setBestTime(kKey, 5000);
    play(PlayLevel("On The Exit", 10.0F)
             .floor(0, 0, 4, 4)
             .ball(2, 2)
             .exit(2, 2)
             .version(2)
             .build(4, 4));
    EXPECT_EQ(driver->screen().getBestTime(), 0);
    // Slower than the old 5000, yet it is stored, because that time no longer counts. The version
    // is written along with it, so the new best belongs to version 2.
    finishIn(12000);
    EXPECT_EQ(driver->storedBest(), 12000);
    EXPECT_EQ(Configuration::prefs().getInt(std::string(kKey) + "/version", -1), 2);
}

TEST_F(FinishTest, AClickUnderTheResultBannerGoesToLevelSelectUnlessOnRestart) {
    play(PlayLevel::onExit());
    finishIn(12000);
    // Forgets the sound of the click that started the level, so the counts below cover the result
    // banner alone.
    select.reset();
    // The result banner stands still.
    const float rx = driver->screen().getRX();
    driver->step(10);
    EXPECT_EQ(driver->screen().getRX(), rx);

    driver->pointAt(100, 100);
    // 150 ms, more than the 100 ms within which a further mouse press would be dropped.
    driver->step(30);
    driver->click(0);
    driver->step();
    // The driver records the change of screen but goes on stepping play, which is why the restart
    // below can still be clicked. 8 is the number of level select.
    EXPECT_EQ(driver->screenChanges(), std::vector<int>{8});
    EXPECT_EQ(select.count(), 1U);
    // Only once the select sound, however often the banner is clicked.
    driver->step(30);
    driver->pointAt(300, 370);
    driver->step(2);
    EXPECT_EQ(driver->screen().getSelected(), 1);
    driver->click(0);
    driver->step();
    EXPECT_EQ(select.count(), 1U);
    EXPECT_EQ(driver->phase(), Phase::StartBanner);
    EXPECT_EQ(driver->time(), 0);
    EXPECT_EQ(driver->screen().getInstruction(), "Click To Start");
}

TEST_F(PlayTest, UnderTheResultBannerOnlyRestartCanBeChosen) {
    play(PlayLevel::onExit());
    goLive();
    driver->frame(12000);
    ASSERT_GT(untilComplete(), 0);
    // Over the continue and quit options nothing lights up.
    for (const int y : {320, 420}) {
        driver->pointAt(300, y);
        driver->step(20);
        EXPECT_EQ(driver->screen().getSelected(), -1) << y;
    }
    EXPECT_EQ(driver->screen().getOptionValue(0), 0.0F);
    EXPECT_EQ(driver->screen().getOptionValue(2), 0.0F);
}

TEST_F(PlayTest, ABallThatFallsOffFreezesTheBoardThenTheLevelStartsAgainFromAFreshCopy) {
    PlayDriver& d = play(PlayLevel::corridor());
    goLive();
    d.holdKey(Keyboard::KEY_UP);
    ASSERT_GT(d.stepUntil([&] { return d.ball()->isDead(); }, 2000), 0);
    d.step();
    const float rx = d.screen().getRX();
    // The left key would change RY if the board still took input, and the up key is still held and
    // would change RX.
    d.holdKey(Keyboard::KEY_LEFT);
    d.step(20);
    EXPECT_EQ(d.screen().getRX(), rx) << "the angles stand still while the ball falls";
    EXPECT_EQ(d.screen().getRY(), 0.0F);
    const std::int64_t timeWhenLost = d.time();
    EXPECT_GT(timeWhenLost, 0);

    d.releaseKey(Keyboard::KEY_UP);
    d.releaseKey(Keyboard::KEY_LEFT);
    ASSERT_GT(d.stepUntil([&] { return d.phase() == Phase::StartBanner; }, 400), 0);
    EXPECT_EQ(d.time(), 0);
    EXPECT_FALSE(d.ball()->isDead());
    // Back at the corridor's starting point of (1, 1), so the ball comes from a new copy of the
    // template and not from the one that was lost.
    EXPECT_EQ(d.ball()->getX(), 1.0F);
    EXPECT_EQ(d.ball()->getY(), 1.0F);
    EXPECT_EQ(d.storedBest(), 0);
    EXPECT_FALSE(platform::Mouse::isGrabbed());
}

// With a target of 30 s the beeps are due at 26, 27, 28, 29 and 30 s. Each sounds at the first
// step past its mark, hence 26005 and not 26000; the last one has the higher pitch.
TEST_F(PlayTest, TheTargetBeepsFourTimesBeforeItAndOnceAfterButNeverWhilePaused) {
    PlayDriver& d = play(PlayLevel::square(30.0F));
    goLive();
    struct Beep {
        std::int64_t at;
        float pitch;
    };
    std::vector<Beep> beeps;
    // Compares the count around each step, so that a beep can be noted with the clock's time at
    // that very step. Steps taken outside of run are not noted.
    const auto run = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            const std::size_t before = beep.count();
            d.step();
            if (beep.count() > before) {
                beeps.push_back({d.time(), beep.plays.back().pitch});
            }
        }
    };
    // Stops at 27495; the step that reads Escape still counts its 5 ms, which makes the 27500
    // below. Two beeps have sounded by then.
    run(27495 / 5);
    // Ten seconds paused add nothing and beep nothing.
    d.holdKey(Keyboard::KEY_ESCAPE);
    d.step();
    d.releaseKey(Keyboard::KEY_ESCAPE);
    ASSERT_EQ(d.phase(), Phase::Paused);
    ASSERT_EQ(d.time(), 27500);
    // Ten seconds would carry a running clock well past 30 s, so a timer that ignored the pause
    // would show up here.
    run(10000 / 5);
    EXPECT_EQ(d.time(), 27500);
    d.click(0);
    run(1);
    ASSERT_EQ(d.phase(), Phase::Live);
    run(5000 / 5);

    const std::vector<std::int64_t> at = {26005, 27005, 28005, 29005, 30005};
    ASSERT_EQ(beeps.size(), at.size());
    for (std::size_t i = 0; i < at.size(); ++i) {
        EXPECT_EQ(beeps[i].at, at[i]) << i;
        EXPECT_EQ(beeps[i].pitch, i + 1 < at.size() ? 0.6F : 0.8F) << i;
    }
    EXPECT_EQ(beep.plays.front().gain, 1.0F);

    // A restart arms all five again.
    d.holdKey(Keyboard::KEY_R);
    d.step();
    d.releaseKey(Keyboard::KEY_R);
    ASSERT_EQ(d.phase(), Phase::StartBanner);
    beeps.clear();
    goLive();
    // 31 s is enough to pass the last mark at 30005. Fewer than five beeps would mean that the
    // restart had left some of them spent.
    run(31000 / 5);
    EXPECT_EQ(beeps.size(), 5U);
}

// The first step or frame after an absence adds nothing to the clock, not even its own length;
// from the next one on time counts as usual. So the 30 ms frame right after the second absence
// leaves 550, and the one after it gives 580.
TEST_F(PlayTest, TimeAwayFromTheWindowNeverReachesTheTimer) {
    PlayDriver& d = play(PlayLevel::square());
    goLive();
    d.step(100);
    ASSERT_EQ(d.time(), 500);
    // The window loses the focus for a minute: the game loop gives play no step.
    d.away(60000);
    d.step();
    EXPECT_EQ(d.time(), 500);
    d.step(10);
    EXPECT_EQ(d.time(), 550);
    // Also when the game comes back through a long frame.
    d.away(60000);
    d.frame(30);
    EXPECT_EQ(d.time(), 550);
    d.frame(30);
    EXPECT_EQ(d.time(), 580);
}

// Six steps of 5 ms would make only 30 ms, so the clock cannot be counting steps. It takes the
// length of the frame, and a slow machine gains no time by it.
TEST_F(PlayTest, ALongFrameCountsWholeAlthoughItsStepsAreCapped) {
    PlayDriver& d = play(PlayLevel::square());
    goLive();
    d.frame(1000);
    EXPECT_EQ(d.time(), 1000) << "six steps were run, the time of all of it counts";
    d.frame(10);
    EXPECT_EQ(d.time(), 1010);
}

TEST_F(PlayTest, EscapeRightClickAndConfirmPauseButALeftClickDoesNotWhileDragging) {
    struct Case {
        const char* name;
        float drag;
        std::function<void(PlayDriver&)> press;
        bool pauses;
    };
    const std::vector<Case> cases = {
        {"Escape", 1, [](PlayDriver& d) { d.holdKey(Keyboard::KEY_ESCAPE); }, true},
        {"right button", 1, [](PlayDriver& d) { d.click(1); }, true},
        {"left button, dragging", 1, [](PlayDriver& d) { d.click(0); }, false},
        {"left button, no drag", 0, [](PlayDriver& d) { d.click(0); }, true},
        {"Return", 1, [](PlayDriver& d) { d.holdKey(Keyboard::KEY_RETURN); }, true},
        {"pad button", 1,
         [](PlayDriver& d) {
             d.usePad();
             d.holdPadButton();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Configuration::setGlobalValue("dragmove", c.drag);
        PlayDriver& d = play(PlayLevel::square());
        goLive();
        // 150 ms of play carries the test past the first 100 ms, in which a mouse press is
        // dropped; without it the button cases would fail for the wrong reason.
        d.step(30);
        select.reset();
        c.press(d);
        d.step();
        EXPECT_EQ(d.phase(), c.pauses ? Phase::Paused : Phase::Live);
        EXPECT_EQ(select.count(), c.pauses ? 1U : 0U);
        EXPECT_EQ(platform::Mouse::isGrabbed(), !c.pauses);
        const std::int64_t paused = d.time();
        d.step(20);
        // Keys and the pad button are still down during these steps, so an unchanged time also
        // shows that holding one does not continue the game again.
        EXPECT_EQ(d.time() == paused, c.pauses);
    }
}

// The gap must be more than 100 ms: a press at 100 is dropped and one at 105 counts. A dropped
// press does not start the wait afresh, or the second right click, 5 ms after the first, would be
// lost too.
TEST_F(PlayTest, MousePressesWithinATenthOfASecondOfTheLastOneAreDropped) {
    PlayDriver& d = play(PlayLevel::square());
    goLive();
    // Just live: the first 100 ms drop every press.
    d.step(19);
    d.click(1);
    d.step();
    EXPECT_EQ(d.phase(), Phase::Live);
    d.click(1);
    d.step();
    EXPECT_EQ(d.phase(), Phase::Paused);
    // Paused by that press; a click at once is dropped, one 105 ms later continues.
    d.click(0);
    d.step();
    EXPECT_EQ(d.phase(), Phase::Paused);
    d.step(19);
    d.click(0);
    d.step();
    EXPECT_EQ(d.phase(), Phase::Live);
}

// Space is read as restart and as confirm, so it passes over the start banner and plays two
// sounds; R is restart only and waits there for a click.
TEST_F(PlayTest, SpaceRestartsAndSettlesAtOnceWhileRRestartsToTheBanner) {
    for (const int key : {Keyboard::KEY_SPACE, Keyboard::KEY_R}) {
        SCOPED_TRACE(key);
        PlayDriver& d = play(PlayLevel::square());
        goLive();
        d.step(50);
        // Marks the played copy: a fresh one has no power.
        d.ball()->powerOn();
        select.reset();
        d.holdKey(key);
        d.step();
        d.releaseKey(key);
        EXPECT_FALSE(d.ball()->isPowerOn());
        EXPECT_EQ(d.time(), 0);
        if (key == Keyboard::KEY_SPACE) {
            // Restart and confirm press in the same step, each with its sound.
            EXPECT_EQ(d.phase(), Phase::Settling);
            EXPECT_EQ(select.count(), 2U);
        } else {
            EXPECT_EQ(d.phase(), Phase::StartBanner);
            EXPECT_EQ(select.count(), 1U);
        }
    }
}

// Starts each test in the pause menu with half a second of play on the clock and the select
// recorder emptied.
class PauseMenuTest : public PlayTest {
protected:
    void SetUp() override {
        SharedUI::over = &over;
        play(PlayLevel::square());
        goLive();
        driver->step(100);
        driver->holdKey(Keyboard::KEY_ESCAPE);
        driver->step();
        driver->releaseKey(Keyboard::KEY_ESCAPE);
        ASSERT_EQ(driver->phase(), Phase::Paused);
        timeWhenPaused = driver->time();
        select.reset();
    }

    // Points at an option's hover area, lets it light up, clicks.
    void choose(int x, int y) {
        driver->pointAt(x, y);
        // Gives the hover time to take hold and clears the 100 ms in which a press after the last
        // one is dropped.
        driver->step(30);
        driver->click(0);
        driver->step();
    }

    test::RecordingSound over;
    std::int64_t timeWhenPaused = 0;
};

// The second position, y 100, is over no option, and a click there continues as well. The step
// that continues adds no time, so the clock goes on from exactly where it stopped; the right click
// then pauses again for the next round.
TEST_F(PauseMenuTest, ContinueOrAClickOffTheOptionsGoesOnPlaying) {
    for (const int y : {320, 100}) {
        SCOPED_TRACE(y);
        choose(300, y);
        EXPECT_EQ(driver->phase(), Phase::Live);
        EXPECT_EQ(driver->time(), timeWhenPaused);
        driver->step(30);
        EXPECT_EQ(driver->time(), timeWhenPaused + 150);
        driver->click(1);
        driver->step();
        ASSERT_EQ(driver->phase(), Phase::Paused);
        timeWhenPaused = driver->time();
    }
}

TEST_F(PauseMenuTest, RestartGoesBackToTheStartBanner) {
    driver->ball()->powerOn();
    choose(300, 370);
    EXPECT_EQ(driver->phase(), Phase::StartBanner);
    EXPECT_FALSE(driver->ball()->isPowerOn()) << "a fresh copy of the level";
    EXPECT_EQ(driver->time(), 0);
    EXPECT_EQ(select.count(), 1U);
}

// Quitting only asks for the change of screen; play sets its phase back to Live at once.
TEST_F(PauseMenuTest, QuitFadesToLevelSelectWithTheBoardMarkedLive) {
    choose(300, 420);
    EXPECT_EQ(driver->screenChanges(), std::vector<int>{8});
    EXPECT_EQ(driver->phase(), Phase::Live) << "no pause menu is drawn during the fade";
    EXPECT_EQ(select.count(), 1U);
}

TEST_F(PauseMenuTest, HoverLightsAnOptionWithASoundAndTheKeysMoveTheSelection) {
    driver->pointAt(300, 320);
    driver->step();
    EXPECT_EQ(driver->screen().getSelected(), 0);
    EXPECT_EQ(over.count(), 1U);
    driver->step(100);
    EXPECT_EQ(over.count(), 1U) << "one sound as the pointer comes over the option";
    // The option's highlight grows while the pointer is over it and stops at 0.25; half a second
    // is enough to get there.
    EXPECT_EQ(driver->screen().getOptionValue(0), 0.25F);
    EXPECT_EQ(driver->screen().getOptionValue(1), 0.0F);

    // Down moves the selection on to restart and parks the pointer out of the way.
    driver->holdKey(Keyboard::KEY_DOWN);
    driver->step();
    driver->releaseKey(Keyboard::KEY_DOWN);
    // One more step after the key is up: the selection must stay on restart and not jump back to
    // the option the pointer had been over.
    driver->step();
    EXPECT_EQ(driver->screen().getSelected(), 1);
    EXPECT_EQ(over.count(), 2U);
    driver->holdKey(Keyboard::KEY_RETURN);
    driver->step();
    driver->releaseKey(Keyboard::KEY_RETURN);
    EXPECT_EQ(driver->phase(), Phase::StartBanner);
    EXPECT_EQ(driver->time(), 0);
}

TEST_F(PlayTest, ReflectionsGoForGoodAfterTwoSecondsOfSlowSteps) {
    // No frame has been counted here, so every step runs below 30 frames a second.
    PlayDriver& d = play(PlayLevel::square());
    // 400 x 5 = 2000 ms, exactly on the limit, which still keeps the reflections; the next step
    // makes it 2005. Time under the start banner counts too, as nothing here goes live.
    d.step(400);
    EXPECT_TRUE(d.screen().hasReflections()) << "2000 ms is not more than 2000";
    d.step();
    EXPECT_FALSE(d.screen().hasReflections());
    // Entering the screen again does not bring the reflections back.
    d.enter();
    d.step();
    EXPECT_FALSE(d.screen().hasReflections());
}

// Number 12 is stored as the ball in use and has an entry of its own, yet no ball type belongs to
// it, so both the played ball and the setting fall back to the default, number 3.
TEST_F(PlayTest, TheBallInUseIsTheDefaultWhenTheStoredNumberHasNoType) {
    Configuration::prefs().putInt("ball", 12);
    Configuration::prefs().putInt("ball12", 1);
    PlayDriver& d = play(PlayLevel::square());
    EXPECT_EQ(d.ball()->getType().getName(), "Standad Ball");
    EXPECT_EQ(Configuration::getBallInUse(), 3);
}

// Uses a bare driver without play(), so the screen is entered with no level. A click and half a
// second of steps must pass without a level appearing or the clock starting.
TEST_F(PlayTest, NoLevelHandedOverPlaysNothing) {
    PlayDriver d;
    d.enter();
    d.click(0);
    d.step(100);
    EXPECT_EQ(d.level(), nullptr);
    EXPECT_EQ(d.time(), 0);
}

// Whole seconds are padded to two digits and grow to three when needed; tenths are cut off, not
// rounded, so 12399 gives 12.3. Negative times are cut towards zero and are not padded: -500 gives
// -0.5.
TEST(InGameStateTimes, WholeSecondsAndTruncatedTenths) {
    PlayDriver d;
    InGameState& screen = d.screen();
    struct Case {
        std::int64_t ms;
        const char* text;
    };
    for (const Case c :
         {Case{0, "00.0"}, Case{99, "00.0"}, Case{5500, "05.5"}, Case{9999, "09.9"},
          Case{10000, "10.0"}, Case{12399, "12.3"}, Case{399999, "399.9"}, Case{400000, "400.0"},
          Case{412345, "412.3"}, Case{-500, "-0.5"}, Case{-12399, "-12.3"}}) {
        EXPECT_EQ(screen.timeToString(c.ms), c.text) << c.ms;
    }
}

}  // namespace
}  // namespace lumenfell::marbolix
