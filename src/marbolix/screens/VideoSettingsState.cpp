/*
 * Lets the player change window size, full screen and smoothing, and keeps the tick boxes in step
 * with the settings. enterState loads the current values when the page opens; update then ages the
 * refusal message, clears the boxes this machine cannot honour and hands presses to selectOption.
 * A size goes on to tryRes, which switches the display before storing anything, while refuse
 * answers with a sound and a timed message. Sizes, choices, captions and boxes are parallel arrays
 * joined by index.
 */
#include "marbolix/screens/VideoSettingsState.h"

#include <GL/gl.h>

#include <algorithm>
#include <string_view>

#include "marbolix/Configuration.h"
#include "marbolix/Marbolix.h"
#include "marbolix/screens/SettingsState.h"
#include "platform/Display.h"
#include "render/window/LWJGLWindow.h"
#include "util/Errors.h"
#include "util/Log.h"

namespace lumenfell::marbolix {

namespace {

// The four sizes must stay consecutive and in the order of kSizes, because selectOption subtracts
// kRes600 to get an index.
enum Choice {
    kBack = SettingsPage::kBack,
    kRes600,
    kRes700,
    kRes800,
    kRes1000,
    kAntialias,
    kFullscreen = 8
};

constexpr std::array<int, 4> kSizes{600, 700, 800, 1000};
constexpr std::array<int, 4> kSizeChoices{kRes600, kRes700, kRes800, kRes1000};
constexpr int kMessageLine = 520;

}  // namespace

VideoSettingsState::VideoSettingsState(render::LWJGLWindow& window) : page(window, "video") {}

void VideoSettingsState::init(state::StateBasedGame&) {
    page.loadPictures();
    screenSize = ScreenForm::loadPicture("res/screensize.tga");
    sizeCaptions = {
        ScreenForm::loadPicture("res/res600.tga"), ScreenForm::loadPicture("res/res700.tga"),
        ScreenForm::loadPicture("res/res800.tga"), ScreenForm::loadPicture("res/res1000.tga")};
    fullscreen = ScreenForm::loadPicture("res/fullscreen.tga");
    antialias = ScreenForm::loadPicture("res/antialias.tga");
    page.addBack();
    page.addCheckBox(kRes600, 130, 130);
    page.addCheckBox(kRes700, 190, 190);
    page.addCheckBox(kRes800, 250, 250);
    page.addCheckBox(kRes1000, 310, 315);
    page.addCheckBox(kFullscreen, 370, 375);
    page.addCheckBox(kAntialias, 450, 455);
    page.setGroupOrder({kRes600, kRes700, kRes800, kRes1000, kFullscreen, kAntialias, kBack});
}

// Compares whole words, so a longer name that merely begins with the wanted one does not match. In
// "A BC" the words span 0 to 1 and 2 to 4; the min turns the missing last space into the end of
// the list.
bool VideoSettingsState::listsExtension(const char* extensions, const std::string& name) {
    if (extensions == nullptr) {
        return false;
    }
    const std::string_view list(extensions);
    std::size_t at = 0;
    while (at < list.size()) {
        const std::size_t end = std::min(list.find(' ', at), list.size());
        if (list.substr(at, end - at) == name) {
            return true;
        }
        at = end + 1;
    }
    return false;
}

bool VideoSettingsState::isSizeBox(int size) const {
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        if (kSizes[i] == size) {
            return sizeBoxes[i];
        }
    }
    return false;
}

// The window is square, so the size must fit both ways: a 1366 by 768 desktop holds 700 but not
// 800.
bool VideoSettingsState::desktopHolds(int size) {
    return size <= Marbolix::originalHeight && size <= Marbolix::originalWidth;
}

void VideoSettingsState::reinit(state::StateBasedGame&) {}

void VideoSettingsState::render(state::StateBasedGame&, int) {
    page.beginDrawing();
    page.drawTitle(SettingsPage::kPageTitleX);
    ScreenForm::drawPicture(screenSize, {210, 80, 256, 64});
    for (std::size_t i = 0; i < sizeCaptions.size(); ++i) {
        // Captions step by 60 like the boxes placed in init, so the third one sits at 145 + 60 * 2
        // = 265.
        ScreenForm::drawPicture(sizeCaptions[i],
                                {160, 145.0F + 60.0F * static_cast<float>(i), 256, 64});
    }
    ScreenForm::drawPicture(fullscreen, {140, 375, 256, 128});
    ScreenForm::drawPicture(antialias, {150, 440, 256, 128});
    for (std::size_t i = 0; i < kSizeChoices.size(); ++i) {
        page.drawCheckBox(page.getChoice(kSizeChoices[i]), sizeBoxes[i]);
    }
    page.drawCheckBox(page.getChoice(kFullscreen), isFullscreen_);
    page.drawCheckBox(page.getChoice(kAntialias), isAntiAlias_);
    ScreenForm::drawChoice(page.getChoice(kBack));
    if (tooBigMessage > 0) {
        page.drawLine(kMessageLine, message);
    }
    page.endDrawing();
}

