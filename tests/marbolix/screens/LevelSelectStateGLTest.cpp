#include "marbolix/screens/LevelSelectState.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "glui/GluiFixtures.h"
#include "marbolix/screens/LevelSelectStateTestSupport.h"
#include "platform/Input.h"
#include "platform/Keyboard.h"
#include "platform/Mouse.h"
#include "support/VirtualPads.h"

namespace lumenfell::marbolix {
namespace {

using platform::Input;
using platform::Keyboard;
using MC = MarbolixController;

using LevelSelectGrid = test::LevelSelectTest;

TEST_F(LevelSelectGrid, EachCellAnswersStrictlyInsideItsCircleAndHiddenBonusCellsNotAtAll) {
    forEachPlace([&](int x, int y) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        const Point c = centre(x, y);
        const bool bonus = y < 3 && x > y;
        hover(c);
        EXPECT_EQ(selectedIs(x, y), !bonus);
        // 14 and 14 across and down lie inside the radius of 20; 20 across is on the rim.
        hover({c.x + 14.0F, c.y - 14.0F});
        EXPECT_EQ(selectedIs(x, y), !bonus);
        hover({c.x - 20.0F, c.y});
        EXPECT_TRUE(selectedIs(-1, -1));
    });

    // From 20 stars the first bonus cell shows and can be hovered; the others wait.
    earnStars(20);
    enter();
    settle();
    hoverCell(3, 0);
    EXPECT_TRUE(selectedIs(3, 0));
    EXPECT_EQ(screen->getSelectedMap(), MapStore::getMap(3, 0));
    hoverCell(4, 1);
    EXPECT_TRUE(selectedIs(-1, -1));
}

TEST_F(LevelSelectGrid, TheMouseMapsThroughTheCentredScreenSpaceInLargerWindows) {
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{600, 600}, Size{800, 800}, Size{1280, 640}, Size{1001, 767}}) {
        SCOPED_TRACE(testing::Message() << size.w << " x " << size.h);
        test::SizedWindow sized(size.w, size.h);
        screen = make(sized.get());
        enter();
        // Window pixels count up from the bottom edge; the space is centred by integer
        // halves.
        const auto at = [&](Point p) {
            test::moveMouse(static_cast<int>(p.x) + (size.w - 600) / 2,
                            600 - static_cast<int>(p.y) + (size.h - 600) / 2);
            frame();
        };
        for (const auto& [x, y] : {std::pair{0, 0}, {8, 8}, {6, 10}, {0, 10}}) {
            at(centre(x, y));
            EXPECT_TRUE(selectedIs(x, y)) << x << ", " << y;
        }
        at({centre(6, 10).x + 20.0F, centre(6, 10).y});
        EXPECT_TRUE(selectedIs(-1, -1));
        at(slot(4));
        EXPECT_EQ(screen->getSelectedBall(), 4);
        at(kBack);
        EXPECT_EQ(screen->getSelected(), LevelSelectState::kBackSelected);
        screen.reset();
    }
}

// The grid walked with the cursor keys or a pad: where each press from each start leads.
class LevelSelectControls : public test::LevelSelectTest {
protected:
    void TearDown() override {
        MC::reset();
        platform::Controllers::destroy();
        pads.release();
        LevelSelectTest::TearDown();
    }

    // A standard pad in pad mode, each stick axis pushed to both ends once so that it
    // reads full deflections, and every press it made forgotten.
    void usePad() {
        pad = pads.attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15);
        MC::init();
        MC::setEnabled(true);
        ASSERT_TRUE(MC::isEnabled());
        for (const SDL_GameControllerAxis axis :
             {SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY}) {
            for (const float v : {-1.0F, 1.0F, 0.0F}) {
                stick(axis, v);
            }
        }
        MC::leftPressed();
        MC::rightPressed();
        MC::upPressed();
        MC::downPressed();
    }
    void stick(SDL_GameControllerAxis axis, float value) {
        SDL_JoystickSetVirtualAxis(pad, axis, static_cast<Sint16>(std::lround(value * 32767.0F)));
        Input::poll();
    }

    // One press and its release, each seen by one update.
    void move(int key) {
        if (pad == nullptr) {
            press(key);
            return;
        }
        const bool sideways = key == Keyboard::KEY_LEFT || key == Keyboard::KEY_RIGHT;
        const auto axis = sideways ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_LEFTY;
        const bool negative = key == Keyboard::KEY_LEFT || key == Keyboard::KEY_UP;
        stick(axis, negative ? -1.0F : 1.0F);
        frame();
        stick(axis, 0.0F);
        frame();
    }
    void choosePress() {
        if (pad == nullptr) {
            press(Keyboard::KEY_RETURN);
            return;
        }
        SDL_JoystickSetVirtualButton(pad, 0, 1);
        Input::poll();
        frame();
        SDL_JoystickSetVirtualButton(pad, 0, 0);
        Input::poll();
        frame();
    }
    // Back holds the selection: it answers hovered with the pointer away from it.
    bool backSelected() {
        frame();
        return selectedIs(-1, -1) && screen->getSelected() == LevelSelectState::kBackSelected;
    }

    test::VirtualPads pads;
    SDL_Joystick* pad = nullptr;
};

