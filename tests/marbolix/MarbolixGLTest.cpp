#include "marbolix/Marbolix.h"

#include <GL/gl.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "marbolix/Configuration.h"
#include "marbolix/EmptyState.h"
#include "marbolix/MarbolixLoadingState.h"
#include "marbolix/SharedUI.h"
#include "marbolix/SplashState.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/play/Ball.h"
#include "marbolix/play/InGameState.h"
#include "marbolix/screens/LevelSelectState.h"
#include "marbolix/screens/MenuState.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/Keyboard.h"
#include "render/texture/TextureLoader.h"
#include "render/window/WindowTestSupport.h"
#include "state/GameState.h"
#include "state/loading/LoadingList.h"
#include "support/TempDir.h"
#include "util/Log.h"
#include "util/Process.h"

namespace lumenfell::marbolix {
namespace {

using platform::Keyboard;

// A resource the loading screen could not read.
class Missing : public state::Loadable {
public:
    void load() override {}
    std::string getMessage() const override { return "res/missing.tga"; }
};

// The whole game in this process, on SDL's offscreen driver, its clock stepped by hand:
// every frame is 10 ms. The stores and the loading queue are the process's own, so each
// test boots a game in a process of its own (as ctest runs them).
class MarbolixGame : public test::WindowTest {
protected:
    MarbolixGame() : previousDirectory(std::filesystem::current_path()) {
        Configuration::openAt(folder.path() / "settings");
        std::filesystem::create_directories(folder.path() / "work");
        std::filesystem::current_path(folder.path() / "work");
    }
    ~MarbolixGame() override { std::filesystem::current_path(previousDirectory); }

    void SetUp() override {
        static bool gameMadeInThisProcess = false;
        if (gameMadeInThisProcess) {
            GTEST_SKIP() << "the game's stores belong to the first game of the process; "
                            "run each test on its own (ctest does)";
        }
        gameMadeInThisProcess = true;
    }

    void makeGame() {
        game = std::make_unique<Marbolix>();
        game->setExitHandler([this](int code) { exits.push_back(code); });
        game->setOutputDiscarder([this] { ++discards; });
        ASSERT_NE(game->getWindow(), nullptr);
        game->getWindow()->setExitHandler([this](int code) { exits.push_back(code); });
    }

    void boot(bool developmentMode) {
        if (developmentMode) {
            std::ofstream(".project").put('\n');
        }
        makeGame();
        ASSERT_TRUE(game->getWindow()->start());
        ASSERT_TRUE(exits.empty()) << "the start-up failed";
    }

    // One frame of 10 ms; writes down each screen as it becomes current.
    void frame() {
        clock.advanceMillis(10);
        game->getWindow()->runFrames(1);
        ++frames;
        const int current = game->getCurrentState();
        if (visited.empty() || visited.back() != current) {
            visited.push_back(current);
            enteredAt.push_back(frames);
        }
    }

    // Frames until the screen is current; false after `limit` frames.
    bool runUntilScreen(int code, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (game->getCurrentState() == code) {
                return true;
            }
            frame();
        }
        return game->getCurrentState() == code;
    }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }

    // Holds a key for a few frames, then lets it go for a few.
    void tap(int key, int heldFrames = 3) {
        platform::Input::pressKey(key);
        runFrames(heldFrames);
        platform::Input::releaseKey(key);
        runFrames(3);
    }

    static float setting(const std::string& name) {
        return Configuration::getGlobalValue(name, -1.0F);
    }

    test::TempDir folder;
    std::filesystem::path previousDirectory;
    std::unique_ptr<Marbolix> game;
    std::vector<int> exits;
    int discards = 0;
    int frames = 0;
    std::vector<int> visited;
    std::vector<int> enteredAt;
};

