/*
 * Drives the main menu with simulated mouse and keyboard input and checks its choices, sounds,
 * highlights and drawing. MenuStateTest enters the menu before each of its tests; a test then
 * moves the pointer or queues a key or button, runs an update, and reads the outcome from
 * getSelected, game.changes and takeSounds. Taking the sounds empties their list, while
 * game.changes grows until a test clears it, so a later expectation can hold earlier entries too.
 * The drawing tests compare captured quads or pixels instead.
 */
#include "marbolix/screens/MenuState.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "marbolix/SharedUI.h"
#include "marbolix/screens/ScreenTestSupport.h"
#include "platform/Input.h"
#include "platform/Keyboard.h"

namespace lumenfell::marbolix {
namespace {

using platform::Input;
using platform::Keyboard;

// The middle of each item's area, in item order.
struct Point {
    float x, y;
};
// These are middles of the areas that answer the mouse, not of the pictures: the Settings picture
// is 256 by 128 at (214, 280), so its own middle would be (342, 344), not (285, 309).
constexpr Point kPlayGame{295.0F, 232.0F};
constexpr Point kSettings{285.0F, 309.0F};
constexpr Point kBestTimes{285.0F, 463.0F};
constexpr Point kQuit{300.0F, 540.0F};

class MenuStateTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        menu.init(game);
        // Set before enterState, because the first entry is what starts the music.
        menu.setMusic(&music);
        menu.enterState(game);
    }
    void frame(int delta = 10) { menu.update(game, delta); }
    // The frame after the move already counts 10 ms of highlight, which the fading test relies on.
    void hover(Point p) {
        pointAt(p.x, p.y);
        frame();
    }

    MenuState menu{window.get()};
    test::RecordingSound music;
};

TEST(MenuVersion, IsMajorDotMinorWhateverTheOrderAndLineEnds) {
    struct Case {
        const char* file;
        const char* version;
    };
    // The rows cover the minor number before the major with \r\n ends, plain \n ends, a
    // commented-out key together with a last line that has no end, and a missing major number,
    // which leaves its part blank.
    const Case cases[] = {
        {"#Built 2026-12-21\r\nminor.number=9\r\nmajor.number=1\r\n", "1.9"},
        {"major.number=2\nminor.number=10\n", "2.10"},
        {"# major.number=7\nmajor.number=3\nminor.number=0", "3.0"},
        // The value is the rest of the line, "=" and all; the last of a key counts.
        {"major.number=1=2\r\nminor.number=5\r\nminor.number=6\r\n", "1=2.6"},
        {"minor.number=4\r\n", ".4"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.file);
        EXPECT_EQ(MenuState::readVersion(in), c.version) << c.file;
    }
}

TEST_F(MenuStateTest, ReadsTheShippedVersion) {
    EXPECT_EQ(menu.getVersion(), "1.9");
}

TEST_F(MenuStateTest, MusicStartsOnTheFirstEntryAndPlaysOnAfterwards) {
    // SetUp has entered the menu once already, so one play is on record before this test does
    // anything.
    ASSERT_EQ(music.musicPlays.size(), 1U);
    EXPECT_EQ(music.musicPlays[0], (test::RecordingSound::Play{1.0F, 1.0F}));
    menu.leaveState(game);
    menu.enterState(game);
    menu.enterState(game);
    EXPECT_EQ(music.musicPlays.size(), 1U);
}

TEST_F(MenuStateTest, HoverSoundPlaysOncePerChangeOfItem) {
    struct Step {
        Point at;
        int sounds;  // hover sounds that step adds
        int selected;
    };
    const Point away{2.0F, 2.0F};
    // Leaving an item is silent and drops the selection to -1. Coming back to Settings from the
    // empty corner sounds again, though it was the last item hovered.
    const Step steps[] = {
        {kPlayGame, 1, 0}, {kPlayGame, 0, 0}, {kSettings, 1, 1},  {away, 0, -1},
        {kSettings, 1, 1}, {kQuit, 1, 3},     {kBestTimes, 1, 2}, {away, 0, -1},
    };
    for (const Step& step : steps) {
        hover(step.at);
        EXPECT_EQ(takeSounds(),
                  std::vector<std::string>(static_cast<std::size_t>(step.sounds), "over"))
            << step.at.x << ", " << step.at.y;
        EXPECT_EQ(menu.getSelected(), step.selected);
    }
    EXPECT_TRUE(game.changes.empty());
}

