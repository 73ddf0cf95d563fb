/*
 * Runs a real window and GL context one frame at a time and checks the frame loop, the centred
 * screen space, mode changes, icon, title and mouse. A scripted listener counts the callbacks and
 * runs code inside them, and the fixture's hand-stepped clock makes every frame time exact. The
 * display is shared static state, so a window must be started before GL is used, and a display
 * left standing affects the next start. Alerts land in a list and log lines are captured from
 * stderr.
 */
#include "render/window/LWJGLWindow.h"

#include <GL/gl.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/Mouse.h"
#include "render/window/WindowTestSupport.h"
#include "util/Errors.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {
namespace {

using platform::Display;
using platform::Input;

// Packed as windowPixel returns them, red in the high byte and alpha dropped.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;

// With y growing downwards the corners run counter-clockwise on screen, which is GL's default
// front face.
void quad(float x0, float y0, float x1, float y1) {
    glBegin(GL_QUADS);
    glVertex2f(x0, y0);
    glVertex2f(x0, y1);
    glVertex2f(x1, y1);
    glVertex2f(x1, y0);
    glEnd();
}

class LWJGLWindowGLTest : public test::WindowTest {
protected:
    // The windows call back into this object, so it has to outlive them. As a fixture member it
    // does, since they are locals of the test bodies.
    test::ScriptedListener listener;
};

TEST_F(LWJGLWindowGLTest, ScreenSpaceIsA600SquareCentredInA700Window) {
    LWJGLWindow window("Marbolix", listener, 700, 700, false);
    ASSERT_TRUE(window.start());
    EXPECT_EQ(Display::getTitle(), "Marbolix");
    std::uint32_t seen[8] = {};
    listener.onRender = [&](int) {
        window.enterOrtho(600, 600);
        // With texturing on, the flat colours would be mixed with whatever texture is bound.
        glDisable(GL_TEXTURE_2D);
        glColor3f(1, 0, 0);
        quad(0, 0, 600, 600);
        glColor3f(0, 1, 0);
        quad(0, 0, 10, 10);  // the top-left corner of the screen space
        window.leaveOrtho();
        // Read back before the frame is presented; rows count up from the bottom.
        seen[0] = test::windowPixel(49, 350);
        // The margin is (700 - 600) / 2 = 50, so the space covers columns 50 to 649. The samples
        // at 49 and 650 are the first pixels outside, and the same holds for the rows 49 and 650
        // below.
        seen[1] = test::windowPixel(50, 350);
        seen[2] = test::windowPixel(649, 350);
        seen[3] = test::windowPixel(650, 350);
        seen[4] = test::windowPixel(350, 49);
        seen[5] = test::windowPixel(350, 650);
        // The green square covers columns 50 to 59 and, counted from the bottom, rows 640 to 649.
        // Row 644 is 699 - 644 = 55 rows below the top one.
        seen[6] = test::windowPixel(55, 644);  // 55 pixels down from the top
        // The mirrored spot near the bottom must be red. Green here would mean that the space is
        // upside down.
        seen[7] = test::windowPixel(55, 55);
        test::saveWindowScreenshot(700, 700, "window-ortho-700");
    };
    window.runFrames(1);
    EXPECT_EQ(seen[0], kBlack);
    EXPECT_EQ(seen[1], kRed);
    EXPECT_EQ(seen[2], kRed);
    EXPECT_EQ(seen[3], kBlack);
    EXPECT_EQ(seen[4], kBlack);
    EXPECT_EQ(seen[5], kBlack);
    EXPECT_EQ(seen[6], kGreen);
    EXPECT_EQ(seen[7], kRed);
    // The mode leaves the matrices and the enable bits as it found them.
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    // An unbalanced push or pop of the matrix or attribute stacks would also show up here as a
    // stack error.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(LWJGLWindowGLTest, ScreenSpaceOffsetsAreIntegerHalves) {
    LWJGLWindow window("Marbolix", listener, 700, 700, false);
    ASSERT_TRUE(window.start());
    struct Case {
        int width;
        float offset;
    };
    // The integer halving drops the odd pixel: (701 - 600) / 2 is 50, not 50.5. It rounds towards
    // zero on the negative side too, so (499 - 600) / 2 is -50, not -51.
    for (const Case c : {Case{700, 50.0F}, Case{701, 50.0F}, Case{601, 0.0F}, Case{500, -50.0F},
                         Case{499, -50.0F}}) {
        // The space is laid out from the width and height held by the window, so changing these is
        // enough to move it.
        window.setWidth(c.width);
        window.setHeight(c.width);
        window.enterOrtho(600, 600);
        GLfloat m[16] = {};
        // GL stores matrices by column, so m[12] and m[13] hold the translation, which is where
        // the origin lands in the range -1 to 1. For a width of 700, m[12] is 2 * 50 / 700 - 1,
        // and undoing that gives 50.
        glGetFloatv(GL_PROJECTION_MATRIX, m);
        window.leaveOrtho();
        // Where the screen space's origin lands, in window pixels.
        EXPECT_FLOAT_EQ((m[12] + 1.0F) * static_cast<float>(c.width) / 2.0F, c.offset) << c.width;
        // GL's y points up while the offset is measured from the top edge, hence the reversed
        // sign.
        EXPECT_FLOAT_EQ((1.0F - m[13]) * static_cast<float>(c.width) / 2.0F, c.offset) << c.width;
    }
}

TEST_F(LWJGLWindowGLTest, FrameUpdatesThenDrawsAndCountsFramesOverPeriodsOfMoreThanASecond) {
    LWJGLWindow window("Marbolix", listener, 300, 300, false);
    ASSERT_TRUE(window.start());
    EXPECT_EQ(listener.inits, 1);
    std::string order;
    listener.onUpdate = [&](int) { order += "u"; };
    listener.onRender = [&](int) { order += "r"; };
    // The clock moves only by hand, so the deltas are exactly the 250 ms stepped before each
    // frame.
    for (int frame = 1; frame <= 4; ++frame) {
        clock.advanceMillis(250);
        window.runFrames(1);
        EXPECT_EQ(listener.lastUpdateDelta, 250);
        EXPECT_EQ(listener.lastRenderDelta, 250);
    }
    EXPECT_EQ(order, "urururur");
    EXPECT_EQ(window.getFPS(), 0);  // exactly 1000 ms: the period is still open
    // At 1250 ms the period is over the limit and closes with the four earlier frames. This fifth
    // frame is counted as the first of the next period.
    clock.advanceMillis(250);
    window.runFrames(1);
    EXPECT_EQ(window.getFPS(), 4);
    // The period opens with one frame already counted. Nine more reach 909 ms, and the tenth, at
    // 1010 ms, closes it with 1 + 9 = 10.
    for (int frame = 0; frame < 10; ++frame) {
        clock.advanceMillis(101);
        window.runFrames(1);
    }
    EXPECT_EQ(window.getFPS(), 10);  // the closing frame counts towards the next period
}

TEST_F(LWJGLWindowGLTest, FailureInAFrameIsLoggedAndTheLoopGoesOn) {
    LWJGLWindow window("Marbolix", listener, 300, 300, false);
    ASSERT_TRUE(window.start());
    // Throws in the first frame only, so the second shows that the loop still works.
    bool fail = true;
    listener.onUpdate = [&](int) {
        if (fail) {
            fail = false;
            throw std::runtime_error("the floor fell away");
        }
    };
    testing::internal::CaptureStderr();
    window.runFrames(2);
    const std::string log = testing::internal::GetCapturedStderr();
    // The text before the colon varies, so the search starts at the colon. The exception's own
    // message must come after this line.
    const auto line = log.find(": GAME LOOP EXCEPTION\n");
    ASSERT_NE(line, std::string::npos) << log;
    EXPECT_NE(log.find("the floor fell away", line), std::string::npos) << log;
    // The listener counts a call before running the script, so the update that threw is included.
    EXPECT_EQ(listener.updates, 2);
    EXPECT_EQ(listener.renders, 1);  // the failed frame drew nothing
    EXPECT_TRUE(window.isRunning());
}

TEST_F(LWJGLWindowGLTest, CloseRequestEndsTheProcessUnlessTheListenerKeepsTheWindowOpen) {
    LWJGLWindow window("Marbolix", listener, 300, 300, false);
    int exitCode = -1;
    // Takes the place of ending the process, which would take the test run down with it. Starting
    // from -1 tells a real exit code 0 from no call at all.
    window.setExitHandler([&](int code) { exitCode = code; });
    ASSERT_TRUE(window.start());

    listener.keepOpen = true;
    Input::requestClose();
    window.runFrames(2);  // the request arrives with the first frame's poll
    EXPECT_EQ(listener.closeQuestions, 1);
    EXPECT_TRUE(window.isRunning());
    EXPECT_TRUE(Display::isCreated());
    window.runFrames(1);
    EXPECT_EQ(listener.closeQuestions, 1);  // asked once per request

    listener.keepOpen = false;
    // The second close comes through SDL's event queue, the way a user's close arrives, instead of
    // through Input.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Three frames have been drawn so far. The frame that picks up the event still draws, making
    // four, and the remaining ones asked for here do not run.
    window.runFrames(5);
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(window.isRunning());
    EXPECT_FALSE(Display::isCreated());
    EXPECT_EQ(listener.renders, 4);  // the loop stopped at the close
}

TEST_F(LWJGLWindowGLTest, HiddenWindowSleepsAndTheFirstFrameBackCoversOnlyTheLastSleep) {
    LWJGLWindow window("Marbolix", listener, 300, 300, false);
    ASSERT_TRUE(window.start());
    SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
    SDL_HideWindow(sdlWindow);
    // Display learns of the hiding from the event queue, so the events must be handled before its
    // state is asked.
    Display::processMessages();
    ASSERT_FALSE(Display::isVisible());
    const std::int64_t before = clock.millis();
    window.runFrames(5);
    // Each hidden frame sleeps 100 ms on the hand-stepped clock, so five frames take 500 ms
    // without any real waiting.
    EXPECT_EQ(clock.millis() - before, 500);
    EXPECT_EQ(listener.updates, 0);
    EXPECT_EQ(listener.renders, 0);
    // A close request still reaches the loop while hidden.
    listener.keepOpen = true;
    Input::requestClose();
    window.runFrames(2);
    EXPECT_EQ(listener.closeQuestions, 1);

    SDL_ShowWindow(sdlWindow);
    // Eight hidden frames have slept 800 ms in all by the time the visible one runs. Its delta is
    // only the last 100 ms, so the listener does not have to catch up on the whole absence.
    window.runFrames(2);  // the hidden frame that sees the window shown, then a visible one
    EXPECT_EQ(listener.updates, 1);
    EXPECT_EQ(listener.lastUpdateDelta, 100);
}

TEST_F(LWJGLWindowGLTest, WindowedStartTakesAnySizeFullScreenNeedsAListedMode) {
    {
        // An odd size that no monitor mode is expected to match. In a window none is needed, and
        // the log then names the chosen mode as null.
        LWJGLWindow window("Marbolix", listener, 613, 587, false);
        testing::internal::CaptureStderr();
        ASSERT_TRUE(window.start());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(": Display chosen: null\n"), std::string::npos) << log;
        EXPECT_EQ(Display::getDisplayMode(), platform::DisplayMode::window(613, 587));
        EXPECT_FALSE(Display::isFullscreen());
        // The display is shared between windows, so the next block needs it gone to show that its
        // own start creates none.
        Display::destroy();
    }
    {
        LWJGLWindow window("Marbolix", listener, 613, 587, false);
        window.setFullscreen(true);
        // The missing mode is found before the display is created and before the listener's init,
        // so the failed start leaves nothing to undo.
        EXPECT_FALSE(window.start());
        EXPECT_EQ(alerts, std::vector<std::string>{"Error|Unabled to find display mode"});
        EXPECT_FALSE(Display::isCreated());
        EXPECT_EQ(listener.inits, 1);  // only the first window's
    }
    {
        // The desktop's own mode is used because it exists on whatever machine runs the test.
        const platform::DisplayMode desktop = Display::getDesktopDisplayMode();
        LWJGLWindow window("Marbolix", listener, desktop.width, desktop.height, false);
        window.setFullscreen(true);
        window.setPixelFormat(platform::PixelFormat{0, 16, 0, 2});
        testing::internal::CaptureStderr();
        ASSERT_TRUE(window.start());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(": Display chosen: " + desktop.toString() + "\n"), std::string::npos)
            << log;
        EXPECT_NE(log.find(": Using depth: 24\n"), std::string::npos) << log;
        EXPECT_TRUE(Display::isFullscreen());
    }
}

