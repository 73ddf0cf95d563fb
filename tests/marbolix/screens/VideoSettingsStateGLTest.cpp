/*
 * Checks the video settings page: window sizes, the smoothing switch, the timed message and the
 * reading of stored values. The tests act through choose and then compare the page's boxes with
 * the window, the display mode and Configuration. The desktop size lives in static fields of
 * Marbolix, which the fixture replaces and restores around each test. SetUp stops short of
 * entering the page, so a test can first store the settings that entry will read.
 */
#include "marbolix/screens/VideoSettingsState.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "marbolix/Configuration.h"
#include "marbolix/Marbolix.h"
#include "marbolix/screens/ScreenTestSupport.h"
#include "platform/Display.h"

namespace lumenfell::marbolix {
namespace {

struct Point {
    float x, y;
};
constexpr Point kBack{300, 565};
// Entry i belongs to kSizes[i], and its choice has code i + 2, so the two arrays must keep the
// same order.
constexpr Point kBoxes[] = {{400, 155}, {400, 215}, {400, 275}, {400, 340}};
constexpr int kSizes[] = {600, 700, 800, 1000};
constexpr Point kSmoothing{400, 480};

// The page on a 1024 by 768 desktop, with no display made: a size change reaches the
// display layer as its recorded mode.
class VideoSettingsTest : public test::ScreenTest {
protected:
    void SetUp() override {
        // Runs first because it opens Configuration in the test's own folder and resets the input
        // before the page is built up.
        ScreenTest::SetUp();
        // Saved before being overwritten below; TearDown hands these values back to the static
        // fields and the display.
        desktop = {Marbolix::originalWidth, Marbolix::originalHeight};
        mode = platform::Display::getDisplayMode();
        Marbolix::originalWidth = 1024;
        Marbolix::originalHeight = 768;
        page.init(game);
    }
    void TearDown() override {
        Marbolix::originalWidth = desktop.first;
        Marbolix::originalHeight = desktop.second;
        platform::Display::setDisplayMode(mode);
        platform::Display::setFullscreen(false);
        // The size changes set the game's viewport and projection on the shared context.
        glViewport(0, 0, 600, 600);
        // The projection is reset as well as the viewport, and the model matrix is made current
        // again for whatever draws next on the context.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        ScreenTest::TearDown();
    }

    void enter() { page.enterState(game); }
    void press(Point p) { choose(page, p.x, p.y); }
    // The sizes whose boxes are crossed, in the order of kSizes; empty when the page's size
    // matches none of them.
    std::vector<int> crossed() const {
        std::vector<int> sizes;
        for (const int size : kSizes) {
            if (page.isSizeBox(size)) {
                sizes.push_back(size);
            }
        }
        return sizes;
    }

    VideoSettingsState page{window.get()};
    std::pair<int, int> desktop;
    platform::DisplayMode mode;
};

TEST_F(VideoSettingsTest, ASizeTheDesktopHoldsIsAppliedAtOnceAndStored) {
    enter();
    EXPECT_EQ(crossed(), std::vector<int>{600});
    // 700 fits within 768, the smaller side of the desktop, so the size is accepted.
    press(kBoxes[1]);
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"over", "select"}));
    EXPECT_EQ(window.get().getWidth(), 700);
    EXPECT_EQ(window.get().getHeight(), 700);
    EXPECT_EQ(platform::Display::getDisplayMode(), platform::DisplayMode::window(700, 700));
    // The fallback of 0 would come back if nothing had been stored, so 700 proves the write.
    EXPECT_EQ(Configuration::getGlobalValue("screensize", 0.0F), 700.0F);
    EXPECT_EQ(crossed(), std::vector<int>{700});
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 700);

    // The size the window has already: the select sound and nothing else (the box has
    // moved from under the mouse with the larger window, so it is hovered anew).
    press(kBoxes[1]);
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"over", "select"}));
    EXPECT_TRUE(page.getMessage().empty());
    // pointAt centres on the present window: at 700 pixels the margin is (700 - 600) / 2 = 50, so
    // the first box at (400, 155) is reached at (450, 495) with y counted from the bottom.
    press(kBoxes[0]);
    EXPECT_EQ(window.get().getWidth(), 600);
    EXPECT_EQ(crossed(), std::vector<int>{600});
}

TEST_F(VideoSettingsTest, ASizeTooLargeForTheDesktopNeverLightsAndIsRefused) {
    Configuration::setGlobalValue("screensize", 600.0F);
    enter();
    // Indices 2 and 3 are the sizes 800 and 1000, both above the desktop's smaller side of 768.
    for (const int i : {2, 3}) {
        SCOPED_TRACE(kSizes[i]);
        pointAt(kBoxes[i].x, kBoxes[i].y);
        // Ten updates make 100 ms, long enough for an ordinary choice to light up fully, so a
        // value of 0 shows that the highlight is held back.
        for (int f = 0; f < 10; ++f) {
            page.update(game, 10);
        }
        EXPECT_EQ(page.getPage().getChoice(i + 2).getArea().getValue(), 0.0F);
        click(page);
        // The hover and select sounds still play for a refused size; the dud follows them.
        EXPECT_EQ(takeSounds(), (std::vector<std::string>{"over", "select", "dud"}));
        EXPECT_EQ(page.getMessage(), "Screen size isn't big enough");
        EXPECT_EQ(window.get().getWidth(), 600);
        EXPECT_EQ(crossed(), std::vector<int>{600});
        EXPECT_EQ(Configuration::getGlobalValue("screensize", 0.0F), 600.0F);
    }
    // A size equal to the desktop's smaller side is taken.
    Marbolix::originalHeight = 800;
    press(kBoxes[2]);
    EXPECT_EQ(window.get().getWidth(), 800);
    EXPECT_EQ(crossed(), std::vector<int>{800});
}