TEST_F(LevelSelectControls, MovesStayInTheirRowsAndFallOffTheGridOntoBack) {
    constexpr int kNone = -2;
    constexpr int kBackPlace = -1;
    struct Case {
        int fromX, fromY;  // kNone: nothing selected; kBackPlace: Back selected
        int key;
        int toX, toY;  // -1, -1: Back
    };
    const Case cases[] = {
        // The first press of any direction selects the top level and goes no further.
        {kNone, kNone, Keyboard::KEY_LEFT, 0, 0},
        {kNone, kNone, Keyboard::KEY_RIGHT, 0, 0},
        {kNone, kNone, Keyboard::KEY_UP, 0, 0},
        {kNone, kNone, Keyboard::KEY_DOWN, 0, 0},
        // Along a row, wrapping at both ends.
        {0, 5, Keyboard::KEY_LEFT, 5, 5},
        {5, 5, Keyboard::KEY_RIGHT, 0, 5},
        {4, 4, Keyboard::KEY_RIGHT, 0, 4},
        // Up keeps within the narrower row above; down keeps the place.
        {5, 5, Keyboard::KEY_UP, 4, 4},
        {2, 5, Keyboard::KEY_UP, 2, 4},
        {3, 4, Keyboard::KEY_DOWN, 3, 5},
        {0, 9, Keyboard::KEY_UP, 0, 8},
        // Off the top, off the bottom and past the ends of the two narrow rows: Back.
        {0, 0, Keyboard::KEY_UP, -1, -1},
        {3, 10, Keyboard::KEY_DOWN, -1, -1},
        {8, 8, Keyboard::KEY_DOWN, -1, -1},
        {7, 9, Keyboard::KEY_DOWN, -1, -1},
        {0, 9, Keyboard::KEY_LEFT, -1, -1},
        {6, 10, Keyboard::KEY_RIGHT, -1, -1},
        {0, 10, Keyboard::KEY_LEFT, -1, -1},
        // From Back, any direction selects the top level.
        {kBackPlace, kBackPlace, Keyboard::KEY_DOWN, 0, 0},
        {kBackPlace, kBackPlace, Keyboard::KEY_UP, 0, 0},
    };
    for (const bool withPad : {false, true}) {
        SCOPED_TRACE(withPad ? "pad" : "keys");
        if (withPad) {
            usePad();
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.fromX << ", " << c.fromY << " key " << c.key);
            screen = make(window.get());
            enter();
            if (c.fromX == kBackPlace) {
                move(Keyboard::KEY_DOWN);
                move(Keyboard::KEY_UP);
                ASSERT_TRUE(backSelected());
            } else if (c.fromX != kNone) {
                // The mouse picks the start; the press parks the pointer away from it.
                hoverCell(c.fromX, c.fromY);
                ASSERT_TRUE(selectedIs(c.fromX, c.fromY));
            } else {
                pointAway();
            }
            move(c.key);
            if (c.toX == -1) {
                EXPECT_TRUE(backSelected());
            } else {
                EXPECT_TRUE(selectedIs(c.toX, c.toY));
                EXPECT_TRUE(screen->isSelectedByController());
                EXPECT_EQ(screen->getSelectedMap(), MapStore::getMap(c.toX, c.toY));
                EXPECT_EQ(screen->getSelectedMapFile(), MapStore::getMapName(c.toX, c.toY));
            }
            // Every move parks the pointer at the window's lower right.
            EXPECT_EQ(platform::Mouse::getX(), 590);
            EXPECT_EQ(platform::Mouse::getY(), 10);
        }
    }
}