TEST_F(LWJGLWindowGLTest, DisplayCreationFailureIsToldToTheUser) {
    LWJGLWindow window("Marbolix", listener, 300, 300, false);
    ASSERT_TRUE(window.start());
    // A second display cannot be made while the first stands.
    LWJGLWindow second("Other", listener, 200, 200, false);
    testing::internal::CaptureStderr();
    // Failure is reported by the return value and an alert, not by an exception reaching the
    // caller.
    EXPECT_FALSE(second.start());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(alerts, std::vector<std::string>{
                          "Error|OpenGL init() failure. Check graphics drivers are up to date."});
}

TEST_F(LWJGLWindowGLTest, TexturesAndDisplayListsSurviveSizeAndFullScreenChanges) {
    LWJGLWindow window("Marbolix", listener, 400, 400, false);
    ASSERT_TRUE(window.start());
    // The texture and the list belong to the GL context. If a mode change made a new context, both
    // would be lost, so they show whether the old one was kept.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::uint8_t texel[4] = {255, 0, 0, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glColor3f(0, 1, 0);
    glEndList();

    // Same size and same flag: false means that nothing had to change, not that something failed.
    EXPECT_FALSE(window.setDimensions(400, 400, false));
    EXPECT_EQ(listener.destroys, 0);

    EXPECT_TRUE(window.setDimensions(400, 400, true));  // the flag alone
    EXPECT_TRUE(Display::isFullscreen());
    EXPECT_EQ(listener.destroys, 0);
    EXPECT_EQ(listener.reinits, 0);
    EXPECT_TRUE(window.setDimensions(400, 400, false));
    EXPECT_FALSE(Display::isFullscreen());

    testing::internal::CaptureStderr();
    // A new size calls the listener's destroy and reinit once each, although the GL objects live
    // on. Changing the full-screen flag alone calls neither.
    EXPECT_TRUE(window.setDimensions(500, 450, false));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(listener.destroys, 1);
    EXPECT_EQ(listener.reinits, 1);
    EXPECT_EQ(window.getWidth(), 500);
    EXPECT_EQ(Display::getDisplayMode(), platform::DisplayMode::window(500, 450));
    GLint viewport[4] = {};
    // The viewport does not follow a resized window by itself, so the window has to set it.
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 500);
    EXPECT_EQ(viewport[3], 450);

    // The names still being known is not enough, so the texel is read back as well and must still
    // have its full red.
    EXPECT_TRUE(glIsTexture(texture));
    EXPECT_TRUE(glIsList(list));
    std::uint8_t back[4] = {};
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, back);
    EXPECT_EQ(back[0], 255);
}

