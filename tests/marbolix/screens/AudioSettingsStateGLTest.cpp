#include "marbolix/screens/AudioSettingsState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "marbolix/Configuration.h"
#include "marbolix/SharedUI.h"
#include "marbolix/screens/ScreenTestSupport.h"
#include "platform/Keyboard.h"
#include "sound/SoundStore.h"

namespace lumenfell::marbolix {
namespace {

using platform::Keyboard;

struct Point {
    float x, y;
};
constexpr Point kBack{300, 565};
constexpr Point kMusicBox{400, 155};
constexpr Point kSoundBox{400, 320};
constexpr Point kMusicMinus{100, 225};
constexpr Point kMusicPlus{495, 225};
constexpr Point kSoundMinus{100, 390};
constexpr Point kSoundPlus{495, 390};

// The page with sound that did not start, as in every test process: the store records the
// volumes handed to it all the same.
class AudioSettingsTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_FALSE(sound::SoundStore::get().soundWorks());
        page.init(game);
    }
    void enter() { page.enterState(game); }
    void press(Point p) { choose(page, p.x, p.y); }
    static float stored(const char* name) { return Configuration::getGlobalValue(name, -1.0F); }

    AudioSettingsState page{window.get()};
};

TEST_F(AudioSettingsTest, VolumesStepByTenthsToExactlyNoughtAndOne) {
    struct Bar {
        const char* setting;
        Point minus, plus;
        float start;
        float (sound::SoundStore::*volume)() const;
    };
    const Bar bars[] = {
        {"musicvolume", kMusicMinus, kMusicPlus, 0.5F, &sound::SoundStore::getMusicVolume},
        {"soundvolume", kSoundMinus, kSoundPlus, 1.0F, &sound::SoundStore::getSoundVolume},
    };
    for (const Bar& bar : bars) {
        SCOPED_TRACE(bar.setting);
        enter();
        const int start = static_cast<int>(std::lround(bar.start * 10));
        std::vector<float> seen;
        for (int i = 0; i < start; ++i) {
            press(bar.minus);
            seen.push_back(stored(bar.setting));
        }
        EXPECT_EQ(seen.back(), 0.0F) << "five steps of a tenth from a half are nothing left";
        EXPECT_EQ((sound::SoundStore::get().*bar.volume)(), 0.0F);
        takeSounds();
        press(bar.minus);
        EXPECT_EQ(takeSounds(), std::vector<std::string>{"dud"});
        EXPECT_EQ(stored(bar.setting), 0.0F);

        seen.clear();
        for (int i = 0; i < 12; ++i) {
            press(bar.plus);
            seen.push_back(stored(bar.setting));
        }
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(seen[static_cast<std::size_t>(i)], static_cast<float>(i + 1) / 10.0F) << i;
        }
        EXPECT_EQ(seen[10], 1.0F);
        EXPECT_EQ(seen[11], 1.0F);
        EXPECT_EQ((sound::SoundStore::get().*bar.volume)(), 1.0F);
        EXPECT_EQ(takeSounds().back(), "dud");
        // What was stored is what the page shows when it is entered again.
        enter();
        const int tenths = std::string(bar.setting) == "musicvolume" ? page.getMusicTenths()
                                                                     : page.getSoundTenths();
        EXPECT_EQ(tenths, 10);
    }
}

TEST_F(AudioSettingsTest, StoredVolumesAreReadAsWholeTenthsWithinTheBar) {
    struct Case {
        float stored;
        int tenths;
    };
    const Case cases[] = {
        {0.5F, 5},
        {0.3F, 3},
        {0.1F + 0.1F + 0.1F, 3},
        {1.4901161e-8F, 0},  // what five float steps down from a half leave
        {0.96F, 10},
        {1.7F, 10},
        {-0.2F, 0},
        {std::numeric_limits<float>::quiet_NaN(), 5},
        {std::numeric_limits<float>::infinity(), 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AudioSettingsState::toTenths(c.stored, 0.5F), c.tenths) << c.stored;
    }
}