TEST_F(LevelSelectControls, KeysAndPadNeverReachABonusCell) {
    earnStars(64);
    enter();
    settle();
    for (const bool withPad : {false, true}) {
        SCOPED_TRACE(withPad ? "pad" : "keys");
        if (withPad) {
            usePad();
        }
        pointAway();
        frame();
        // Right along each of the top three rows visits only its own cells.
        for (int y = 0; y < 3; ++y) {
            for (int i = 0; i < 4; ++i) {
                move(Keyboard::KEY_RIGHT);
                EXPECT_LE(screen->getSelectedX(), screen->getSelectedY());
            }
            move(Keyboard::KEY_DOWN);
        }
    }
}

TEST_F(LevelSelectControls, TheConfirmPressChoosesTheKeyOrPadSelection) {
    for (const bool withPad : {false, true}) {
        SCOPED_TRACE(withPad ? "pad" : "keys");
        if (withPad) {
            usePad();
        }
        screen = make(window.get());
        enter();
        game.changes.clear();
        takeSounds();
        move(Keyboard::KEY_DOWN);
        choosePress();
        EXPECT_EQ(game.changes, std::vector<int>{1});
        // The first press: the over sound for the move and once more for the selection.
        EXPECT_EQ(takeSounds(), (std::vector<std::string>{"over", "over", "select"}));
    }
}

TEST_F(LevelSelectGrid, ChoosingAnOpenLevelHandsItToThePlayScreen) {
    hoverCell(0, 0);
    click(*screen);
    EXPECT_EQ(game.changes, std::vector<int>{1});
    EXPECT_TRUE(game.whiteFades);
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"over", "select"}));
    ingame.initHeadless();
    ingame.enterState(game);
    ASSERT_NE(ingame.getMap(), nullptr);
    EXPECT_EQ(ingame.getTitle(), "Level 0-0");

    // A level chosen with the keys is chosen by a click anywhere, the pointer parked.
    finish(0, 0);
    enter();
    pointAway();
    frame();
    game.changes.clear();
    press(Keyboard::KEY_DOWN);
    press(Keyboard::KEY_DOWN);
    ASSERT_TRUE(selectedIs(0, 1));
    click(*screen, 2);
    EXPECT_EQ(game.changes, std::vector<int>{1});
    ingame.enterState(game);
    EXPECT_EQ(ingame.getTitle(), "Level 0-1");
}