TEST_F(LWJGLWindowGLTest, FullScreenAtASizeWithoutAModeIsRefusedAndToldToTheUser) {
    LWJGLWindow window("Marbolix", listener, 400, 400, false);
    ASSERT_TRUE(window.start());
    testing::internal::CaptureStderr();
    // The mode is looked up before anything is taken down, so a refusal leaves the running display
    // as it was.
    EXPECT_FALSE(window.setDimensions(613, 587, true));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Unabled to find display mode"), std::string::npos) << log;
    EXPECT_EQ(alerts, std::vector<std::string>{"Error|Unabled to find display mode"});
    EXPECT_EQ(listener.destroys, 0);  // nothing was torn down
    // The window reports what the display still has.
    EXPECT_EQ(window.getWidth(), 400);
    EXPECT_EQ(window.getHeight(), 400);
    EXPECT_TRUE(Display::isCreated());
    EXPECT_EQ(Display::getDisplayMode(), platform::DisplayMode::window(400, 400));
    EXPECT_FALSE(Display::isFullscreen());
    // So the same size in a window is no change, and full screen at it a change of the
    // flag alone.
    EXPECT_FALSE(window.setDimensions(400, 400, false));
    EXPECT_TRUE(window.setDimensions(400, 400, true));
    EXPECT_TRUE(Display::isFullscreen());
    EXPECT_EQ(listener.destroys, 0);
}