TEST_F(MarbolixGame, BootRunsEmptyLoadingSplashThenMenuLoadingOneResourceAFrame) {
    boot(false);
    EXPECT_FALSE(game->isDevelopmentMode());
    EXPECT_EQ(discards, 1) << "standard output and error are silenced once, after start-up";
    EXPECT_TRUE(game->isFramecap()) << "the frame cap is on by default";
    const int queued = state::LoadingList::getTotal();
    EXPECT_GT(queued, 40) << "the textures and sounds wait for the loading screen";
    EXPECT_EQ(state::LoadingList::getLeft(), queued);

    ASSERT_TRUE(runUntilScreen(MenuState::ID));
    EXPECT_EQ(visited, (std::vector<int>{EmptyState::ID, MarbolixLoadingState::ID, SplashState::ID,
                                         MenuState::ID}));
    EXPECT_EQ(state::LoadingList::getLeft(), 0);
    EXPECT_GT(Ball::texture->getImageWidth(), 0) << "a deferred texture is loaded by now";
    EXPECT_GT(Ball::rendererIcons[6]->getImageWidth(), 0);
    // A texture first asked for after the loading screen, as a floor asks for its own at
    // its first drawing, is loaded at once.
    EXPECT_GT(
        render::TextureLoader::get().getTextureLinear("res/floors/marble.tga")->getImageWidth(), 0);

    // Frames of 10 ms: the empty screen waits 20 ms and fades out for 350; the loading
    // screen fades in for 250 ms, loads one item a frame (n + 2 updates) and fades out.
    const int emptyFrames = enteredAt[1] - enteredAt[0];
    const int loadingFrames = enteredAt[2] - enteredAt[1];
    const int splashFrames = enteredAt[3] - enteredAt[2];
    EXPECT_NEAR(emptyFrames, 3 + 35, 3);
    EXPECT_NEAR(loadingFrames, 25 + (queued + 2) + 35, 3);
    // The splash: fade in, 1 s, 1 s, more than 1.5 s held, 1 s of cover, fade out.
    EXPECT_NEAR(splashFrames, 25 + 100 + 100 + 151 + 100 + 35, 4);
    EXPECT_TRUE(alerts.empty()) << "a settings folder that can be written warns of nothing";
}

TEST_F(MarbolixGame, ProgressThatCannotBeSavedIsToldOnceAndTheGameGoesOn) {
    // A plain file where the settings folder should be: nothing can be written in it.
    const std::filesystem::path blocked = folder.path() / "blocked";
    std::ofstream(blocked) << "not a folder";
    Configuration::openAt(blocked);
    boot(true);
    EXPECT_TRUE(alerts.empty()) << "told on the display thread's next frame, not at once";
    frame();
    const std::string path = (blocked / "userdat.dat").string();
    EXPECT_EQ(alerts, std::vector<std::string>{"Warning|Your progress cannot be saved.\n" + path +
                                               ": Not a directory"});

    // Later saves fail too, but the player has been told; the values stay in memory.
    ASSERT_TRUE(runUntilScreen(LevelSelectState::ID));
    tap(Keyboard::KEY_F7);
    EXPECT_EQ(setting("framecap"), 0.0F);
    EXPECT_EQ(alerts.size(), 1U);
    std::ifstream kept(blocked);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a folder");
}

TEST_F(MarbolixGame, FunctionKeysActOncePerPressAndStoreTheirSettings) {
    boot(true);
    ASSERT_TRUE(runUntilScreen(LevelSelectState::ID));
    EXPECT_EQ(setting("framecap"), -1.0F) << "nothing stored before a key is pressed";

    tap(Keyboard::KEY_F7);
    EXPECT_FALSE(game->isFramecap());
    EXPECT_EQ(setting("framecap"), 0.0F);
    tap(Keyboard::KEY_F7);
    EXPECT_TRUE(game->isFramecap());
    EXPECT_EQ(setting("framecap"), 1.0F);

    // Held for many frames, F8 flips the overlay once.
    tap(Keyboard::KEY_F8, 50);
    EXPECT_TRUE(game->isShowingFPS());
    tap(Keyboard::KEY_F8);
    EXPECT_FALSE(game->isShowingFPS());

    tap(Keyboard::KEY_F9);
    EXPECT_TRUE(game->isFullscreen());
    EXPECT_EQ(setting("fullscreen"), 1.0F);
    EXPECT_EQ(game->getWindow()->getWidth(), Marbolix::originalWidth);
    EXPECT_EQ(game->getWindow()->getHeight(), Marbolix::originalHeight);
    tap(Keyboard::KEY_F9);
    EXPECT_FALSE(game->isFullscreen());
    EXPECT_EQ(setting("fullscreen"), 0.0F);
    EXPECT_EQ(game->getWindow()->getWidth(), 600);

    // All three in one frame act in the order F7, F8, F9.
    platform::Input::pressKey(Keyboard::KEY_F7);
    platform::Input::pressKey(Keyboard::KEY_F8);
    platform::Input::pressKey(Keyboard::KEY_F9);
    runFrames(2);
    EXPECT_FALSE(game->isFramecap());
    EXPECT_TRUE(game->isShowingFPS());
    EXPECT_TRUE(game->isFullscreen());
    EXPECT_TRUE(exits.empty());
}