TEST_F(LevelSelectGrid, LockedLevelsAndEmptyPlacesAreRefusedAndNothingSelectedDoesNothing) {
    // Places the store holds no level for, one open and one locked.
    MapStore::putMap(MapStore::getMapName(1, 1), nullptr);
    MapStore::putMap(MapStore::getMapName(2, 2), nullptr);
    finish(0, 0);
    enter();
    struct Case {
        int x, y;
    };
    for (const Case c : {Case{1, 2}, Case{1, 1}, Case{2, 2}, Case{6, 10}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        hoverCell(c.x, c.y);
        dud.plays.clear();
        click(*screen);
        ASSERT_EQ(dud.plays.size(), 1U);
        EXPECT_EQ(dud.plays[0], (lumenfell::test::RecordingSound::Play{1.5F, 0.2F}));
        draw();
    }
    // An empty place describes nothing, open or locked.
    for (const Case c : {Case{1, 1}, Case{2, 2}}) {
        hoverCell(c.x, c.y);
        draw();
        EXPECT_EQ(screen->getMainText(), nullptr);
        EXPECT_EQ(screen->getHintText(), nullptr);
    }

    pointAway();
    frame();
    takeSounds();
    click(*screen);
    press(Keyboard::KEY_RETURN);
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_TRUE(game.changes.empty());
}

TEST_F(LevelSelectGrid, BackLeadsToTheMainMenuButNeverTakesAClickMeantForACell) {
    hover(kBack);
    click(*screen);
    EXPECT_EQ(game.changes, std::vector<int>{2});
    EXPECT_EQ(takeSounds().back(), "select");

    // Up from the top puts the selection on Back; the mouse then picks a cell, and the
    // click and the keys act on that cell, not on Back.
    enter();
    game.changes.clear();
    press(Keyboard::KEY_DOWN);
    press(Keyboard::KEY_UP);
    ASSERT_EQ(screen->getSelected(), LevelSelectState::kBackSelected);
    hoverCell(0, 0);
    EXPECT_EQ(screen->getSelected(), 0);
    click(*screen);
    EXPECT_EQ(game.changes, std::vector<int>{1});

    enter();
    game.changes.clear();
    press(Keyboard::KEY_DOWN);
    press(Keyboard::KEY_UP);
    hoverCell(0, 0);
    press(Keyboard::KEY_LEFT);
    ASSERT_TRUE(selectedIs(0, 0));
    press(Keyboard::KEY_RETURN);
    EXPECT_EQ(game.changes, std::vector<int>{1});
}

TEST_F(LevelSelectGrid, AMouseSelectionClearsOffTheCellsButAKeySelectionStays) {
    hoverCell(0, 0);
    pointAway();
    frame();
    EXPECT_TRUE(selectedIs(-1, -1));
    draw();
    EXPECT_EQ(screen->getMainText(), nullptr);

    press(Keyboard::KEY_DOWN);
    pointAway();
    frame();
    EXPECT_TRUE(selectedIs(0, 0));
    draw();
    ASSERT_NE(screen->getMainText(), nullptr);
    EXPECT_EQ(*screen->getMainText(), "Level 0-0");
}

TEST_F(LevelSelectGrid, TheOverSoundMarksANewLevelOnce) {
    struct Step {
        Point at;
        int overs;
    };
    const Point away{2.0F, 2.0F};
    const Step steps[] = {
        {centre(0, 0), 1}, {centre(0, 0), 0}, {away, 0},  {centre(0, 0), 0},
        {centre(1, 1), 1}, {centre(0, 0), 1}, {kBack, 1}, {kBack, 0},
    };
    for (const Step& step : steps) {
        hover(step.at);
        EXPECT_EQ(takeSounds().size(), static_cast<std::size_t>(step.overs))
            << step.at.x << ", " << step.at.y;
    }
    // Onto a ball slot from elsewhere: the slot's own sound at full gain, then the
    // screen's hover sound.
    over.plays.clear();
    hover(slot(2));
    EXPECT_EQ(over.plays,
              (std::vector<lumenfell::test::RecordingSound::Play>{{1.0F, 1.0F}, {1.0F, 0.7F}}));
    over.plays.clear();
    hover(slot(2));
    EXPECT_TRUE(over.plays.empty());
}

TEST_F(LevelSelectGrid, TheInfoBarTellsWhatTheSelectedLevelOffers) {
    struct Case {
        const char* what;
        std::function<void()> progress;
        int x, y;
        const char* hint;
        bool available;
    };
    const Case cases[] = {
        {"fresh", [] {}, 0, 0, "can you complete on target?", true},
        {"late", [] { finishLate(0, 0); }, 0, 0, "can you complete on target?", true},
        {"star", [] { finish(0, 0); }, 0, 0, "click to play", true},
        {"locked", [] {}, 1, 1, "complete the level above to unlock", false},
        {"bonus", [] { earnStars(20); }, 3, 0, "find the secret exit to play!", false},
        {"found",
         [] {
             earnStars(20);
             Configuration::setGlobalValue("hidden1", 1.0F);
         },
         3, 0, "can you complete on target?", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Configuration::openAt(settings.path() / c.what);
        c.progress();
        screen = make(window.get());
        enter();
        settle();
        hoverCell(c.x, c.y);
        draw();
        ASSERT_NE(screen->getMainText(), nullptr);
        EXPECT_EQ(*screen->getMainText(), nameOf(c.x, c.y));
        EXPECT_STREQ(screen->getHintText(), c.hint);
        EXPECT_EQ(screen->isAvailable(), c.available);
    }
}

// The quad drawn over a cell box, by its place and size.
const test::DrawnQuad* boxAt(const std::vector<test::DrawnQuad>& quads, float left, float top,
                             float side) {
    for (const test::DrawnQuad& q : quads) {
        if (q.left == left && q.top == top && q.right - q.left == side) {
            return &q;
        }
    }
    return nullptr;
}

TEST_F(LevelSelectGrid, CellsAreColouredByProgressAndSelectionWithAStarOnTarget) {
    finish(0, 0);
    finishLate(0, 1);
    enter();
    struct Case {
        int x, y;
        bool hovered;
        std::vector<float> colour;
        bool badge;
    };
    const Case cases[] = {
        {0, 0, false, {0, 1, 0, 1}, true},        // on target
        {0, 1, false, {0, 1, 0, 1}, false},       // complete, late
        {1, 1, false, {1, 1, 1, 1}, false},       // open
        {2, 3, false, {1, 0, 0, 0.6F}, false},    // locked
        {0, 0, true, {1, 1, 0, 1}, true},         // selected, on target
        {0, 1, true, {1, 1, 0, 1}, false},        // selected, late
        {1, 1, true, {1, 1, 0.3F, 1}, false},     // selected, not complete
        {2, 3, true, {0.8F, 0, 0, 0.6F}, false},  // selected, locked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << (c.hovered ? " hovered" : ""));
        if (c.hovered) {
            hoverCell(c.x, c.y);
        } else {
            pointAway();
            frame();
        }
        const auto quads = test::captureQuads([&] { draw(); });
        const Point middle = centre(c.x, c.y);
        const test::DrawnQuad* cell = boxAt(quads, middle.x - 32.0F, middle.y - 32.0F, 64.0F);
        ASSERT_NE(cell, nullptr);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(cell->colours[0][i], c.colour[i], 1e-6F) << i;
        }
        EXPECT_EQ(boxAt(quads, middle.x - 18.0F, middle.y - 22.0F, 34.0F) != nullptr, c.badge);
    }
}

TEST_F(LevelSelectGrid, TheInfoBarSpansTheWholeWidthOfAWiderWindow) {
    test::SizedWindow wide(1000, 600);
    screen = make(wide.get());
    enter();
    test::moveMouse(static_cast<int>(centre(0, 0).x) + 200, 600 - static_cast<int>(centre(0, 0).y));
    frame();
    glViewport(0, 0, 1000, 600);
    const auto quads = test::captureQuads([&] { draw(); }, 600);
    glViewport(0, 0, 600, 600);
    int bands = 0;
    for (const test::DrawnQuad& q : quads) {
        if (q.left == 0.0F && q.right == 1000.0F && (q.top == 460.0F || q.top == 530.0F)) {
            ++bands;
        }
    }
    // The band and its two lines.
    EXPECT_EQ(bands, 3);
}

TEST_F(LevelSelectGrid, TheChordOpensEveryLevelForTheRestOfTheRun) {
    earnStars(20);
    enter();
    settle();
    // Two of the three keys do nothing.
    Input::pressKey(Keyboard::KEY_O);
    Input::pressKey(Keyboard::KEY_P);
    Input::poll();
    frame();
    EXPECT_FALSE(screen->isBlastOn());
    Input::pressKey(Keyboard::KEY_N);
    Input::poll();
    frame();
    EXPECT_TRUE(screen->isBlastOn());
    for (const int key : {Keyboard::KEY_O, Keyboard::KEY_P, Keyboard::KEY_N}) {
        Input::releaseKey(key);
    }
    Input::poll();

    // A locked level and a shown bonus level whose entrance was never found both play.
    for (const auto& [x, y] : {std::pair{5, 9}, {3, 0}}) {
        game.changes.clear();
        hoverCell(x, y);
        draw();
        EXPECT_TRUE(screen->isAvailable());
        click(*screen);
        EXPECT_EQ(game.changes, std::vector<int>{1});
    }
    enter();
    EXPECT_TRUE(screen->isBlastOn());
}

TEST_F(LevelSelectGrid, PictureOfTheGrid) {
    finish(0, 0);
    finishLate(1, 1);
    enter();
    hoverCell(0, 1);
    test::GLContext& gl = test::GLContext::get();
    drawFrame();
    gl.saveScreenshot((test::artifactDir() / "level-select.png").string());
    const std::vector<std::uint8_t> pixels = gl.readPixels();
    const auto rgb = [&](Point p) {
        const auto at = static_cast<std::size_t>(
            ((599 - static_cast<int>(p.y)) * 600 + static_cast<int>(p.x)) * 4);
        return std::vector<int>{pixels[at], pixels[at + 1], pixels[at + 2]};
    };
    // A locked cell is red, a completed one green, an open one white.
    const std::vector<int> locked = rgb(centre(4, 6));
    EXPECT_GT(locked[0], 120);
    EXPECT_LT(locked[1], 80);
    const std::vector<int> late = rgb(centre(1, 1));
    EXPECT_GT(late[1], 150);
    EXPECT_LT(late[0], 100);
    const std::vector<int> open = rgb({centre(1, 2).x, centre(1, 2).y + 10});
    EXPECT_GT(open[0], 180);
    EXPECT_GT(open[2], 180);
    // The info bar's green band under the title of the hovered level.
    const std::vector<int> band = rgb({20, 470});
    EXPECT_GT(band[1], band[0] + 60);
}

}  // namespace
}  // namespace lumenfell::marbolix
