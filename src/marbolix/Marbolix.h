#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "render/window/LWJGLWindow.h"
#include "render/window/WindowListener.h"
#include "state/StateBasedGame.h"
#include "state/loading/LoadingClient.h"

namespace lumenfell::platform {
class Cursor;
}

namespace lumenfell::render {
class Texture;
}

namespace lumenfell::marbolix {

class InGameState;
class LevelSelectState;
class MenuState;

// The running game: it owns the window and every screen, is the screen state machine, the
// listener the window's frame loop drives and the client the loading screen reports to.
// One instance a process.
class Marbolix final : public state::StateBasedGame,
                       public render::WindowListener,
                       public state::LoadingClient {
public:
    // Milliseconds of one play step, and at most this many steps a frame.
    static constexpr int kTimeStep = 5;
    static constexpr int kMaxSteps = 6;
    // The overlay's numbers come from a table of this many texts.
    static constexpr int kNumStrings = 20000;
    // More time than this between two updates beyond the frame's own length means
    // frames ran without an update (a hidden window sleeps 100 ms a frame).
    static constexpr int kMissedFramesSlack = 50;

    // The process entry: opens the settings folder and the log file, then runs the game
    // until the process ends.
    [[noreturn]] static void main();

    // Logs the start, reads the pad and key settings, records the desktop and prepares
    // the window (not yet on screen). A failure is logged and leaves the game without a
    // window or without a window handed to the state machine.
    Marbolix();
    ~Marbolix() override;

    // Creates the display, starts up and runs the frames; returns only when there is no
    // window or the display could not be made.
    void startRendering();

    // The start-up, once the display exists. Any failure is logged and ends the process.
    void init() override;
    using StateBasedGame::init;
    // One frame: input, sound, the function keys and the screens' time; then the drawing.
    void update(int delta) override;
    void render(int delta) override;
    // Neither rebuilds anything: every screen survives a display change.
    void destroy() override;
    void reinit() override;
    // Always lets the window close, which ends the process normally.
    bool closeRequested() override;

    // Tells the player to reinstall and ends the process.
    void loadingFailed(state::Loadable& item, const util::IoError& failure) override;
    // Moves on to the splash screen.
    void loadingCompleted() override;

    void setStateState(int state) { startState = state; }
    InGameState* getInGame() const { return ingame.get(); }
    void toggleFullscreenImpl();
    // The decimal text of n from the table: "NEG" below 0, "MAX" from kNumStrings up.
    std::string_view getNumString(std::int64_t n) const;

    // Viewport and the 45-degree perspective for a window of that size.
    static void configureDisplay(int width, int height);
    static void toggleFullscreen();
    // Destroys the display and ends the process normally (the main menu's Quit).
    static void exit();
    // The basic OpenGL state, after the display has been made again.
    static void initGL();
    // Makes the display again with two samples a pixel; true when that worked. The setting
    // "antialias" reads 1 only after a multisampled display was made.
    static bool tryAntialias(render::LWJGLWindow& window);

    // Play steps in a frame of `delta` ms with `remainder` ms carried in; leaves in
    // `remainder` what is carried to the next frame. Time beyond kMaxSteps is dropped.
    static int playSteps(int delta, int& remainder);
    // Which backdrop a level of that row in the grid shows.
    static int backdropIndex(int row);
    // How much the sky quad must grow to cover a window of that shape at any angle.
    static float skyScale(int width, int height);
    // Every board element class's shared textures, models and sounds, in start-up's order.
    // Start-up calls it after the ball, the levels and the screens' shared resources; it
    // needs a current GL context.
    static void initialiseElementClasses();

    // For tests and headless runs.
    render::LWJGLWindow* getWindow() const { return window.get(); }
    bool isDevelopmentMode() const { return developmentMode; }
    bool isFramecap() const { return framecap; }
    bool isFullscreen() const { return fullscreen; }
    bool isShowingFPS() const { return showFPS; }
    float getRot() const { return rot; }
    // What ends the process (util::exitProcess by default); if it returns, the game
    // goes on as far as it can.
    void setExitHandler(std::function<void(int)> handler) { exitHandler = std::move(handler); }
    // What silences standard output and standard error after start-up outside
    // development mode (the platform's, by default).
    void setOutputDiscarder(std::function<void()> discarder) {
        discardOutput = std::move(discarder);
    }

    // The running game and the desktop's size when it was made.
    static inline Marbolix* game = nullptr;
    static inline int originalWidth = 0;
    static inline int originalHeight = 0;

private:
    void startUp();
    void writeSystemReport(const std::string& renderer);
    void initialiseClasses();
    void registerScreens();
    void buildSkyBox();
    void renderSky();
    void renderOverlay();
    void endProcess(int code);
    void traceFrame();
    void holdPlayClock(int current);
    void warnOfUnsavedProgress();

    std::unique_ptr<InGameState> ingame;
    std::unique_ptr<MenuState> menu;
    std::unique_ptr<LevelSelectState> level;
    std::unique_ptr<render::LWJGLWindow> window;
    std::array<render::Texture*, 5> backg{};
    float rot = 0.0F;
    unsigned skyList = 0;
    int remainder = 0;
    std::int64_t lastUpdateAt = -1;
    int timeStep = kTimeStep;
    int steps = 0;
    bool showFPS = false;
    bool f7down = false;
    bool f8down = false;
    bool f9down = false;
    bool fullscreen = false;
    bool framecap = false;
    std::int64_t lastMem = 0;
    int lastMemUpdate = 0;
    int lastFPS = 0;
    std::string memGap;
    std::string fps;
    std::vector<std::string> nums;
    int startState = 8;

    bool developmentMode = false;
    // The screens the state machine holds beside the three kept above.
    std::vector<std::unique_ptr<state::GameState>> screens;
    std::unique_ptr<platform::Cursor> cursor;
    std::function<void(int)> exitHandler;
    std::function<void()> discardOutput;

    // Off unless MARBOLIX_EVENTS names a file: the first presented frame and every change
    // of screen are appended to it with the wall-clock time, for start-up timings.
    std::FILE* events = nullptr;
    int framesSeen = 0;
    int tracedState = 0;
};

}  // namespace lumenfell::marbolix