TEST_F(MarbolixGame, DevelopmentModeLoadsEverythingAtOnceAndStartsAtLevelSelect) {
    boot(true);
    EXPECT_TRUE(game->isDevelopmentMode());
    EXPECT_EQ(discards, 0) << "output stays visible in development mode";
    EXPECT_EQ(state::LoadingList::getTotal(), 0) << "nothing is deferred";
    EXPECT_GT(Ball::texture->getImageWidth(), 0);
    runFrames(3);
    EXPECT_EQ(visited, std::vector<int>{LevelSelectState::ID});
    // The sky stands still on level select.
    runFrames(100);
    EXPECT_EQ(game->getRot(), 0.0F);
}

TEST_F(MarbolixGame, TheSkyTurnsOnTheMenuAndQuitEndsTheGameNormally) {
    boot(false);
    ASSERT_TRUE(runUntilScreen(MenuState::ID));
    runFrames(30);  // past the fade into the menu
    const float before = game->getRot();
    runFrames(100);
    EXPECT_NEAR(game->getRot() - before, 10.0F, 0.01F) << "10 degrees a second";

    // A left click on Quit, 540 rows down the 600 by 600 window (the mouse counts y up).
    platform::Input::moveMouse(300, 600 - 1 - 540);
    runFrames(1);
    platform::Input::pressMouseButton(0);
    // The press arrives with the poll that ends this frame and is acted on in the next.
    runFrames(2);
    EXPECT_EQ(exits, std::vector<int>{util::kExitNormal});
    EXPECT_FALSE(platform::Display::isCreated());
}

// Stands in for a screen and counts the updates it is given.
class CountingScreen : public state::GameState {
public:
    void init(state::StateBasedGame&) override {}
    void reinit(state::StateBasedGame&) override {}
    void render(state::StateBasedGame&, int) override {}
    void update(state::StateBasedGame&, int) override { ++updates; }
    void enterState(state::StateBasedGame&) override {}
    void leaveState(state::StateBasedGame&) override {}

    int updates = 0;
};