void VideoSettingsState::update(state::StateBasedGame& game, int delta) {
    // F9 is the main class's: what it switched shows at once.
    isFullscreen_ = platform::Display::isFullscreen();
    // Aged before presses are handled, so a message raised in this update keeps its full time. The
    // count may end below zero, which render treats as expired.
    if (tooBigMessage > 0) {
        tooBigMessage -= delta;
    }
    page.considerChoices(delta);
    // A size the desktop cannot hold, and smoothing the hardware lacks, never light up.
    for (std::size_t i = 1; i < kSizes.size(); ++i) {
        MenuChoice& box = page.getChoice(kSizeChoices[i]);
        if (box.isHovered() && !desktopHolds(kSizes[i])) {
            box.getArea().clear();
        }
    }
    if (page.getChoice(kAntialias).isHovered() && !multisample) {
        page.getChoice(kAntialias).getArea().clear();
    }
    page.updateGroup();
    const int presses = page.takeChoosingPresses(ChoosingButtons::Any);
    // Presses are handled one by one, so two on the same toggle within one update cancel out.
    for (int i = 0; i < presses; ++i) {
        selectOption(game);
    }
}

void VideoSettingsState::refuse(const char* text) {
    ScreenForm::playDud();
    message = text;
    tooBigMessage = kMessageMillis;
}

void VideoSettingsState::selectOption(state::StateBasedGame& game) {
    const int selected = page.getSelected();
    switch (selected) {
        case kBack:
            ScreenForm::playSelect();
            ScreenForm::changeScreen(game, SettingsState::ID);
            break;
        case kRes600:
        case kRes700:
        case kRes800:
        case kRes1000:
            ScreenForm::playSelect();
            // For kRes800 the index is 2, which gives 800.
            tryRes(kSizes[static_cast<std::size_t>(selected - kRes600)]);
            break;
        case kAntialias:
            if (!multisample) {
                refuse("No Hardware Smoothing Detected");
                break;
            }
            ScreenForm::playSelect();
            isAntiAlias_ = !isAntiAlias_;
            Configuration::setGlobalValue("antialias", isAntiAlias_ ? 1.0F : 0.0F);
            break;
        case kFullscreen:
            ScreenForm::playSelect();
            // The flag flips at once for the boxes; the next update reads the display's real state
            // over it, so a switch that did not happen corrects itself.
            isFullscreen_ = !isFullscreen_;
            Marbolix::toggleFullscreen();
            break;
        default:
            break;
    }
}

void VideoSettingsState::showSizeBoxes(int size) {
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        sizeBoxes[i] = kSizes[i] == size;
    }
}

void VideoSettingsState::tryRes(int size) {
    render::LWJGLWindow& window = page.getWindow();
    // Choosing the width already in use changes nothing, so full screen is kept as well.
    if (window.getWidth() == size) {
        return;
    }
    if (!desktopHolds(size)) {
        refuse("Screen size isn't big enough");
        return;
    }
    if (isFullscreen_) {
        Marbolix::toggleFullscreen();
    }
    try {
        // Full screen is left first, since the new mode is a window. If the display refuses it,
        // the stored size, the window's recorded size and the boxes keep their old values, and
        // update picks up the changed full screen state.
        platform::Display::setDisplayMode(platform::DisplayMode::window(size, size));
    } catch (const util::DisplayError& failure) {
        util::Log::log(failure);
        return;
    }
    window.setWidth(size);
    window.setHeight(size);
    Marbolix::configureDisplay(size, size);
    Configuration::setGlobalValue("screensize", static_cast<float>(size));
    showSizeBoxes(size);
    isFullscreen_ = false;
}

void VideoSettingsState::enterState(state::StateBasedGame&) {
    page.enter();
    // Needs a current GL context. A null list counts as lacking the extension, so smoothing is
    // then refused.
    multisample = listsExtension(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)),
                                 "GL_ARB_multisample");
    const float stored = Configuration::getGlobalValue("screensize", 600.0F);
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        // Exact comparison works because whole numbers this small are exact in a float. A stored
        // size that is not offered leaves the four boxes empty.
        sizeBoxes[i] = stored == static_cast<float>(kSizes[i]);
    }
    isAntiAlias_ = Configuration::getGlobalValue("antialias", 0.0F) != 0.0F;
    isFullscreen_ = platform::Display::isFullscreen();
}

void VideoSettingsState::leaveState(state::StateBasedGame&) {}

}  // namespace lumenfell::marbolix