TEST_F(MenuStateTest, HoveredItemLightsUpAndTheOthersFade) {
    hover(kBestTimes);
    // A highlight moves by 0.0045 a millisecond and stops at 0.25. The 110 ms since the pointer
    // arrived would give 0.495, so Best Times is at its limit here.
    frame(100);
    EXPECT_EQ(menu.getItem(2).getArea().getValue(), 0.25F);
    EXPECT_EQ(menu.getItem(0).getArea().getValue(), 0.0F);
    hover(kPlayGame);
    // One 10 ms frame moves both items by 0.045, one down from the limit and the other up from
    // zero.
    EXPECT_FLOAT_EQ(menu.getItem(2).getArea().getValue(), 0.25F - 0.045F);
    EXPECT_FLOAT_EQ(menu.getItem(0).getArea().getValue(), 0.045F);
}

TEST_F(MenuStateTest, LeftClickChoosesWithTheSelectSoundFirst) {
    struct Case {
        Point at;
        int screen;
    };
    for (const Case& c : {Case{kPlayGame, 8}, Case{kSettings, 7}, Case{kBestTimes, 76}}) {
        game.changes.clear();
        choose(menu, c.at.x, c.at.y);
        EXPECT_EQ(game.changes, std::vector<int>{c.screen});
        // The hover sound of the same choose call is still in the list, so only the last entry is
        // compared.
        EXPECT_EQ(takeSounds().back(), "select");
    }
    EXPECT_TRUE(game.whiteFades);
}

TEST_F(MenuStateTest, OnlyTheLeftButtonChoosesAndOnlyOverAnItem) {
    // Buttons 1 and 2 press over a real item, so the button alone must keep them from choosing;
    // the later steps use valid buttons and keys with no item selected.
    for (const int button : {1, 2}) {
        choose(menu, kPlayGame.x, kPlayGame.y, button);
    }
    pointAt(300.0F, 380.0F);  // between Settings and Best Times
    frame();
    click(menu, 0);
    tap(menu, Keyboard::KEY_RETURN);
    tap(menu, Keyboard::KEY_SPACE);
    EXPECT_TRUE(game.changes.empty());
    for (const std::string& sound : takeSounds()) {
        EXPECT_EQ(sound, "over");
    }
}

TEST_F(MenuStateTest, TwoPressesQueuedInOneFrameEachAct) {
    hover(kSettings);
    Input::pressMouseButton(0);
    Input::releaseMouseButton(0);
    // The release in between makes this a second press, and a single poll and update must handle
    // both. The button stays down at the end, and the base TearDown resets the input.
    Input::pressMouseButton(0);
    Input::poll();
    frame();
    EXPECT_EQ(game.changes, (std::vector<int>{7, 7}));
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"over", "select", "select"}));
}

TEST_F(MenuStateTest, KeysStartWithNoSelectionAndWrapAtBothEnds) {
    // Keeps the mouse off the items, so that the keys alone decide the selection.
    pointAway();
    tap(menu, Keyboard::KEY_RETURN);
    EXPECT_TRUE(game.changes.empty()) << "nothing is selected on entry";
    EXPECT_TRUE(takeSounds().empty());

    tap(menu, Keyboard::KEY_DOWN);
    EXPECT_EQ(menu.getSelected(), 0) << "down selects Play Game, in the frame of the press";
    tap(menu, Keyboard::KEY_RETURN);
    EXPECT_EQ(game.changes, std::vector<int>{8});

    // Entering again clears the selection left on Play Game; otherwise Up would start from item 0
    // and not from nothing.
    menu.enterState(game);
    tap(menu, Keyboard::KEY_UP);
    EXPECT_EQ(menu.getSelected(), 3) << "up from nothing wraps to Quit";
    // From Quit (3) the first Down wraps to 0 and the second reaches 1, so Space opens Settings,
    // screen 7.
    tap(menu, Keyboard::KEY_DOWN);
    tap(menu, Keyboard::KEY_DOWN);
    tap(menu, Keyboard::KEY_SPACE);
    EXPECT_EQ(menu.getSelected(), 1);
    EXPECT_EQ(game.changes, (std::vector<int>{8, 7}));
}

