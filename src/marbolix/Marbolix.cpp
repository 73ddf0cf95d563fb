/*
 * Runs the game from process start to exit. main opens the log, builds the Marbolix object and
 * enters the window's render loop; init loads settings, sounds, textures and element classes and
 * registers the screens, and update and render then do the work of each frame. In play, time is
 * cut into fixed steps, while the other screens get the frame's delta as it is. The static pointer
 * game lets static calls such as exit reach the running object. Exceptions that reach init, update
 * or render are logged and end the process through endProcess.
 */
#include "marbolix/Marbolix.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "marbolix/Configuration.h"
#include "marbolix/EmptyState.h"
#include "marbolix/MarbolixController.h"
#include "marbolix/MarbolixLoadingState.h"
#include "marbolix/SharedUI.h"
#include "marbolix/SplashState.h"
#include "marbolix/floors/Block.h"
#include "marbolix/floors/Bridge.h"
#include "marbolix/floors/CapsuleBlock.h"
#include "marbolix/floors/Cylinder.h"
#include "marbolix/floors/FallingBridge.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/floors/MovingBlock.h"
#include "marbolix/floors/OneWayTile.h"
#include "marbolix/floors/Roof.h"
#include "marbolix/floors/Tube.h"
#include "marbolix/items/Bouncer.h"
#include "marbolix/items/Bumper.h"
#include "marbolix/items/CubitItem.h"
#include "marbolix/items/ExitItem.h"
#include "marbolix/items/Fan.h"
#include "marbolix/items/Fence.h"
#include "marbolix/items/Fuggle.h"
#include "marbolix/items/GravityProducer.h"
#include "marbolix/items/Peg.h"
#include "marbolix/items/PowerPill.h"
#include "marbolix/items/ShrinkToken.h"
#include "marbolix/items/SpeedToken.h"
#include "marbolix/items/Spikes.h"
#include "marbolix/items/Stud.h"
#include "marbolix/items/Switch.h"
#include "marbolix/items/Teleport.h"
#include "marbolix/items/ToggleSwitch.h"
#include "marbolix/items/WaitPad.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/play/Ball.h"
#include "marbolix/play/InGameState.h"
#include "marbolix/screens/AudioSettingsState.h"
#include "marbolix/screens/BestTimesState.h"
#include "marbolix/screens/ControlSettingsState.h"
#include "marbolix/screens/LevelSelectState.h"
#include "marbolix/screens/MenuState.h"
#include "marbolix/screens/SettingsState.h"
#include "marbolix/screens/VideoSettingsState.h"
#include "platform/Cursor.h"
#include "platform/Display.h"
#include "platform/FileSystem.h"
#include "platform/Keyboard.h"
#include "platform/StandardStreams.h"
#include "platform/Sys.h"
#include "render/texture/CursorLoader.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureLoader.h"
#include "sound/SoundStore.h"
#include "state/transitions/FadeInTransition.h"
#include "state/transitions/FadeOutTransition.h"
#include "util/Log.h"
#include "util/Numbers.h"
#include "util/Process.h"

