#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "glui/GluiFixtures.h"
#include "marbolix/balls/BallType.h"
#include "marbolix/screens/LevelSelectState.h"
#include "marbolix/screens/LevelSelectStateTestSupport.h"
#include "platform/Input.h"
#include "platform/Keyboard.h"

namespace lumenfell::marbolix {
namespace {

using platform::Keyboard;
using Event = LevelSelectState::Event;

class LevelSelectRewards : public test::LevelSelectTest {
protected:
    static float memory() { return Configuration::getGlobalValue("lastStarCount", -1.0F); }
    std::vector<int> queuedTargets() const {
        std::vector<int> targets;
        for (const Event* banner : screen->getQueuedEvents()) {
            targets.push_back(banner->getTarget());
        }
        return targets;
    }
    // A new start of the game: a screen built afresh over the same settings.
    void restart() {
        screen = make(window.get());
        enter();
    }
};

TEST_F(LevelSelectRewards, EachRewardComesOnceInTheTableOrder) {
    struct Case {
        int memory;
        int stars;
        std::vector<int> targets;
    };
    const Case cases[] = {
        {0, 0, {}},
        {14, 15, {15}},
        {19, 20, {20}},
        {15, 35, {20, 25, 35, 30}},
        // A settings file taken over with all the progress and none of the rewards.
        {0, 64, {15, 20, 25, 35, 45, 55, 60, 30, 40, 50}},
        {20, 20, {}},
        {45, 30, {}},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.memory << " -> " << c.stars);
        Configuration::openAt(settings.path() / std::to_string(run++));
        Configuration::setGlobalValue("lastStarCount", static_cast<float>(c.memory));
        earnStars(c.stars);
        restart();
        EXPECT_EQ(screen->getStarCount(), c.stars);
        EXPECT_EQ(queuedTargets(), c.targets);
        settle();
        EXPECT_EQ(memory(), static_cast<float>(c.stars));
        enter();
        EXPECT_FALSE(banners()) << "given twice";
        restart();
        EXPECT_FALSE(banners()) << "given again after a restart";
    }
}

TEST_F(LevelSelectRewards, ARewardComesAgainOnlyAfterTheCountFellBelowIt) {
    earnStars(15);
    enter();
    EXPECT_EQ(queuedTargets(), std::vector<int>{15});
    settle();
    Configuration::setBestTime(MapStore::getMapName(0, 0), 0);
    enter();
    EXPECT_FALSE(banners());
    EXPECT_EQ(memory(), 14.0F);
    finish(0, 0);
    enter();
    EXPECT_EQ(queuedTargets(), std::vector<int>{15});
}

TEST_F(LevelSelectRewards, ABannerSlidesInRestsAndSlidesOutThenItsBallIsUnlocked) {
    Configuration::setGlobalValue("lastStarCount", 14.0F);
    earnStars(15);
    restart();
    frame(10);
    const Event* banner = screen->getCurrentEvent();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getLine1(), "You unlocked the");
    EXPECT_EQ(banner->getLine2(), "Gooey Eye Ball!");
    EXPECT_EQ(banner->getIcon(), Ball::rendererIcons[1]);
    // Off to the right of the 600-pixel display by 200, sliding one unit a millisecond.
    EXPECT_EQ(banner->getOffset(), 800.0F);
    EXPECT_EQ(banner->getState(), Event::State::IN);

    int t = 0;
    int shownAt = -1;
    int outAt = -1;
    const float ringBefore = screen->getRingAngle();
    while (screen->getCurrentEvent() == banner && t < 10000) {
        // Nothing the player does reaches the screen meanwhile.
        if (t == 2000) {
            press(Keyboard::KEY_DOWN);
            hoverCell(0, 0);
            click(*screen);
            EXPECT_TRUE(selectedIs(-1, -1));
            EXPECT_TRUE(game.changes.empty());
            EXPECT_FALSE(Configuration::isBallAvailable(1));
            EXPECT_FALSE(screen->isBallAvailable(1));
            EXPECT_EQ(memory(), 14.0F);
            t += 50;
        }
        frame(10);
        t += 10;
        if (shownAt < 0 && banner->getState() == Event::State::SHOW) {
            shownAt = t;
            EXPECT_EQ(banner->getOffset(), 0.0F);
        }
        if (outAt < 0 && banner->getState() == Event::State::OUT) {
            outAt = t;
        }
    }
    EXPECT_EQ(shownAt, 810);
    EXPECT_EQ(outAt, 810 + 3510);
    // Over the 800 units to its place 200 left of the display.
    EXPECT_EQ(t, 810 + 3510 + 800);
    EXPECT_GT(screen->getRingAngle(), ringBefore);
    // The ball is unlocked as the banner leaves, and the chooser shows it at once; the
    // reward is remembered as given only now.
    EXPECT_TRUE(Configuration::isBallAvailable(1));
    EXPECT_TRUE(screen->isBallAvailable(1));
    EXPECT_EQ(memory(), 15.0F);
    // Input is read again in the update the last banner ends in.
    EXPECT_TRUE(selectedIs(0, 0));
}

