/*
 * Runs the process's one SDL window and OpenGL context from a single shared State. The setters
 * record mode, title, icon and full screen there and also apply them at once when a window exists,
 * so create() starts from whatever was chosen before. create() starts the video system, makes
 * window and context and takes both down again if a later step fails; destroy() drops them but
 * keeps the settings. In each frame update() swaps the buffers and polls the input, while sync()
 * paces the caller. The internal functions take in close requests and scripted focus changes and
 * refresh the cached visible and active flags.
 */
#include "platform/Display.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/InputInternal.h"
#include "platform/Mouse.h"
#include "util/Errors.h"

namespace lumenfell::platform {

namespace {

// Outside create() and releaseDisplay(), window and context are both null or both set, so the
// window alone tells whether the display exists.
struct State {
    DisplayMode mode = DisplayMode::window(640, 480);
    std::string title = "Game";
    bool fullscreen = false;
    bool haveIcon = false;
    IconImage icon;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool visible = false;
    bool active = false;
    // A scripted loss of the focus, which holds until it is scripted back.
    bool focusTakenAway = false;
    bool closeRequested = false;
    bool offscreen = false;
    bool syncStarted = false;
    // Clock time in nanoseconds before which the next sync() should not return; it means nothing
    // until syncStarted is set.
    std::int64_t nextFrame = 0;
};

State& state() {
    static State s;
    return s;
}

// Appends SDL's last error, so it must be called right after the SDL call that failed, before
// another one replaces the text.
[[noreturn]] void fail(const std::string& what) {
    throw util::DisplayError(what + ": " + SDL_GetError());
}

void ensureVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        return;
    }
    // Interrupts and termination end the process as usual rather than turning into a
    // close request that the game may keep waiting on.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL reads the hint while it starts up, so the hint has to be set before this call.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("Unable to start the display");
    }
}

int displayIndex() {
    const State& s = state();
    if (s.window != nullptr) {
        const int index = SDL_GetWindowDisplayIndex(s.window);
        if (index >= 0) {
            return index;
        }
    }
    return 0;
}

// SDL_BITSPERPIXEL counts the bits that carry colour, not the storage: XRGB8888 gives 24, though a
// pixel takes 32.
DisplayMode fromSdl(const SDL_DisplayMode& mode, bool fullscreenCapable) {
    return {mode.w, mode.h, static_cast<int>(SDL_BITSPERPIXEL(mode.format)), mode.refresh_rate,
            fullscreenCapable};
}

void checkSize(const DisplayMode& mode) {
    if (mode.width <= 0 || mode.height <= 0) {
        throw util::DisplayError("Invalid display mode: " + std::to_string(mode.width) + " x " +
                                 std::to_string(mode.height));
    }
}