namespace lumenfell::marbolix {

namespace {

// The side of the square window. Settings are stored as floats, so the value is cut to whole
// pixels; 600 applies when none is stored.
int windowSide() {
    return util::truncateToInt(Configuration::getGlobalValue("screensize", 600.0F));
}

// The switch settings count as on only when they hold exactly 1.
bool switchedOn(const std::string& name, float def) {
    return Configuration::getGlobalValue(name, def) == 1.0F;
}

// glGetString returns a null pointer when it fails, for instance without a current context, and a
// std::string must not be built from that.
std::string glText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text != nullptr ? std::string(text) : std::string("null");
}

std::string orNull(const std::optional<std::string>& text) {
    return text ? *text : std::string("null");
}

// The run-time the program was built for, under the report's run-time lines.
constexpr std::string_view kRuntimeName = "C++";

std::string runtimeVendor() {
#if defined(__clang__)
    return "LLVM";
#elif defined(__GNUC__)
    return "GNU";
#else
    return "null";
#endif
}

std::string runtimeVersion() {
#if defined(__VERSION__)
    return __VERSION__;
#else
    return "null";
#endif
}

// A missing icon is logged and the start goes on. tryAntialias calls this again because a newly
// created display has no icon yet.
void loadIcon(render::LWJGLWindow& window) {
    try {
        window.setIcon("res/icon.tga");
    } catch (const util::IoError& failure) {
        util::Log::log(failure);
    }
}

void fadeTo(state::StateBasedGame& game, int code) {
    game.changeToState(code, std::make_unique<state::FadeOutTransition>(render::Color::white),
                       std::make_unique<state::FadeInTransition>(render::Color::white));
}

long long wallMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void Marbolix::main() {
    try {
        const std::filesystem::path folder = platform::settingsFolder();
        std::error_code ignored;
        // The error code is ignored because a folder that could not be made shows itself in the
        // next step, when the log file is opened in it.
        std::filesystem::create_directories(folder, ignored);
        try {
            util::Log::setOutputFile(folder / "marbolix.log");
        } catch (const std::exception& failure) {
            std::cout << "Error creating log file" << std::endl;
            util::Log::log(failure);
        }
        // Set before the Marbolix object exists, so that the sound store can already show its
        // alerts when startUp initialises it.
        sound::SoundStore::setAlertHandler([](const std::string& title, const std::string& text) {
            platform::Sys::alert(title, text);
        });
        const auto running = std::make_unique<Marbolix>();
        running->startRendering();
        // Back here only when no display could be made: that was logged (and shown).
    } catch (const std::exception& failure) {
        util::Log::log(failure);
    }
    util::exitProcess(util::kExitFatal);
}

Marbolix::Marbolix() {
    nums.reserve(kNumStrings);
    // Number texts are made once, up front. getNumString hands out views into these strings, so
    // the vector must not change while such a view is in use.
    for (int i = 0; i < kNumStrings; ++i) {
        nums.push_back(std::to_string(i));
    }
    // Set before the window is made, so that the static toggleFullscreen and exit can find this
    // object from then on.
    game = this;
    // An unset or empty variable leaves tracing off. The file is opened for appending, so the
    // lines of earlier runs are kept.
    if (const char* path = std::getenv("MARBOLIX_EVENTS"); path != nullptr && *path != '\0') {
        events = std::fopen(path, "a");
    }
    util::Log::log("Starting Marbolix");
    MarbolixController::init();
    // If making the window throws, window stays empty: startRendering then does nothing, and main
    // goes on to end the process with the fatal code.
    try {
        const platform::DisplayMode desktop = platform::Display::getDesktopDisplayMode();
        originalWidth = desktop.width;
        originalHeight = desktop.height;
        if (desktop.bitsPerPixel == 16) {
            util::Log::log("16 Bit Mode Enabled");
            // Must come before the window and startUp, so that the texture loader knows the depth
            // before textures are asked for.
            render::TextureLoader::get().set16BitMode();
        }
        const int side = windowSide();
        window = std::make_unique<render::LWJGLWindow>("Marbolix", *this, side, side, false);
        window->setClearBuffer(false);
        loadIcon(*window);
        setWindow(window.get());
    } catch (const std::exception& failure) {
        util::Log::log(failure);
    }
}

Marbolix::~Marbolix() {
    // The pointer is cleared only if it still names this object; a later Marbolix may have taken
    // it over.
    if (game == this) {
        game = nullptr;
    }
    if (events != nullptr) {
        std::fclose(events);
    }
}

void Marbolix::startRendering() {
    if (window) {
        window->startRendering();
    }
}

void Marbolix::init() {
    try {
        startUp();
    } catch (const std::exception& failure) {
        util::Log::log(failure);
        endProcess(util::kExitFatal);
    }
}

// The order matters. The antialias attempt may replace the whole display, so it comes before
// anything that puts textures or lists into the GL context. The screens are registered before the
// base class is initialised with the code of the first one, and fullscreen is applied last, to a
// game that is otherwise ready.
void Marbolix::startUp() {
    // Read before the antialias attempt, so the report names the renderer of the first context;
    // vendor and version are read after it.
    const std::string renderer = glText(GL_RENDERER);
    if (Configuration::getGlobalValue("antialias", 0.0F) != 0.0F) {
        tryAntialias(*window);
    }
    writeSystemReport(renderer);

    std::error_code ignored;
    // Looks in the working directory. With an error code passed, a failed lookup gives false
    // instead of throwing, so the game then starts in its normal mode.
    developmentMode = std::filesystem::exists(".project", ignored);
    util::Log::log(std::string("Development Mode: ") + (developmentMode ? "true" : "false"));

    Configuration::init();
    sound::SoundStore& sounds = sound::SoundStore::get();
    sounds.init();
    render::TextureLoader& textures = render::TextureLoader::get();
    // From here on, textures and sounds that are asked for are queued for the loading screen. In
    // development mode the queue is not used and they load on request.
    if (!developmentMode) {
        sounds.setDeferredLoading(true);
        textures.setDeferredLoading(true);
    }
    sounds.setMusicOn(switchedOn("musicon", 1.0F));
    sounds.setSoundsOn(switchedOn("soundon", 1.0F));
    sounds.setMusicVolume(Configuration::getGlobalValue("musicvolume", 0.5F));
    sounds.setSoundVolume(Configuration::getGlobalValue("soundvolume", 1.0F));

    try {
        cursor = render::CursorLoader::get().getCursor("res/cursor.tga", 3, 61);
        // Only a DisplayError is tolerated here, and the game goes on without its own cursor;
        // another exception passes on to init and ends the process.
        cursor->install();
    } catch (const util::DisplayError& failure) {
        util::Log::log(failure);
    }

    initialiseClasses();

    // The backdrops are loaded at once because renderSky binds one of them on the blank first
    // screen, before the loading screen has worked off the queue. Deferral is switched on again
    // below for what follows.
    textures.setDeferredLoading(false);
    backg = {
        textures.getTextureLinear("res/backg.tga"), textures.getTextureLinear("res/backg2.tga"),
        textures.getTextureLinear("res/backg3.tga"), textures.getTextureLinear("res/backg4.tga"),
        textures.getTextureLinear("res/backg5.tga")};

    if (!developmentMode) {
        textures.setDeferredLoading(true);
        // Output that cannot be silenced is no reason to stop.
        try {
            // The hook, when set, takes the place of discarding the process's real output streams.
            if (discardOutput) {
                discardOutput();
            } else {
                platform::discardStandardStreams();
            }
        } catch (const util::IoError& failure) {
            util::Log::log(failure);
        }
    }

    buildSkyBox();
    configureDisplay(window->getWidth(), window->getHeight());
    registerScreens();
    StateBasedGame::init(developmentMode ? startState : EmptyState::ID);

    // toggleFullscreen flips the current state, so this relies on the game still being windowed
    // here.
    if (switchedOn("fullscreen", 0.0F)) {
        toggleFullscreen();
    }
    framecap = switchedOn("framecap", 1.0F);
}

void Marbolix::writeSystemReport(const std::string& renderer) {
    const std::string vendor = glText(GL_VENDOR);
    const std::string version = glText(GL_VERSION);
    // A window's mode says nothing of depth and rate: it has the desktop's.
    platform::DisplayMode mode = platform::Display::getDisplayMode();
    // Each missing value is filled by itself: a mode of 0 bits at 60 Hz on a desktop of 32 bits at
    // 144 Hz is reported as 32 bits at 60 Hz.
    if (mode.bitsPerPixel == 0 || mode.frequency == 0) {
        const platform::DisplayMode desktop = platform::Display::getDesktopDisplayMode();
        mode.bitsPerPixel = mode.bitsPerPixel == 0 ? desktop.bitsPerPixel : mode.bitsPerPixel;
        mode.frequency = mode.frequency == 0 ? desktop.frequency : mode.frequency;
    }
    const std::string rule(74, '-');
    const std::string runtime(kRuntimeName);
    util::Log::log(rule);
    util::Log::log("GL_VENDOR: " + vendor);
    util::Log::log("GL_VERSION: " + version);
    util::Log::log("GL_RENDERER: " + renderer);
    util::Log::log("Display Mode: " + mode.toString());
    util::Log::log("Driver Adapter: " + orNull(platform::Display::getAdapter()));
    util::Log::log("Driver Version: " + orNull(platform::Display::getVersion()));
    util::Log::log(platform::Sys::getLayerName() + " Version: " + platform::Sys::getLayerVersion());
    util::Log::log("Operating System: " + orNull(platform::Sys::getOsName()));
    util::Log::log("Operating System Version: " + orNull(platform::Sys::getOsVersion()));
    util::Log::log("Architecture: " + orNull(platform::Sys::getArchitecture()));
    util::Log::log(runtime + " Vendor: " + runtimeVendor());
    util::Log::log(runtime + " Version: " + runtimeVersion());
    util::Log::log(rule);
}

void Marbolix::initialiseClasses() {
    // The ball first and then the levels, whose elements are built before the element
    // classes have their shared resources.
    Ball::init();
    MapStore::init();
    SharedUI::init();
    initialiseElementClasses();
}

void Marbolix::initialiseElementClasses() {
    Switch::init();
    Roof::init();
    Bumper::init();
    Bridge::init();
    FallingBridge::init();
    CubitItem::init();
    ShrinkToken::init();
    SpeedToken::init();
    ExitItem::init();
    Cylinder::init();
    Block::init();
    Teleport::init();
    MovingBlock::init();
    CapsuleBlock::init();
    Bouncer::init();
    Fence::init();
    Floor::init();
    GravityProducer::init();
    WaitPad::init();
    Peg::init();
    Spikes::init();
    Tube::init();
    ToggleSwitch::init();
    OneWayTile::init();
    Fuggle::init();
    Stud::init();
    PowerPill::init();
    Fan::init();
}

void Marbolix::registerScreens() {
    ingame = std::make_unique<InGameState>(*window);
    menu = std::make_unique<MenuState>(*window);
    // The level screen is given the play screen, so ingame has to exist first.
    level = std::make_unique<LevelSelectState>(*ingame, *window);

    // addState takes the screen by reference while screens keeps the ownership. Moving the
    // unique_ptr does not move the screen itself, so the registered reference stays good.
    const auto keep = [this](int code, std::unique_ptr<state::GameState> screen) {
        addState(code, *screen);
        screens.push_back(std::move(screen));
    };
    addState(InGameState::ID, *ingame);
    addState(MenuState::ID, *menu);
    keep(EmptyState::ID, std::make_unique<EmptyState>(*window));
    keep(MarbolixLoadingState::ID, std::make_unique<MarbolixLoadingState>(*window, *this));
    keep(SplashState::ID, std::make_unique<SplashState>(*window));
    addState(LevelSelectState::ID, *level);
    keep(BestTimesState::ID, std::make_unique<BestTimesState>(*window));
    keep(SettingsState::ID, std::make_unique<SettingsState>(*window));
    keep(ControlSettingsState::ID, std::make_unique<ControlSettingsState>(*window));
    keep(VideoSettingsState::ID, std::make_unique<VideoSettingsState>(*window));
    keep(AudioSettingsState::ID, std::make_unique<AudioSettingsState>(*window));
}

// Replaces the display with one that has another pixel format, which is why the old one has to be
// destroyed first. Returns true if that worked; otherwise it logs the failure, makes a default
// display and returns false. GL state, viewport and icon belong to the old display and are set up
// again in both cases.
bool Marbolix::tryAntialias(render::LWJGLWindow& window) {
    const int side = windowSide();
    // Switched off before the attempt and on again only after success. If the attempt fails, or
    // takes the process down with it, the next start does not try again.
    Configuration::setGlobalValue("antialias", 0.0F);
    try {
        platform::Display::destroy();
        platform::Display::setDisplayMode(platform::DisplayMode::window(side, side));
        platform::Display::create(platform::PixelFormat{0, 16, 0, 2});
        initGL();
        configureDisplay(side, side);
        loadIcon(window);
        Configuration::setGlobalValue("antialias", 1.0F);
        return true;
    } catch (const util::DisplayError& failure) {
        util::Log::log(failure);
    }
    try {
        platform::Display::create();
        initGL();
        configureDisplay(side, side);
    } catch (const util::DisplayError& failure) {
        util::Log::log(failure);
    }
    loadIcon(window);
    return false;
}

void Marbolix::initGL() {
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0F, 0.0F, 0.0F, 0.0F);
    glClearDepth(1.0);
    // With GL_LEQUAL, a surface drawn later at the same depth as an earlier one still shows;
    // GL_LESS would drop it.
    glDepthFunc(GL_LEQUAL);
}