TEST_F(LevelSelectRewards, ARewardStillShowingWhenTheGameEndsIsGivenAtTheNextStart) {
    earnStars(15);
    enter();
    for (int i = 0; i < 20; ++i) {
        frame(100);
    }
    ASSERT_NE(screen->getCurrentEvent(), nullptr);
    ASSERT_FALSE(Configuration::isBallAvailable(1));
    restart();
    EXPECT_EQ(queuedTargets(), std::vector<int>{15});
    settle();
    EXPECT_TRUE(Configuration::isBallAvailable(1));
    EXPECT_EQ(memory(), 15.0F);
}

TEST_F(LevelSelectRewards, TheBannersFollowOneAnotherInTheSameUpdate) {
    earnStars(20);
    enter();
    frame(10);
    const Event* first = screen->getCurrentEvent();
    ASSERT_NE(first, nullptr);
    while (screen->getCurrentEvent() == first) {
        frame(10);
    }
    ASSERT_NE(screen->getCurrentEvent(), nullptr);
    EXPECT_EQ(screen->getCurrentEvent()->getTarget(), 20);
    EXPECT_EQ(screen->getCurrentEvent()->getLine1(), "You found a Bonus Level!");
    EXPECT_EQ(screen->getCurrentEvent()->getLine2(), "Now find the entrance!");
    // Freshly reset when queued: off to the right, sliding in.
    EXPECT_EQ(screen->getCurrentEvent()->getOffset(), 800.0F);
    // The bonus cell shows from this entry on, banner or not.
    EXPECT_TRUE(screen->isBonusShown(3, 0));
    EXPECT_FALSE(screen->isBonusShown(3, 1));
}

TEST_F(LevelSelectRewards, FindingASecretEntranceAnnouncesItsBonusLevel) {
    earnStars(20);
    enter();
    settle();
    EXPECT_FALSE(screen->accessible(3, 0));
    Configuration::setGlobalValue("hidden1", 1.0F);
    enter();
    const std::vector<const Event*> queued = screen->getQueuedEvents();
    ASSERT_EQ(queued.size(), 1U);
    EXPECT_EQ(queued[0]->getLine1(), "You found the entrance to");
    EXPECT_EQ(queued[0]->getLine2(), "Level 3-0");
    EXPECT_TRUE(screen->accessible(3, 0));
    settle();
    enter();
    EXPECT_FALSE(banners());

    // An entrance found before the start gets no banner.
    Configuration::setGlobalValue("hidden2", 1.0F);
    restart();
    EXPECT_FALSE(banners());

    // A bonus level the game does not carry is announced without a name.
    MapStore::putMap(MapStore::getMapName(4, 2), nullptr);
    Configuration::setGlobalValue("hidden4", 1.0F);
    enter();
    ASSERT_EQ(screen->getQueuedEvents().size(), 1U);
    EXPECT_EQ(screen->getQueuedEvents()[0]->getLine2(), "");
    settle();
}

TEST_F(LevelSelectRewards, ALockedBallIsRefusedAndAnAvailableOneBecomesTheBallPlayed) {
    EXPECT_EQ(screen->getBallInUse(), 3);
    hover(slot(0));
    draw();
    draw();
    EXPECT_EQ(screen->getBallSelectGUIValue(), 0.0F) << "a locked slot's frame does not grow";
    dud.plays.clear();
    click(*screen);
    EXPECT_EQ(dud.plays, (std::vector<lumenfell::test::RecordingSound::Play>{{1.0F, 1.0F}}));
    EXPECT_EQ(screen->getBallInUse(), 3);
    EXPECT_EQ(Configuration::prefs().getInt("ball", 3), 3);
    EXPECT_TRUE(game.changes.empty());

    Configuration::setBallAvailable(1);
    enter();
    hover(slot(1));
    draw(10);
    draw(10);
    EXPECT_FLOAT_EQ(screen->getBallSelectGUIValue(), 0.1F);
    select.plays.clear();
    click(*screen);
    EXPECT_EQ(select.plays, (std::vector<lumenfell::test::RecordingSound::Play>{{1.0F, 1.0F}}));
    EXPECT_EQ(screen->getBallInUse(), 1);
    EXPECT_EQ(Configuration::getBallInUse(), 1);
    EXPECT_TRUE(game.changes.empty()) << "choosing a ball stays on the screen";
    Map played(0, 0);
    Ball ball(played, 1.0F, 1.0F);
    EXPECT_EQ(ball.getType().getName(), "Gooey Eye Ball");

    // A stored ball that is locked shows the standard ball in use.
    Configuration::setBallInUse(5);
    enter();
    EXPECT_EQ(screen->getBallInUse(), 3);
}

