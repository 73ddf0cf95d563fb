#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Display.h"
#include "render/util/Tuple3.h"
#include "render/window/WindowListener.h"

namespace lumenfell::render {

// The game's one display: chooses a display mode, creates the window (or the full
// screen) with its title and icon, sets the base OpenGL state and runs the frame loop
// that drives a WindowListener until the user closes the window. Also the program's
// millisecond clock and the two-dimensional drawing mode every screen draws in.
class LWJGLWindow {
public:
    LWJGLWindow(std::string title, WindowListener& listener, int width, int height, bool isoMode);

    // Record the size only; the main class calls them after changing the display itself.
    void setWidth(int width) { width_ = width; }
    void setHeight(int height) { height_ = height; }
    // The window icon from a TGA resource. A missing resource ends the process; a bad
    // image throws util::IoError.
    void setIcon(std::string_view path);
    void setPixelFormat(const platform::PixelFormat& format) { format_ = format; }
    // Takes effect when the display is created.
    void setFullscreen(bool fullscreen) { fullscreen_ = fullscreen; }

    // The last available mode of that size at the desktop's depth, or none.
    std::optional<platform::DisplayMode> findDisplayMode(int width, int height);
    // Changes the size or the full-screen flag of the running display; true when
    // something changed. Failures are logged and shown, and answer false; the window
    // then keeps reporting the size and flag the display has.
    bool setDimensions(int width, int height, bool fullscreen);
    // Creates the display; false (after telling the user) when it cannot.
    bool updateDisplayMode();
    // Creates the display, initialises and runs the frame loop until the process ends;
    // returns at once when the display cannot be created.
    void startRendering();
    // The base OpenGL state, then the listener's init.
    void init();

    // Two-dimensional drawing: one unit a pixel, y down, a w by h area centred in the
    // window. The projection matrix stays current until leaveOrtho.
    void enterOrtho() { enterOrtho(getWidth(), getHeight()); }
    void enterOrtho(int w, int h);
    void leaveOrtho();

    void setTitle(const std::string& title);
    // Frames counted in the last completed period of just over a second.
    int getFPS() const { return recordedFPS_; }
    // One iteration of the frame loop.
    void loop();
    void setClearBuffer(bool clear) { clearBack_ = clear; }
    void lookAt(const Tuple3& eye, const Tuple3& centre, const Tuple3& up);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

    // The clock in milliseconds (platform::Clock::current()).
    static std::int64_t getTime();

    // Driving the loop by hand (tests, headless runs): start() does what startRendering
    // does before its loop and answers whether the display was created; runFrames runs
    // up to `count` iterations while the loop is running.
    bool start();
    void runFrames(int count);
    bool isRunning() const { return gameRunning_; }
    // What ends the process once a close is allowed (util::exitProcess by default). If
    // the handler returns, the loop just stops.
    void setExitHandler(std::function<void(int)> handler) { exitHandler_ = std::move(handler); }

private:
    void initGL();
    void frame();

    bool gameRunning_ = true;
    WindowListener& listener_;
    std::int64_t lastFPS_ = 0;
    std::int64_t lastFrame_ = 0;
    int fps_ = 0;
    int width_;
    int height_;
    std::string title_;
    int recordedFPS_ = 0;
    bool isoMode_;
    bool clearBack_ = true;
    bool fullscreen_ = false;
    std::optional<platform::PixelFormat> format_;
    std::function<void(int)> exitHandler_;
};

}  // namespace lumenfell::render