// Sets the viewport and a perspective with the window's aspect ratio, 800 by 600 giving about
// 1.333. The height divides, so it must not be 0. The modelview matrix is left selected because
// renderSky and render load the identity without choosing a matrix first.
void Marbolix::configureDisplay(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // skyScale builds on this 45 degree angle, of which it uses half, and on the sky's distance; a
    // change here needs new constants there.
    gluPerspective(45.0,
                   static_cast<double>(static_cast<float>(width) / static_cast<float>(height)), 0.1,
                   50.0);
    glMatrixMode(GL_MODELVIEW);
}

void Marbolix::toggleFullscreen() {
    if (game != nullptr) {
        game->toggleFullscreenImpl();
    }
}

// Flips between the desktop's size and the square window. The larger mode is set before going
// fullscreen, and the window's size is restored only after leaving it. If the display refuses, the
// game counts as windowed, and that is also what gets stored.
void Marbolix::toggleFullscreenImpl() {
    fullscreen = !fullscreen;
    try {
        if (fullscreen) {
            platform::Display::setDisplayMode(
                platform::DisplayMode::window(originalWidth, originalHeight));
        }
        platform::Display::setFullscreen(fullscreen);
        if (!fullscreen) {
            const int side = windowSide();
            platform::Display::setDisplayMode(platform::DisplayMode::window(side, side));
        }
    } catch (const util::DisplayError& failure) {
        util::Log::log(failure);
        fullscreen = false;
    }
    // The mode is read back instead of assumed, so that viewport and window size match what the
    // display really has, even after a failure above.
    const platform::DisplayMode mode = platform::Display::getDisplayMode();
    window->setWidth(mode.width);
    window->setHeight(mode.height);
    configureDisplay(mode.width, mode.height);
    Configuration::setGlobalValue("fullscreen", fullscreen ? 1.0F : 0.0F);
}