TEST_F(VideoSettingsTest, AMessageShowsForASecondOfThePagesOwnTime) {
    enter();
    const auto drawn = [&] { return test::captureQuads([&] { page.render(game, 10); }).size(); };
    const std::size_t plain = drawn();
    // Counts the quads of the message alone, so its presence can be told from the total without
    // comparing pictures.
    const std::size_t line = test::captureQuads([&] {
                                 page.getPage().drawLine(520, "Screen size isn't big enough");
                             }).size();
    press(kBoxes[3]);
    const int left = page.getMessageMillis();
    // choose runs three updates, for the hover, the press and the release. The press sets 1000 ms
    // and the release's update takes off 10, leaving 990.
    EXPECT_EQ(left, 1000 - 10) << "the update of the release has counted";
    EXPECT_EQ(drawn(), plain + line);
    page.leaveState(game);
    enter();
    // The capture in between called render with a delta as well, so drawing does not use up the
    // time either.
    EXPECT_EQ(page.getMessageMillis(), left) << "no time passes away from the page";
    for (int i = 0; i < 98; ++i) {
        page.update(game, 10);
    }
    EXPECT_GT(page.getMessageMillis(), 0);
    EXPECT_EQ(drawn(), plain + line);
    press(kBoxes[3]);
    EXPECT_GT(page.getMessageMillis(), 900) << "a second message starts the second again";
    // 100 updates take 1000 ms, more than the 990 left after the second press.
    for (int i = 0; i < 100; ++i) {
        page.update(game, 10);
    }
    EXPECT_LE(page.getMessageMillis(), 0);
    EXPECT_EQ(drawn(), plain) << "the line is gone";
}

TEST_F(VideoSettingsTest, EntryReadsTheStoredSettingsAndTheDisplay) {
    struct Case {
        float screensize;
        float antialias;
        bool fullscreen;
        std::vector<int> crossed;
        bool smoothing;
    };
    // Only an exact size crosses a box: 650 matches none, and 700.9 is not cut down to 700. A
    // smoothing value of 0.5 counts as on, just as 1 does.
    const Case cases[] = {
        {800.0F, 1.0F, false, {800}, true},
        {650.0F, 0.5F, true, {}, true},
        {700.9F, 0.0F, false, {}, false},
    };
    for (const Case& c : cases) {
        Configuration::setGlobalValue("screensize", c.screensize);
        Configuration::setGlobalValue("antialias", c.antialias);
        // Full screen is taken from the display on entry, not from a stored setting.
        platform::Display::setFullscreen(c.fullscreen);
        enter();
        EXPECT_EQ(crossed(), c.crossed) << c.screensize;
        EXPECT_EQ(page.isAntiAlias(), c.smoothing) << c.antialias;
        EXPECT_EQ(page.isFullscreen(), c.fullscreen);
    }
    // Full screen switched elsewhere (F9) shows within one update.
    platform::Display::setFullscreen(false);
    page.update(game, 10);
    EXPECT_FALSE(page.isFullscreen());
}

TEST_F(VideoSettingsTest, SmoothingIsStoredOnlyAndBackLeadsToTheHub) {
    enter();
    // The graphics driver decides which branch runs, so the test asks with the same function that
    // is checked on fixed lists below.
    const bool offered = VideoSettingsState::listsExtension(
        reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_ARB_multisample");
    press(kSmoothing);
    if (offered) {
        EXPECT_TRUE(page.isAntiAlias());
        EXPECT_EQ(Configuration::getGlobalValue("antialias", -1.0F), 1.0F);
        press(kSmoothing);
        // The fallback of -1 differs from both stored values, so a 0 here means that switching off
        // was written, and a -1 in the other branch that nothing was.
        EXPECT_EQ(Configuration::getGlobalValue("antialias", -1.0F), 0.0F);
    } else {
        EXPECT_EQ(page.getMessage(), "No Hardware Smoothing Detected");
        EXPECT_EQ(Configuration::getGlobalValue("antialias", -1.0F), -1.0F);
    }
    EXPECT_EQ(window.get().getWidth(), 600) << "the display itself does not change";
    press(kBack);
    // Screen 7 is the one the main menu opens for Settings.
    EXPECT_EQ(game.changes, std::vector<int>{7});
    EXPECT_TRUE(game.whiteFades);
}

TEST(VideoSettingsExtensions, AreWholeNamesInTheList) {
    struct Case {
        const char* list;
        bool found;
    };
    // Neither a longer name that begins with the one sought nor one that ends with it may match,
    // while a space after the last name does no harm. The null row stands for glGetString failing,
    // which yields a null pointer.
    const Case cases[] = {
        {"GL_ARB_multisample", true},
        {"GL_EXT_a GL_ARB_multisample GL_EXT_b", true},
        {"GL_EXT_a GL_ARB_multisample ", true},
        {"GL_ARB_multisample_extra GL_EXT_b", false},
        {"XGL_ARB_multisample", false},
        {"", false},
        {nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VideoSettingsState::listsExtension(c.list, "GL_ARB_multisample"), c.found)
            << (c.list != nullptr ? c.list : "null");
    }
}

}  // namespace
}  // namespace lumenfell::marbolix