TEST_F(LevelSelectRewards, TheSlotFramesShowTheBallInUseAndTheHoveredBall) {
    Configuration::setBallAvailable(6);
    enter();
    hover(slot(6));
    draw(10);
    hover(slot(6));
    const auto quads = test::captureQuads([&] { draw(100); });
    struct Frame {
        int slot;
        float grow;  // on each side
        float alpha;
        bool yellow;
    };
    // The ball in use solid and grown by 8; the hovered available ball grown by 5 x 1
    // after 100 ms more; the others half-transparent white.
    for (const Frame f : {Frame{3, 8.0F, 1.0F, true}, Frame{6, 5.0F, 1.0F, true},
                          Frame{0, 0.0F, 0.5F, false}, Frame{5, 0.0F, 0.5F, false}}) {
        SCOPED_TRACE(f.slot);
        const float left = static_cast<float>(65 * f.slot + 80) - f.grow;
        const test::DrawnQuad* drawn = nullptr;
        for (const test::DrawnQuad& q : quads) {
            if (q.left == left && q.top == 475.0F - f.grow &&
                q.right == left + 50.0F + 2.0F * f.grow) {
                drawn = &q;
            }
        }
        ASSERT_NE(drawn, nullptr);
        EXPECT_FLOAT_EQ(drawn->colours[0][3], f.alpha);
        EXPECT_FLOAT_EQ(drawn->colours[0][2], f.yellow ? 0.0F : 1.0F);
    }
}

TEST_F(LevelSelectRewards, TheRingOfStarsTurnsOnceEveryLevelHasItsStar) {
    const auto ringStars = [&] {
        int n = 0;
        for (const test::DrawnQuad& q : test::captureQuads([&] { draw(); })) {
            const float dx = q.left - 283.0F;
            const float dy = q.top - 283.0F;
            if (std::fabs(q.right - q.left - 34.0F) < 0.01F &&
                std::fabs(std::hypot(dx, dy) - 250.0F) < 0.01F) {
                ++n;
            }
        }
        return n;
    };
    earnStars(63);
    enter();
    settle();
    EXPECT_EQ(ringStars(), 0);
    earnStars(64);
    enter();
    settle();
    EXPECT_EQ(ringStars(), 18);
    const float before = screen->getRingAngle();
    frame(100);
    EXPECT_FLOAT_EQ(screen->getRingAngle(), std::fmod(before + 3.0F, 360.0F));
}

TEST_F(LevelSelectRewards, PictureOfABanner) {
    Configuration::setGlobalValue("lastStarCount", 14.0F);
    earnStars(15);
    restart();
    for (int i = 0; i < 10; ++i) {
        frame(100);
    }
    ASSERT_EQ(screen->getCurrentEvent()->getState(), Event::State::SHOW);
    test::GLContext& gl = test::GLContext::get();
    drawFrame();
    gl.saveScreenshot((test::artifactDir() / "level-select-banner.png").string());
    const std::vector<std::uint8_t> pixels = gl.readPixels();
    // The resting panel covers 105 to 509 across and 175 to 369 down: yellow there,
    // the sky beside it.
    const auto yellow = [&](int x, int y) {
        const auto at = static_cast<std::size_t>(((599 - y) * 600 + x) * 4);
        return pixels[at] > 150 && pixels[at + 1] > 150 && pixels[at + 2] < 140;
    };
    EXPECT_TRUE(yellow(120, 190));
    EXPECT_TRUE(yellow(495, 355));
    EXPECT_FALSE(yellow(100, 190));
    EXPECT_FALSE(yellow(515, 355));
    // The ball in use turns in its slot; the locked slot beside it is empty.
    const auto red = [&](int x, int y) {
        return pixels[static_cast<std::size_t>(((599 - y) * 600 + x) * 4)];
    };
    EXPECT_GT(std::abs(red(305, 500) - red(235, 500)), 30);
}

}  // namespace
}  // namespace lumenfell::marbolix