// Without a running game there is no exit handler to ask, so the process is ended directly.
void Marbolix::exit() {
    platform::Display::destroy();
    if (game != nullptr) {
        game->endProcess(util::kExitNormal);
    } else {
        util::exitProcess(util::kExitNormal);
    }
}

// An exit handler may return, and then so does this method. Code that calls it must not count on
// the process being gone, which is why render returns explicitly after it.
void Marbolix::endProcess(int code) {
    if (exitHandler) {
        exitHandler(code);
    } else {
        util::exitProcess(code);
    }
}

void Marbolix::destroy() {}

void Marbolix::reinit() {}

bool Marbolix::closeRequested() {
    return false;
}

void Marbolix::loadingFailed(state::Loadable& item, const util::IoError& failure) {
    // The player is only told to reinstall; the log says what was missing and why.
    util::Log::log("Failed to load: " + item.getMessage());
    util::Log::log(failure);
    platform::Sys::alert("Failure", "Resources not found, please reinstall Marbolix");
    platform::Display::destroy();
    endProcess(util::kExitFatal);
}

void Marbolix::loadingCompleted() {
    // The queue has been worked off: what is first asked for from now on (a floor's
    // texture at its first drawing) loads at once instead of waiting for a loading screen
    // that will not come again.
    render::TextureLoader::get().setDeferredLoading(false);
    sound::SoundStore::get().setDeferredLoading(false);
    fadeTo(*this, SplashState::ID);
}

