#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumenfell::platform {

// A size and depth the display can take. Modes from getAvailableDisplayModes() can be
// used full screen; a window mode (bits and refresh 0) only for a window, or full screen
// at the desktop's size.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    // Hertz; 0 when the system does not say (Xvfb, the offscreen driver).
    int frequency = 0;
    bool fullscreenCapable = false;

    static DisplayMode window(int width, int height) { return {width, height, 0, 0, false}; }
    // "800 x 600 x 32 @60Hz".
    std::string toString() const;
    bool operator==(const DisplayMode&) const = default;
};

// What the OpenGL context needs at least.
struct PixelFormat {
    int alphaBits = 0;
    int depthBits = 24;
    int stencilBits = 0;
    // Samples a pixel; 0 for no multisampling.
    int samples = 0;
};

// An icon picture: RGBA bytes, top row first.
struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The one display of the process: a window (or the full screen) with an OpenGL
// compatibility context. Settings made before create() take effect when it runs; the
// context survives size changes and switches to and from full screen. Failures are
// util::DisplayError with a message.
class Display {
public:
    Display() = delete;

    static DisplayMode getDesktopDisplayMode();
    // Every full-screen mode of the main screen.
    static std::vector<DisplayMode> getAvailableDisplayModes();

    static void setDisplayMode(const DisplayMode& mode);
    static DisplayMode getDisplayMode();
    static void setTitle(const std::string& title);
    static std::string getTitle();
    // Full screen at the mode's size: the desktop's own mode when the size is the
    // desktop's, else the nearest full-screen mode.
    static void setFullscreen(bool fullscreen);
    static bool isFullscreen();
    // Takes the largest image; kept for a display created later.
    static void setIcon(const std::vector<IconImage>& icons);

    static PixelFormat defaultPixelFormat() { return PixelFormat{}; }
    static void create();
    // Fails when the system has no context of that format (fewer samples than asked for
    // count as a failure).
    static void create(const PixelFormat& format);
    static bool isCreated();
    // Everything made in the context (textures, display lists) goes with it.
    static void destroy();

    // Not minimised or hidden.
    static bool isVisible();
    // Has the keyboard focus (always on the offscreen driver, which has no focus, unless
    // Input::changeFocus took it away).
    static bool isActive();
    // Whether the user asked to close the window since the last call.
    static bool isCloseRequested();

    // Presents the frame, then polls the window messages and the input (Input::poll).
    static void update();
    // Polls without presenting.
    static void processMessages();
    // Holds the caller to `fps` calls a second by sleeping on the current clock; does
    // nothing for 0 or less.
    static void sync(int fps);

    // The display adapter (the layer's video driver: "x11", "offscreen") and the
    // display driver's version, where the layer tells them.
    static std::optional<std::string> getAdapter();
    static std::optional<std::string> getVersion();
};

}  // namespace lumenfell::platform