TEST_F(AudioSettingsTest, APressOnNothingHandsTheShownVolumesToTheStoreSilently) {
    Configuration::setGlobalValue("musicvolume", 0.7F);
    Configuration::setGlobalValue("soundvolume", 0.2F);
    enter();
    sound::SoundStore::get().setMusicVolume(0.05F);
    sound::SoundStore::get().setSoundVolume(0.05F);
    pointAt(300, 470);
    page.update(game, 10);
    click(page, 1);
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_EQ(sound::SoundStore::get().getMusicVolume(), 0.7F);
    EXPECT_EQ(sound::SoundStore::get().getSoundVolume(), 0.2F);
    EXPECT_TRUE(game.changes.empty());
}

TEST_F(AudioSettingsTest, WithoutSoundTheSwitchesAreRefusedAndNothingIsStored) {
    Configuration::setGlobalValue("musicon", 0.5F);  // anything but exactly 1 is off
    enter();
    EXPECT_FALSE(page.isMusicOn());
    EXPECT_TRUE(page.isSoundOn());
    press(kMusicBox);
    press(kSoundBox);
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"over", "dud", "over", "dud"}));
    EXPECT_FALSE(page.isMusicOn());
    EXPECT_TRUE(page.isSoundOn());
    EXPECT_EQ(stored("musicon"), 0.5F);
    EXPECT_EQ(stored("soundon"), -1.0F);
}

TEST_F(AudioSettingsTest, BackLeadsToTheHub) {
    enter();
    press(kBack);
    EXPECT_EQ(game.changes, std::vector<int>{7});
    EXPECT_TRUE(game.whiteFades);
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"over", "select"}));
}

TEST_F(AudioSettingsTest, KeysWalkTheGroupAndTheLaterAreaInEvaluationOrderWins) {
    enter();
    pointAway();
    std::vector<int> walked;
    for (int i = 0; i < 8; ++i) {
        tap(page, Keyboard::KEY_DOWN);
        walked.push_back(page.getPage().getSelected());
    }
    EXPECT_EQ(walked, (std::vector<int>{2, 4, 5, 3, 6, 7, 1, 2}));
    // The keys hold the music box; the mouse comes onto back, which is asked first.
    pointAt(kBack.x, kBack.y);
    page.update(game, 10);
    EXPECT_EQ(page.getPage().getSelected(), 2);
    page.update(game, 10);
    EXPECT_EQ(page.getPage().getSelected(), 1) << "the mouse takes over from the next update";
}

// The page as drawn: each fill is 300 units at full volume, and the failure line shows.
TEST_F(AudioSettingsTest, BarsFillByVolumeAndTheFailureIsShown) {
    Configuration::setGlobalValue("musicvolume", 0.3F);
    enter();
    const auto quads = test::captureQuads([&] { page.render(game, 10); });
    std::vector<float> fills;
    for (const auto& q : quads) {
        if (q.colours[0] == std::vector<float>{0.0F, 1.0F, 0.0F, 0.7F}) {
            EXPECT_EQ(q.left, 150.0F);
            fills.push_back(q.right - q.left);
        }
    }
    ASSERT_EQ(fills.size(), 2U);
    EXPECT_FLOAT_EQ(fills[0], 90.0F);
    EXPECT_FLOAT_EQ(fills[1], 300.0F);

    test::GLContext& gl = test::GLContext::get();
    glClearColor(0.25F, 0.45F, 0.8F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    page.render(game, 10);
    gl.saveScreenshot((test::artifactDir() / "audio-settings.png").string());
    const auto line =
        test::captureQuads([&] { page.getPage().drawLine(450, "Sound Initialisation Failed"); });
    ASSERT_FALSE(line.empty());
    ASSERT_GE(quads.size(), line.size());
    EXPECT_EQ(quads[quads.size() - line.size()].left, line[0].left);
}

}  // namespace
}  // namespace lumenfell::marbolix