// Gives the prepared text for 0 up to kNumStrings - 1. Values outside get a fixed word, so the
// index is in range and no string is built while drawing.
std::string_view Marbolix::getNumString(std::int64_t n) const {
    if (n < 0) {
        return "NEG";
    }
    if (n >= kNumStrings) {
        return "MAX";
    }
    return nums[static_cast<std::size_t>(n)];
}

// Turns a frame's time into whole play steps and carries the rest over. If kTimeStep were 10, a
// delta of 37 with a remainder of 5 would give 42: 4 steps and a new remainder of 2. Steps beyond
// kMaxSteps are dropped, not carried, so after a long frame the game slows down instead of racing
// to catch up. The sum is 64 bits wide so that it cannot overflow.
int Marbolix::playSteps(int delta, int& remainder) {
    const std::int64_t total = static_cast<std::int64_t>(delta) + remainder;
    remainder = static_cast<int>(total % kTimeStep);
    return static_cast<int>(std::min<std::int64_t>(total / kTimeStep, kMaxSteps));
}

// Two map rows share a backdrop: rows 0 and 1 give 0, row 7 gives 3. Row 12 would give 6 and is
// held at 4, the last of the five; negative rows give 0.
int Marbolix::backdropIndex(int row) {
    return std::clamp(row / 2, 0, 4);
}

