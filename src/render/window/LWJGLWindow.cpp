/*
 * Opens the game's window, sets up OpenGL and drives a listener frame by frame. start() creates
 * the display, then initialises GL and the listener, and only then do startRendering() or
 * runFrames() repeat loop(). Each pass updates the listener, clears, renders and shows the result,
 * then looks for a close request. A change of size passes through the listener's destroy and
 * reinit, with the GL state set up again in between.
 */
#include "render/window/LWJGLWindow.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "platform/Clock.h"
#include "platform/Sys.h"
#include "render/texture/TGALoader.h"
#include "render/texture/Texture.h"
#include "util/Errors.h"
#include "util/Log.h"
#include "util/Numbers.h"
#include "util/Process.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {

namespace {

// The picture of a TGA block (RGB or RGBA, padded to powers of two, top row first) as
// RGBA of its own size.
platform::IconImage iconFromBlock(const std::vector<std::uint8_t>& block) {
    // The loader keeps these figures for its latest image only, so this must run before another
    // image is loaded.
    const int width = TGALoader::getLastWidth();
    const int height = TGALoader::getLastHeight();
    const int blockWidth = TGALoader::getLastTexWidth();
    const std::size_t channels = TGALoader::getLastDepth() == 32 ? 4 : 3;
    platform::IconImage icon;
    icon.width = width;
    icon.height = height;
    icon.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The block's rows are as wide as its padded width, the icon's as wide as the picture.
            // With a 48-pixel RGB picture in a 64-pixel block, pixel (2, 1) is read from (64 + 2)
            // * 3 = 198 and written to (48 + 2) * 4 = 200.
            const std::size_t from =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(blockWidth) +
                 static_cast<std::size_t>(x)) *
                channels;
            const std::size_t to = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                    static_cast<std::size_t>(x)) *
                                   4;
            if (from + channels > block.size()) {
                throw util::IoError("Icon image is shorter than its header says");
            }
            icon.rgba[to] = block[from];
            icon.rgba[to + 1] = block[from + 1];
            icon.rgba[to + 2] = block[from + 2];
            // An image without alpha becomes fully opaque.
            icon.rgba[to + 3] = channels == 4 ? block[from + 3] : 255;
        }
    }
    return icon;
}

}  // namespace

// The initial exit handler ends the process; loop() calls it after destroying the display.
LWJGLWindow::LWJGLWindow(std::string title, WindowListener& listener, int width, int height,
                         bool isoMode)
    : listener_(listener),
      width_(width),
      height_(height),
      title_(std::move(title)),
      isoMode_(isoMode),
      exitHandler_([](int code) { util::exitProcess(code); }) {}

void LWJGLWindow::setIcon(std::string_view path) {
    const auto stream = util::ResourceLoader::getResourceAsStream(path);
    const std::vector<std::uint8_t> block = TGALoader::loadImage(*stream, true, path);
    platform::Display::setIcon({iconFromBlock(block)});
}

// Looks for a mode of exactly this size at the desktop's colour depth; if several match, the last
// one listed wins. A display failure gives an empty result, just as no match does, so callers
// handle both alike.
std::optional<platform::DisplayMode> LWJGLWindow::findDisplayMode(int width, int height) {
    std::optional<platform::DisplayMode> candidate;
    try {
        const int depth = platform::Display::getDesktopDisplayMode().bitsPerPixel;
        for (const platform::DisplayMode& mode : platform::Display::getAvailableDisplayModes()) {
            if (mode.width == width && mode.height == height && mode.bitsPerPixel == depth) {
                candidate = mode;
            }
        }
    } catch (const util::DisplayError&) {
        return std::nullopt;
    }
    util::Log::log("Display chosen: " + (candidate ? candidate->toString() : std::string("null")));
    return candidate;
}