void centreWindow() {
    SDL_SetWindowPosition(state().window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// The desktop's own size needs no mode switch and uses SDL's desktop full screen. For another size
// the screen changes to the closest mode SDL finds, which is never smaller than asked: 800 x 600
// may come out as 1024 x 768, and a size above every mode fails.
void enterFullscreen() {
    State& s = state();
    const DisplayMode desktop = Display::getDesktopDisplayMode();
    if (s.mode.width == desktop.width && s.mode.height == desktop.height) {
        if (SDL_SetWindowFullscreen(s.window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            fail("Unable to switch to full screen");
        }
        return;
    }
    // The format stays 0, as does the refresh rate of a window mode; SDL then goes by the
    // desktop's values.
    SDL_DisplayMode wanted{};
    wanted.w = s.mode.width;
    wanted.h = s.mode.height;
    wanted.refresh_rate = s.mode.frequency;
    SDL_DisplayMode closest{};
    if (SDL_GetClosestDisplayMode(displayIndex(), &wanted, &closest) == nullptr) {
        fail("No full-screen mode of " + std::to_string(s.mode.width) + " x " +
             std::to_string(s.mode.height));
    }
    if (SDL_SetWindowDisplayMode(s.window, &closest) != 0 ||
        SDL_SetWindowFullscreen(s.window, SDL_WINDOW_FULLSCREEN) != 0) {
        fail("Unable to switch to full screen");
    }
    // The screen may have taken a larger mode than asked for, so the mode is replaced by the one
    // obtained. getDisplayMode() reports it, and leaveFullscreen() gives the window that size.
    s.mode = fromSdl(closest, true);
}

void leaveFullscreen() {
    State& s = state();
    if (SDL_SetWindowFullscreen(s.window, 0) != 0) {
        fail("Unable to leave full screen");
    }
    // SDL brings back the size the window had before, but s.mode may have changed during full
    // screen, so the size is set again.
    SDL_SetWindowSize(s.window, s.mode.width, s.mode.height);
    centreWindow();
}

// Does nothing until there is both a window and an icon, so setIcon() and create() can each call
// it, whichever comes first.
void applyIcon() {
    State& s = state();
    if (s.window == nullptr || !s.haveIcon) {
        return;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(s.icon.rgba.data(), s.icon.width, s.icon.height, 32,
                                           s.icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        fail("Unable to make the window icon");
    }
    SDL_SetWindowIcon(s.window, surface);
    SDL_FreeSurface(surface);
}

// The context goes before the window it was made for. Each pointer is tested and cleared, so this
// also works on a half-made display.
void releaseDisplay() {
    State& s = state();
    if (s.context != nullptr) {
        SDL_GL_DeleteContext(s.context);
        s.context = nullptr;
    }
    if (s.window != nullptr) {
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
    }
    s.visible = false;
    s.active = false;
}

}  // namespace

std::string DisplayMode::toString() const {
    return std::to_string(width) + " x " + std::to_string(height) + " x " +
           std::to_string(bitsPerPixel) + " @" + std::to_string(frequency) + "Hz";
}

DisplayMode Display::getDesktopDisplayMode() {
    ensureVideo();
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(displayIndex(), &mode) != 0) {
        fail("Unable to read the desktop display mode");
    }
    return fromSdl(mode, true);
}

std::vector<DisplayMode> Display::getAvailableDisplayModes() {
    ensureVideo();
    const int index = displayIndex();
    const int count = SDL_GetNumDisplayModes(index);
    if (count < 0) {
        fail("Unable to list the display modes");
    }
    std::vector<DisplayMode> modes;
    modes.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        // Some drivers (offscreen) list a placeholder of no size.
        if (SDL_GetDisplayMode(index, i, &mode) == 0 && mode.w > 0 && mode.h > 0) {
            modes.push_back(fromSdl(mode, true));
        }
    }
    // The desktop's own mode can always be had, listed or not.
    const DisplayMode desktop = getDesktopDisplayMode();
    // The refresh rate is left out: a listed 1920 x 1080 x 24 at 60 Hz stands for a desktop of
    // that size and depth at 75 Hz.
    const bool listed = std::any_of(modes.begin(), modes.end(), [&](const DisplayMode& m) {
        return m.width == desktop.width && m.height == desktop.height &&
               m.bitsPerPixel == desktop.bitsPerPixel;
    });
    if (!listed) {
        modes.push_back(desktop);
    }
    return modes;
}

void Display::setDisplayMode(const DisplayMode& mode) {
    // Checked before the state is touched, so a refused size leaves the old mode in place.
    checkSize(mode);
    State& s = state();
    s.mode = mode;
    if (s.window == nullptr) {
        return;
    }
    if (s.fullscreen) {
        enterFullscreen();
    } else {
        SDL_SetWindowSize(s.window, mode.width, mode.height);
        centreWindow();
    }
}

DisplayMode Display::getDisplayMode() {
    return state().mode;
}

void Display::setTitle(const std::string& title) {
    State& s = state();
    s.title = title;
    if (s.window != nullptr) {
        SDL_SetWindowTitle(s.window, title.c_str());
    }
}

std::string Display::getTitle() {
    return state().title;
}

void Display::setFullscreen(bool fullscreen) {
    State& s = state();
    if (s.window != nullptr && fullscreen != s.fullscreen) {
        if (fullscreen) {
            enterFullscreen();
        } else {
            leaveFullscreen();
        }
    }
    // Stored only after the switch, so the flag keeps its old value when the switch throws.
    s.fullscreen = fullscreen;
}

bool Display::isFullscreen() {
    return state().fullscreen;
}

void Display::setIcon(const std::vector<IconImage>& icons) {
    const IconImage* best = nullptr;
    for (const IconImage& icon : icons) {
        // An image counts only with exactly four bytes a pixel: 32 x 32 needs 4096. Of several
        // with the same area the first one wins.
        const bool whole = icon.width > 0 && icon.height > 0 &&
                           icon.rgba.size() == static_cast<std::size_t>(icon.width) *
                                                   static_cast<std::size_t>(icon.height) * 4;
        if (whole && (best == nullptr || icon.width * icon.height > best->width * best->height)) {
            best = &icon;
        }
    }
    if (best == nullptr) {
        throw util::DisplayError("No usable icon image");
    }
    State& s = state();
    s.icon = *best;
    s.haveIcon = true;
    applyIcon();
}

void Display::create() {
    create(defaultPixelFormat());
}

void Display::create(const PixelFormat& format) {
    State& s = state();
    if (s.window != nullptr) {
        throw util::DisplayError("The display has already been created");
    }
    checkSize(s.mode);
    ensureVideo();
    // These attributes shape the window and context made below, so they must be set beforehand.
    // The reset clears what an earlier create() asked for.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depthBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, format.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, std::max(0, format.samples));

    // The window starts at the mode's size even when full screen was chosen; the switch follows
    // once the context works.
    s.window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                s.mode.width, s.mode.height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (s.window == nullptr) {
        fail("Unable to create the window");
    }
    s.context = SDL_GL_CreateContext(s.window);
    if (s.context == nullptr) {
        // Copied before the release, whose SDL calls could replace the error text.
        const std::string error = SDL_GetError();
        releaseDisplay();
        throw util::DisplayError("Unable to create the OpenGL context: " + error);
    }
    // A failure from here on takes down both window and context, so isCreated() is false again and
    // create() can be retried.
    try {
        if (SDL_GL_MakeCurrent(s.window, s.context) != 0) {
            fail("Unable to use the OpenGL context");
        }
        // The context is asked what it really got: 8 samples wanted and 4 obtained is a failure,
        // while a request for 0 skips the test.
        int samples = 0;
        SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
        if (format.samples > 0 && samples < format.samples) {
            throw util::DisplayError("No pixel format with " + std::to_string(format.samples) +
                                     " samples a pixel");
        }
        if (glGetString(GL_VERSION) == nullptr) {
            throw util::DisplayError("The OpenGL context does not answer");
        }
        // Swapping does not wait for the screen's refresh; pacing is left to sync().
        SDL_GL_SetSwapInterval(0);
        applyIcon();
        if (s.fullscreen) {
            enterFullscreen();
        }
    } catch (...) {
        releaseDisplay();
        throw;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // Must be known before windowRefreshFlags() below, which uses it to decide whether the display
    // is active.
    s.offscreen = driver != nullptr && std::strcmp(driver, "offscreen") == 0;
    s.closeRequested = false;
    SDL_StartTextInput();
    internal::windowRefreshFlags();
}

bool Display::isCreated() {
    return state().window != nullptr;
}

void Display::destroy() {
    if (state().window == nullptr) {
        return;
    }
    // The mouse is let go while the window still exists.
    if (Mouse::isGrabbed()) {
        Mouse::setGrabbed(false);
    }
    releaseDisplay();
}

bool Display::isVisible() {
    return state().window != nullptr && state().visible;
}

bool Display::isActive() {
    return state().window != nullptr && state().active;
}

// Reading clears the flag, so several requests between two calls count as one.
bool Display::isCloseRequested() {
    State& s = state();
    const bool requested = s.closeRequested;
    s.closeRequested = false;
    return requested;
}

void Display::update() {
    State& s = state();
    if (s.window == nullptr) {
        throw util::DisplayError("The display has not been created");
    }
    SDL_GL_SwapWindow(s.window);
    Input::poll();
}

void Display::processMessages() {
    Input::poll();
}

// At 50 fps a frame is 20 ms. If nextFrame is at 100 ms, a call at 90 sleeps for 10; a call at 110
// returns at once and sets nextFrame to 120, so the lateness is made up; a call at 125 is over a
// frame late and starts afresh, with 145 next.
void Display::sync(int fps) {
    if (fps <= 0) {
        return;
    }
    State& s = state();
    Clock& clock = Clock::current();
    const std::int64_t frame = 1'000'000'000 / fps;
    const std::int64_t now = clock.nanos();
    // After a stall of more than a frame, start afresh rather than rushing to catch up.
    if (!s.syncStarted || now - s.nextFrame > frame) {
        s.syncStarted = true;
        s.nextFrame = now;
    } else if (now < s.nextFrame) {
        clock.sleepNanos(s.nextFrame - now);
    }
    s.nextFrame += frame;
}

// Does not start the video system itself, so it gives nullopt until something else has.
std::optional<std::string> Display::getAdapter() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return std::nullopt;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr ? std::optional<std::string>(driver) : std::nullopt;
}

std::optional<std::string> Display::getVersion() {
    // SDL does not tell the display driver's version; GL_VERSION carries what there is.
    return std::nullopt;
}

namespace internal {

void windowCloseRequested() {
    state().closeRequested = true;
}

// Only records the change; isActive() follows at the next windowRefreshFlags().
void windowFocusScripted(bool focused) {
    state().focusTakenAway = !focused;
}

void windowRefreshFlags() {
    State& s = state();
    if (s.window == nullptr) {
        return;
    }
    const Uint32 flags = SDL_GetWindowFlags(s.window);
    s.visible = (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
    // A scripted loss of focus wins over everything, even on the offscreen driver, which otherwise
    // counts as focused.
    s.active = !s.focusTakenAway && (s.offscreen || (flags & SDL_WINDOW_INPUT_FOCUS) != 0);
}

// Gives 0 by 0 when there is no window.
void windowSize(int& width, int& height) {
    const State& s = state();
    width = 0;
    height = 0;
    if (s.window != nullptr) {
        SDL_GetWindowSize(s.window, &width, &height);
    }
}

bool windowExists() {
    return state().window != nullptr;
}

// The display keeps ownership: the pointer is null without a window and dangles after destroy().
SDL_Window* displayWindow() {
    return state().window;
}

}  // namespace internal

}  // namespace lumenfell::platform