// At 600 by 600 the corner lies about 5.86 units out, inside 7.5, so the scale stays 1. At 1920 by
// 1080 it lies about 8.45 out and the scale becomes about 1.138. A size of 0 or less, which would
// spoil the division, also gives 1.
float Marbolix::skyScale(int width, int height) {
    if (width <= 0 || height <= 0) {
        return 1.0F;
    }
    // The sky lies 10 units away, a square 7.5 units from its centre to each side; the
    // view there reaches tan(22.5 degrees) x 10 units up and down. A quad turned to any
    // angle covers the view when the circle through the view's corners fits in it.
    constexpr double kHalfHeight = 4.142135623730951;
    constexpr double kHalfSide = 7.5;
    const double aspect = static_cast<double>(width) / static_cast<double>(height);
    const double corner = kHalfHeight * std::sqrt(1.0 + aspect * aspect);
    // A little over, so that the edge never shows through rounding.
    return static_cast<float>(std::max(1.0, corner * 1.01 / kHalfSide));
}

// Records the sky quad once in a display list. The corners run counter-clockwise as the camera
// sees them, since back faces are culled by default once culling is on; in another order the sky
// could vanish. The texture's s coordinate grows from right to left.
void Marbolix::buildSkyBox() {
    skyList = glGenLists(1);
    glNewList(skyList, GL_COMPILE);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0F, 0.0F);
    glVertex3f(7.5F, -7.5F, -10.0F);
    glTexCoord2f(0.0F, 1.0F);
    glVertex3f(7.5F, 7.5F, -10.0F);
    glTexCoord2f(1.0F, 1.0F);
    glVertex3f(-7.5F, 7.5F, -10.0F);
    glTexCoord2f(1.0F, 0.0F);
    glVertex3f(-7.5F, -7.5F, -10.0F);
    glEnd();
    glEndList();
}

void Marbolix::traceFrame() {
    if (events == nullptr) {
        return;
    }
    // The update after the first frame: that frame has been presented.
    if (++framesSeen == 2) {
        std::fprintf(events, "frame %lld\n", wallMicros());
    }
    // A line is written only when the screen differs from the last one traced. Flushing at each
    // call lets a reader follow along and keeps the lines if the process ends abruptly.
    const int current = getCurrentState();
    if (current != tracedState) {
        tracedState = current;
        std::fprintf(events, "screen %d %lld\n", current, wallMicros());
    }
    std::fflush(events);
}

void Marbolix::update(int delta) {
    try {
        // A hidden window runs its frames without calling here; the time since the last
        // call then exceeds this frame's by those frames.
        const std::int64_t now = render::LWJGLWindow::getTime();
        // Compares the real time since the last call with the time this frame accounts for: 500
        // elapsed with a delta of 16 leaves 484 unexplained. A negative lastUpdateAt marks the
        // first call, which has nothing to compare with.
        const bool framesMissed =
            lastUpdateAt >= 0 && now - lastUpdateAt - delta > kMissedFramesSlack;
        lastUpdateAt = now;
        traceFrame();
        warnOfUnsavedProgress();
        sound::SoundStore::get().poll(delta);

        const bool f7 = platform::Keyboard::isKeyDown(platform::Keyboard::KEY_F7);
        // The key acts on the change from up to down. Remembering its last state keeps a held key
        // from switching again on each frame; F8 and F9 work the same way.
        if (!f7down && f7) {
            // Starts from the stored setting, not the member, so a value stored elsewhere in the
            // meantime is the one that gets flipped.
            framecap = !switchedOn("framecap", 1.0F);
            Configuration::setGlobalValue("framecap", framecap ? 1.0F : 0.0F);
        }
        f7down = f7;
        const bool f8 = platform::Keyboard::isKeyDown(platform::Keyboard::KEY_F8);
        if (!f8down && f8) {
            showFPS = !showFPS;
        }
        f8down = f8;
        const bool f9 = platform::Keyboard::isKeyDown(platform::Keyboard::KEY_F9);
        if (!f9down && f9) {
            toggleFullscreen();
        }
        f9down = f9;

        const int current = getCurrentState();
        if (current == InGameState::ID || current == LevelSelectState::ID) {
            // The sky stands upright in play and on the level screen. On other screens it turns by
            // 0.01 degrees per unit of delta, so a delta of 1000 turns it by 10 degrees.
            rot = 0.0F;
            // Returning here skips the screen's own update, so play stands still while the window
            // is hidden or not active. The clock is held each time, or the level timer would count
            // the pause.
            if (!platform::Display::isVisible() || !platform::Display::isActive()) {
                holdPlayClock(current);
                return;
            }
        } else {
            rot += static_cast<float>(delta) * 0.01F;
        }

        if (current == InGameState::ID) {
            // The clock is held before the steps run, so that the missed time is taken off before
            // play goes on.
            if (framesMissed) {
                holdPlayClock(current);
            }
            steps = playSteps(delta, remainder);
            // The screen was read once above, so the remaining steps still run if one of them
            // changes it.
            for (int i = 0; i < steps; ++i) {
                StateBasedGame::update(timeStep);
            }
        } else {
            StateBasedGame::update(delta);
        }
    } catch (const std::exception& failure) {
        util::Log::log(failure);
        endProcess(util::kExitFatal);
    }
}