// True means that something changed. False covers both a request for the present state and a
// failure, which is also logged and shown to the user.
bool LWJGLWindow::setDimensions(int width, int height, bool fullscreen) {
    try {
        // At the same size only the full-screen flag is switched; the listener is not torn down
        // and initGL() does not run.
        if (width == width_ && height == height_) {
            if (fullscreen == fullscreen_) {
                return false;
            }
            platform::Display::setFullscreen(fullscreen);
            fullscreen_ = fullscreen;
            return true;
        }
        std::optional<platform::DisplayMode> mode = findDisplayMode(width, height);
        // A window needs no listed mode; the full screen does.
        if (!mode) {
            if (fullscreen) {
                throw util::DisplayError("Unabled to find display mode");
            }
            mode = platform::DisplayMode::window(width, height);
        }
        // Comes after the mode search, so a full-screen size with no mode is refused before the
        // listener is told to destroy anything.
        listener_.destroy();
        // Each part is recorded once the display has taken it, so that a refusal leaves
        // the window reporting what the display has.
        platform::Display::setDisplayMode(*mode);
        width_ = width;
        height_ = height;
        platform::Display::setFullscreen(fullscreen);
        fullscreen_ = fullscreen;
        // Needs the new width_ and height_, from which it takes the viewport and the aspect ratio,
        // and must precede reinit() so that the listener finds the GL state ready.
        initGL();
        listener_.reinit();
        return true;
    } catch (const util::DisplayError& failure) {
        util::Log::log(failure);
        platform::Sys::alert("Error", failure.what());
        return false;
    }
}

// Chooses a mode for the stored size and creates the display with it. A windowed display falls
// back to a mode made from the size alone; a full-screen one gives up with an alert.
bool LWJGLWindow::updateDisplayMode() {
    try {
        std::optional<platform::DisplayMode> mode = findDisplayMode(width_, height_);
        if (!mode) {
            if (fullscreen_) {
                platform::Sys::alert("Error", "Unabled to find display mode");
                return false;
            }
            mode = platform::DisplayMode::window(width_, height_);
        }
        platform::Display::setDisplayMode(*mode);
        platform::Display::setTitle(title_);
        platform::Display::setFullscreen(fullscreen_);
        if (format_) {
            // The display is made with the default format; the main class makes its own
            // multisampled display.
            util::Log::log("Using depth: " +
                           std::to_string(platform::Display::defaultPixelFormat().depthBits));
        }
        platform::Display::create();
        return true;
    } catch (const util::DisplayError& failure) {
        util::Log::log(failure);
        platform::Sys::alert("Error",
                             "OpenGL init() failure. Check graphics drivers are up to date.");
        return false;
    }
}

bool LWJGLWindow::start() {
    if (!updateDisplayMode()) {
        return false;
    }
    // GL calls need the context that updateDisplayMode() has just created.
    init();
    // The clocks start after init(), so the time spent loading does not count towards the first
    // frame's delta.
    lastFPS_ = getTime();
    lastFrame_ = getTime();
    return true;
}

void LWJGLWindow::startRendering() {
    if (!start()) {
        return;
    }
    while (gameRunning_) {
        loop();
    }
}

// Does not open the display itself, so start() must have succeeded first. Stops early once a close
// request has been accepted.
void LWJGLWindow::runFrames(int count) {
    for (int i = 0; i < count && gameRunning_; ++i) {
        loop();
    }
}

void LWJGLWindow::init() {
    initGL();
    listener_.init();
}

void LWJGLWindow::initGL() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    util::Log::log(extensions != nullptr ? extensions : "null");
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0F, 0.0F, 0.0F, 0.0F);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glViewport(0, 0, width_, height_);
    if (!isoMode_) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The casts keep the fraction of the aspect ratio: 800 by 600 gives 1.33, where integer
        // division would give 1.
        gluPerspective(45.0, static_cast<float>(width_) / static_cast<float>(height_), 0.1, 10.0);
        glMatrixMode(GL_MODELVIEW);
        glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    } else {
        // Stored column by column, as OpenGL reads it. Together with the turn and the scale below,
        // a point (x, y, z) lands at 0.1(x + y) across and 0.1(0.5x - 0.5y + 2z) up, so (1, 0, 0)
        // goes to (0.1, 0.05) and height z moves straight up.
        constexpr GLfloat kIsometric[16] = {1.0F,  0.5F, 0.0F, 0.0F, 0.0F, 2.0F, -0.1F, 0.0F,
                                            -1.0F, 0.5F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F,  1.0F};
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixf(kIsometric);
        glRotatef(-90.0F, 1.0F, 0.0F, 0.0F);
        glScalef(0.1F, 0.1F, 0.1F);
        glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    }
    // Both branches end with the modelview matrix current, which frame() relies on when it loads
    // the identity.
    glMatrixMode(GL_MODELVIEW);
}