TEST_F(LWJGLWindowGLTest, TitleIsSetOnlyWhenItChanges) {
    LWJGLWindow window("Marbolix", listener, 300, 300, false);
    ASSERT_TRUE(window.start());
    // Changes the title behind the window's back. Setting the window's old title again must then
    // not reach the display, which shows that the comparison is with the title the window
    // remembers.
    Display::setTitle("set elsewhere");
    window.setTitle("Marbolix");
    EXPECT_EQ(Display::getTitle(), "set elsewhere");
    window.setTitle("Marbolix - paused");
    EXPECT_EQ(Display::getTitle(), "Marbolix - paused");
}

TEST_F(LWJGLWindowGLTest, IconComesFromATgaResource) {
    // A 3 by 2 picture, 24 bits a pixel, rows bottom first.
    std::string tga(18, '\0');
    // Header fields of a TGA: type 2 is uncompressed true colour, bytes 12 and 14 are the low
    // bytes of width and height, and byte 16 is the bits per pixel.
    tga[2] = 2;
    tga[12] = 3;
    tga[14] = 2;
    tga[16] = 24;
    // 3 * 2 pixels of 3 bytes make 18 bytes of picture.
    tga += std::string(18, '\x7f');
    util::ResourceLoader::addResource("test/icon.tga", tga);
    // The 18 header bytes and only 7 of the 18 picture bytes, so the header reads well and the
    // picture runs out.
    util::ResourceLoader::addResource("test/short-icon.tga", tga.substr(0, 25));
    LWJGLWindow window("Marbolix", listener, 300, 300, false);
    EXPECT_NO_THROW(window.setIcon("test/icon.tga"));  // kept until the display exists
    ASSERT_TRUE(window.start());
    EXPECT_NO_THROW(window.setIcon("test/icon.tga"));
    EXPECT_THROW(window.setIcon("test/short-icon.tga"), util::IoError);
}