void Marbolix::holdPlayClock(int current) {
    // Time away from the game is not the player's: the level timer skips it.
    if (current == InGameState::ID && ingame) {
        ingame->holdClock();
    }
}

// Shown on the display thread at the frame after the save (the first one is made before
// there is a window). The log that says so may be as unwritable as the settings, and
// nobody reads standard error once the boot is over, so the player is told directly.
void Marbolix::warnOfUnsavedProgress() {
    Prefs& prefs = Configuration::prefs();
    const std::optional<std::string> failure = prefs.takeSaveFailure();
    if (!failure) {
        return;
    }
    platform::Sys::alert(
        "Warning", "Your progress cannot be saved.\n" + prefs.file().string() + ": " + *failure);
    // Keeps the time the alert was open off the level timer when a level is being played.
    holdPlayClock(getCurrentState());
}

// Draws the backdrop behind everything else. Depth writes are off meanwhile, so that nothing drawn
// later is hidden by the sky, and must be on again at the end or the level would record no depth.
void Marbolix::renderSky() {
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDepthMask(GL_FALSE);
    glColor3f(1.0F, 1.0F, 1.0F);
    glRotatef(rot, 0.0F, 0.0F, 1.0F);
    const float scale = skyScale(window->getWidth(), window->getHeight());
    if (scale > 1.0F) {
        // Only width and height grow; the distance stays at the 10 units that skyScale reckons
        // with.
        glScalef(scale, scale, 1.0F);
    }
    int index = 0;
    // Outside play, or before a map is there, the first backdrop is used.
    if (getCurrentState() == InGameState::ID && ingame && ingame->getMap() != nullptr) {
        index = backdropIndex(ingame->getMap()->getLocY());
    }
    backg[static_cast<std::size_t>(index)]->bind();
    glCallList(skyList);
    glDepthMask(GL_TRUE);
}

void Marbolix::renderOverlay() {
    window->enterOrtho();
    const int rate = window->getFPS();
    // The text is looked up again only when the rate has changed.
    if (rate != lastFPS) {
        lastFPS = rate;
        fps = getNumString(rate);
    }
    const int height = window->getHeight();
    SharedUI::font->drawString(5, height - 40, memGap, render::Color::black);
    SharedUI::font->drawString(5, height - 20, fps, render::Color::black);
    window->leaveOrtho();
}

void Marbolix::render(int delta) {
    try {
        if (getCurrentState() != MarbolixLoadingState::ID) {
            renderSky();
        }
        // renderSky leaves its rotation and scale on the modelview matrix; without this reset the
        // screen would be drawn turned with the sky.
        glLoadIdentity();
        StateBasedGame::render(delta);

        // About once per 1000 units of delta the fall in free heap since the last sample is taken.
        // Subtracting 1000 keeps the surplus, so 1016 leaves 16 for the next round. If free memory
        // has grown, the difference is negative and the overlay shows NEG.
        if (lastMemUpdate > 1000) {
            lastMemUpdate -= 1000;
            memGap = getNumString(lastMem - platform::Sys::getHeapFreeBytes());
            lastMem = platform::Sys::getHeapFreeBytes();
        }
        // Added in 64 bits and capped at the int maximum, so that a huge delta cannot overflow the
        // counter.
        lastMemUpdate = static_cast<int>(std::min<std::int64_t>(
            std::numeric_limits<int>::max(), static_cast<std::int64_t>(lastMemUpdate) + delta));

        if (showFPS) {
            renderOverlay();
        }
    } catch (const std::exception& failure) {
        util::Log::log(failure);
        endProcess(util::kExitFatal);
        return;
    }
    if (framecap) {
        platform::Display::sync(100);
    }
}

}  // namespace lumenfell::marbolix