// Without the focus, play and level select stand still; every other screen goes on.
// The game's screens are swapped for counting ones under the same numbers, so what is
// seen is the game's own pause, whatever the screens do.
TEST_F(MarbolixGame, PlayAndLevelSelectStandStillWithoutTheFocus) {
    boot(true);
    runFrames(3);
    CountingScreen play, select, menu;
    game->resetStates();
    game->addState(InGameState::ID, play);
    game->addState(LevelSelectState::ID, select);
    game->addState(MenuState::ID, menu);
    game->init(MenuState::ID);

    const struct {
        int code;
        CountingScreen& screen;
        bool held;
    } cases[] = {
        {LevelSelectState::ID, select, true},
        {InGameState::ID, play, true},
        {MenuState::ID, menu, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        game->changeToState(c.code);
        runFrames(1);
        ASSERT_EQ(game->getCurrentState(), c.code);
        const int before = c.screen.updates;
        runFrames(10);
        EXPECT_GT(c.screen.updates, before) << "updated while the window has the focus";

        platform::Input::changeFocus(false);
        runFrames(1);  // the loss arrives with this frame's poll
        ASSERT_FALSE(platform::Display::isActive());
        const int atLoss = c.screen.updates;
        runFrames(20);
        if (c.held) {
            EXPECT_EQ(c.screen.updates, atLoss) << "stood still without the focus";
        } else {
            EXPECT_GT(c.screen.updates, atLoss) << "goes on without the focus";
        }

        platform::Input::changeFocus(true);
        runFrames(1);
        const int atReturn = c.screen.updates;
        runFrames(10);
        EXPECT_GT(c.screen.updates, atReturn) << "goes on with the focus back";
    }
    EXPECT_TRUE(exits.empty());
}

// The real game plays a level; time away from it, with the focus elsewhere or the window
// hidden, never reaches the level timer, while every frame of play does.
TEST_F(MarbolixGame, TimeAwayFromTheWindowNeverReachesTheLevelTimer) {
    boot(true);
    runFrames(3);
    auto level = std::make_unique<Map>(0, 0);
    level->addFloor(std::make_unique<Floor>(std::nullopt, 0.0F, 0.0F, 6.0F, 6.0F, 0.4F,
                                            FloorStyle::marble(), std::nullopt));
    level->addItem(std::make_unique<Ball>(*level, 3.0F, 3.0F));
    level->setBounds(6.0F, 6.0F, 0.0F, 0.0F);
    MapStore::putMap("maps/level-0-0.svg", std::move(level));
    InGameState& play = *game->getInGame();
    play.setMap("maps/level-0-0.svg", *MapStore::getMap("maps/level-0-0.svg"));
    game->changeToState(InGameState::ID);
    runFrames(1);
    ASSERT_EQ(game->getCurrentState(), InGameState::ID);
    platform::Input::pressMouseButton(0);
    platform::Input::releaseMouseButton(0);
    runFrames(40);
    ASSERT_EQ(play.getPhase(), InGameState::Phase::Live);
    const std::int64_t before = play.getCurrentTime();
    runFrames(10);
    EXPECT_EQ(play.getCurrentTime() - before, 100) << "every 10 ms frame counts";

    struct Away {
        const char* how;
        std::function<void(bool)> leave;
    };
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    const Away ways[] = {
        {"focus elsewhere", [](bool away) { platform::Input::changeFocus(!away); }},
        {"window hidden",
         [window](bool away) {
             if (away) {
                 SDL_HideWindow(window);
             } else {
                 SDL_ShowWindow(window);
             }
         }},
    };
    for (const Away& way : ways) {
        SCOPED_TRACE(way.how);
        way.leave(true);
        runFrames(1);
        const std::int64_t atLeaving = play.getCurrentTime();
        ASSERT_FALSE(platform::Display::isActive() && platform::Display::isVisible());
        runFrames(300);
        way.leave(false);
        // The return is seen at the end of this frame; the frame after it, which began
        // away, counts nothing.
        runFrames(2);
        ASSERT_TRUE(platform::Display::isActive() && platform::Display::isVisible());
        EXPECT_LE(play.getCurrentTime() - atLeaving, 10) << "at most the frame of leaving";
        const std::int64_t back = play.getCurrentTime();
        runFrames(10);
        EXPECT_EQ(play.getCurrentTime() - back, 100);
    }
    EXPECT_TRUE(exits.empty());
}

TEST_F(MarbolixGame, SwitchSettingsCountOnlyWhenExactlyOne) {
    // A window side is truncated; 0.5 is off for the switches but on for antialias.
    Configuration::setGlobalValue("screensize", 700.9F);
    Configuration::setGlobalValue("fullscreen", 0.5F);
    Configuration::setGlobalValue("framecap", 0.5F);
    Configuration::setGlobalValue("antialias", 0.5F);
    boot(true);
    EXPECT_EQ(game->getWindow()->getWidth(), 700);
    EXPECT_EQ(game->getWindow()->getHeight(), 700);
    EXPECT_FALSE(game->isFullscreen());
    EXPECT_FALSE(game->isFramecap());
    // The multisampled display was tried: the setting now says whether it was made.
    const float antialias = setting("antialias");
    EXPECT_TRUE(antialias == 0.0F || antialias == 1.0F) << antialias;
    runFrames(3);
    EXPECT_EQ(visited, std::vector<int>{LevelSelectState::ID}) << "the game runs either way";
}

TEST_F(MarbolixGame, FullScreenIsRestoredAtStart) {
    Configuration::setGlobalValue("fullscreen", 1.0F);
    boot(true);
    EXPECT_TRUE(game->isFullscreen());
    EXPECT_EQ(game->getWindow()->getWidth(), Marbolix::originalWidth);
    EXPECT_EQ(setting("fullscreen"), 1.0F);
    EXPECT_TRUE(game->isFramecap());
}

TEST_F(MarbolixGame, ClosingTheWindowEndsTheGameNormally) {
    boot(true);
    runFrames(2);
    platform::Input::requestClose();
    runFrames(1);
    EXPECT_EQ(exits, std::vector<int>{util::kExitNormal});
}

// The sky turns on the menu: at every angle it must reach the corners of a wide view.
// The view's corner points straight at the sky's edge when the turn matches the
// corner's own angle (27 degrees for a view twice as wide as high), where the
// square's sides are nearest.
TEST_F(MarbolixGame, TheTurningSkyCoversWideViewsAtEveryAngle) {
    boot(true);
    ASSERT_TRUE(runUntilScreen(LevelSelectState::ID));
    game->changeToState(MenuState::ID);
    ASSERT_TRUE(runUntilScreen(MenuState::ID));
    struct View {
        int width, height;
    };
    for (const View view : {View{600, 338}, View{600, 300}, View{600, 150}}) {
        SCOPED_TRACE(std::to_string(view.width) + " x " + std::to_string(view.height));
        // The offscreen window keeps its surface, so the view is its lower part.
        game->getWindow()->setWidth(view.width);
        game->getWindow()->setHeight(view.height);
        Marbolix::configureDisplay(view.width, view.height);
        // Frames of half a second turn the sky 5 degrees each; the sky repeats every
        // quarter turn.
        for (int step = 0; step < 19; ++step) {
            clock.advanceMillis(500);
            game->getWindow()->runFrames(1);
            // Whatever the sky leaves uncovered stays red.
            glClearColor(1.0F, 0.0F, 0.0F, 1.0F);
            glClear(GL_COLOR_BUFFER_BIT);
            game->render(10);
            if (view.height == 150 && step == 5) {
                test::saveWindowScreenshot(view.width, view.height, "marbolix-turning-sky");
            }
            // The corners and side edges: the menu's captions stand in the middle.
            for (const int x : {0, view.width - 1}) {
                for (const int y : {0, view.height / 2, view.height - 1}) {
                    const std::uint32_t pixel = test::windowPixel(x, y);
                    const unsigned red = pixel >> 16U;
                    const unsigned blue = pixel & 0xFFU;
                    EXPECT_TRUE(blue > 150 && blue >= red)
                        << "sky at " << x << ", " << y << " turned " << game->getRot()
                        << " degrees: " << std::hex << pixel;
                }
            }
        }
    }
    EXPECT_TRUE(exits.empty());
}

TEST_F(MarbolixGame, ALoadingFailureTellsThePlayerLogsTheResourceAndFails) {
    util::Log::setOutputFile(folder.path() / "marbolix.log");
    boot(true);
    Missing missing;
    game->loadingFailed(missing, util::IoError("Unable to read res/missing.tga: cut short"));
    EXPECT_EQ(alerts,
              std::vector<std::string>{"Failure|Resources not found, please reinstall Marbolix"});
    EXPECT_EQ(exits, std::vector<int>{util::kExitFatal});
    EXPECT_FALSE(platform::Display::isCreated());
    std::ifstream log(folder.path() / "marbolix.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("Failed to load: res/missing.tga\n"), std::string::npos);
    EXPECT_NE(text.str().find("Unable to read res/missing.tga: cut short"), std::string::npos);
}

TEST_F(MarbolixGame, AFailureInAFrameEndsTheGameWithAFailure) {
    makeGame();
    // Before start-up the state machine refuses to update: a failure inside the frame.
    game->update(10);
    EXPECT_EQ(exits, std::vector<int>{util::kExitFatal});
}

TEST_F(MarbolixGame, OverlayNumbersComeFromTheTable) {
    makeGame();
    EXPECT_EQ(game->getNumString(-1), "NEG");
    EXPECT_EQ(game->getNumString(0), "0");
    EXPECT_EQ(game->getNumString(19999), "19999");
    EXPECT_EQ(game->getNumString(20000), "MAX");
}

}  // namespace
}  // namespace lumenfell::marbolix