TEST_F(LWJGLWindowGLTest, MouseRowsCountUpFromTheBottomEdge) {
    LWJGLWindow window("Marbolix", listener, 700, 700, false);
    ASSERT_TRUE(window.start());
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 50;
    motion.motion.y = 0;  // the top row
    SDL_PushEvent(&motion);
    // SDL counts rows from the top and Mouse from the bottom: row 0 becomes 700 - 1 - 0 = 699.
    window.runFrames(1);
    EXPECT_EQ(platform::Mouse::getX(), 50);
    EXPECT_EQ(platform::Mouse::getY(), 699);
    // Reading the deltas resets them, so the zeros checked at the end speak of the warp alone.
    platform::Mouse::getDX();
    platform::Mouse::getDY();
    // The new position can be read at once, before a frame has polled SDL's events.
    platform::Mouse::setCursorPosition(599, 0);
    EXPECT_EQ(platform::Mouse::getY(), 0);
    window.runFrames(1);  // the warp's own motion is no movement
    EXPECT_EQ(platform::Mouse::getX(), 599);
    EXPECT_EQ(platform::Mouse::getY(), 0);
    EXPECT_EQ(platform::Mouse::getDX(), 0);
    EXPECT_EQ(platform::Mouse::getDY(), 0);
}

TEST_F(LWJGLWindowGLTest, MultisampledDisplayIsMadeOrRefusedWhole) {
    // Uses Display directly, without a window, so the exception is seen here instead of being
    // turned into an alert.
    Display::setDisplayMode(platform::DisplayMode::window(200, 200));
    Display::create(platform::PixelFormat{0, 16, 0, 2});
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    EXPECT_GE(samples, 2);
    Display::destroy();
    // Asks for 256 samples, which is expected to be refused. The failed creation must leave no
    // half-made display behind.
    EXPECT_THROW(Display::create(platform::PixelFormat{0, 16, 0, 256}), util::DisplayError);
    EXPECT_FALSE(Display::isCreated());
}

}  // namespace
}  // namespace lumenfell::render