// What the menu draws, in order: the logo, the four captions in item order and grey by
// highlight, then the version's glyphs, shadow first. In an 800 by 800 window the screen
// space is centred, 100 pixels in, so the logo's top above the space still shows.
TEST_F(MenuStateTest, DrawsTheLogoTheCaptionsAndTheVersionCentredInALargerWindow) {
    test::SizedWindow large(800, 800);
    MenuState centred(large.get());
    centred.init(game);
    centred.setMusic(&music);
    centred.enterState(game);
    // Window coordinates count y from the bottom, and the centred space adds 100 to each axis:
    // Settings at (285, 309) becomes (385, 391). The single 100 ms update is enough to light it
    // fully.
    test::moveMouse(285 + 100, 800 - 100 - 309);  // over Settings
    centred.update(game, 100);

    glViewport(0, 0, 800, 800);
    const auto quads = test::captureQuads([&] { centred.render(game, 10); }, 800);
    glui::BitmapFont& font = *SharedUI::smallFontO;
    const int w = font.getWidth("1.9");
    // The font itself supplies the expected glyph quads, drawn in the same 600 by 600 space: the
    // shadow at 593 and then the white text ending at 590. The glyph count and positions need not
    // be written down here.
    const auto text = test::captureQuads(
        [&] {
            large.get().enterOrtho(600, 600);
            font.drawString(593 - w, 593, "1.9", render::Color(0.0F, 0.0F, 0.0F, 0.5F));
            font.drawString(590 - w, 590, "1.9", render::Color::white);
            large.get().leaveOrtho();
        },
        800);
    // The context is shared with other tests, so the usual viewport is put back before the checks.
    glViewport(0, 0, 600, 600);

    struct Picture {
        float x, y, w, h, grey;
    };
    // Positions are in screen space; the checks add the 100 pixel margin. An idle caption is 0.75
    // grey and a lit one 0.75 + 0.25 = 1.0, which is why only the third row, Settings, matches the
    // logo's 1.0.
    const Picture pictures[] = {{44, -50, 512, 256, 1.0F},
                                {200, 195, 256, 128, 0.75F},
                                {214, 280, 256, 128, 1.0F},
                                {163, 430, 285, 70, 0.75F},
                                {254, 500, 128, 128, 0.75F}};
    ASSERT_EQ(quads.size(), 5U + text.size());
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Picture& p = pictures[i];
        EXPECT_EQ(quads[i].left, p.x + 100);
        EXPECT_EQ(quads[i].top, p.y + 100);
        EXPECT_EQ(quads[i].right, p.x + p.w + 100);
        EXPECT_EQ(quads[i].bottom, p.y + p.h + 100);
        EXPECT_EQ(quads[i].s0, 0.0F);
        EXPECT_EQ(quads[i].t1, 1.0F);
        EXPECT_FLOAT_EQ(quads[i].colours[0][0], p.grey);
        EXPECT_FLOAT_EQ(quads[i].colours[0][2], p.grey);
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The five pictures come first in the capture, so glyph i of the reference is quad 5 + i.
        EXPECT_EQ(quads[5 + i].left, text[i].left);
        EXPECT_EQ(quads[5 + i].bottom, text[i].bottom);
        EXPECT_EQ(quads[5 + i].colours[0], text[i].colours[0]);
    }
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(MenuStateTest, PictureOfTheMenu) {
    hover(kPlayGame);
    frame(100);
    test::GLContext& gl = test::GLContext::get();
    glClearColor(0.25F, 0.45F, 0.8F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    menu.render(game, 10);
    gl.saveScreenshot((test::artifactDir() / "menu-state.png").string());
    // The lit Play Game caption is brighter than the idle Quit caption.
    const std::vector<std::uint8_t> pixels = gl.readPixels();
    const auto brightest = [&](int x0, int y0, int x1, int y1) {
        int best = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                // Rows are read from the bottom up, hence 599 - y, and each pixel takes four
                // bytes, of which the first is compared.
                best = std::max<int>(best,
                                     pixels[static_cast<std::size_t>(((599 - y) * 600 + x) * 4)]);
            }
        }
        return best;
    };
    // Full highlight lets white reach 255, while an idle caption at 0.75 grey stays near 191; the
    // limits 240 and 200 leave room for filtering and rounding.
    EXPECT_GE(brightest(200, 195, 416, 278), 240);
    EXPECT_LE(brightest(254, 500, 356, 584), 200);
}

}  // namespace
}  // namespace lumenfell::marbolix