void LWJGLWindow::frame() {
    // Milliseconds since the previous pass. Hidden passes reset lastFrame_ too, so a window that
    // reappears does not hand its whole hidden time to update().
    const int delta = util::clampToInt(getTime() - lastFrame_);
    lastFrame_ = getTime();
    // While hidden, the listener is neither updated nor rendered, and the sleep keeps the loop
    // from spinning.
    if (!platform::Display::isVisible()) {
        platform::Clock::current().sleepMillis(100);
        // Still take the window's messages, or it could never show again nor be closed.
        platform::Display::processMessages();
        return;
    }
    listener_.update(delta);
    if (clearBack_) {
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glClear(GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    // Once more than a second has passed, the number of frames counted becomes the recorded rate;
    // the present frame opens the new count.
    if (getTime() - lastFPS_ > 1000) {
        lastFPS_ = getTime();
        recordedFPS_ = fps_;
        fps_ = 0;
    }
    ++fps_;
    listener_.render(delta);
    platform::Display::update();
}

// A failure inside a frame is logged and drops the rest of that frame, but the loop goes on and
// the close check below still runs.
void LWJGLWindow::loop() {
    try {
        frame();
    } catch (const std::exception& failure) {
        util::Log::log("GAME LOOP EXCEPTION");
        util::Log::log(failure);
    } catch (...) {
        util::Log::log("GAME LOOP EXCEPTION");
        util::Log::log("unknown failure");
    }
    // The listener is asked only when the display wants to close, and answering true keeps the
    // window open. The running flag is cleared first, so the loops end even if the exit handler
    // returns.
    if (platform::Display::isCloseRequested() && !listener_.closeRequested()) {
        gameRunning_ = false;
        platform::Display::destroy();
        exitHandler_(util::kExitNormal);
    }
}

// Switches to pixel coordinates with the origin at the top left, moved so that a w by h area sits
// centred: 640 by 480 in an 800 by 600 window starts at (80, 60). Expects the modelview matrix to
// be current, and must be paired with leaveOrtho().
void LWJGLWindow::enterOrtho(int w, int h) {
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, width_, height_, 0.0, -1.0, 1.0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    // The projection matrix is still current, so the centring goes into it and the caller's
    // modelview transforms start from the identity.
    glTranslatef(static_cast<float>((getWidth() - w) / 2),
                 static_cast<float>((getHeight() - h) / 2), 0.0F);
}

// Undoes enterOrtho() in reverse: the projection matrix, left current there, is popped first, then
// the modelview matrix, then the saved attributes. Callers must have the projection matrix current
// again by now.
void LWJGLWindow::leaveOrtho() {
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    // The restore may have turned texturing off behind the texture cache's back.
    Texture::forgetLastBind();
}

void LWJGLWindow::setTitle(const std::string& title) {
    if (title == title_) {
        return;
    }
    title_ = title;
    platform::Display::setTitle(title);
}

// Multiplies the view into the current matrix, so it belongs before the frame's model transforms.
// In isometric mode it only logs and changes nothing.
void LWJGLWindow::lookAt(const Tuple3& eye, const Tuple3& centre, const Tuple3& up) {
    if (isoMode_) {
        util::Log::log("Attempted to use lookAt() in isometric mode! This doesn't work!");
        return;
    }
    gluLookAt(eye.x, eye.y, eye.z, centre.x, centre.y, centre.z, up.x, up.y, up.z);
}

std::int64_t LWJGLWindow::getTime() {
    return platform::Clock::current().millis();
}

}  // namespace lumenfell::render
