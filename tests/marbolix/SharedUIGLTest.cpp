/*
 * Checks, in a live GL context, the fonts and sounds that the menus share and the box that a menu
 * area draws. The shared objects are static members filled in by one init call and kept from test
 * to test, so a test that needs them calls init only when they are still null. The font test
 * compares measured sizes, the hover test swaps in a recording sound, and the area test captures
 * quads instead of looking at pixels. The last test draws a whole menu, reads the frame back and
 * probes it for expected colours.
 */
#include "marbolix/SharedUI.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "glui/GluiFixtures.h"
#include "marbolix/MenuTestSupport.h"
#include "marbolix/MouseOverArea.h"
#include "platform/Input.h"
#include "render/texture/TextureLoader.h"
#include "support/GLContext.h"
#include "support/TempDir.h"
#include "util/ResourceLoader.h"

namespace lumenfell::marbolix {
namespace {

using render::Color;

class SharedUIGL : public ::testing::Test {
protected:
    void SetUp() override { test::GLContext::get(); }
    // Texture binding and drawing state belong to the context, which outlives a test, so they are
    // put back here or the next test would start from them.
    void TearDown() override {
        render::Texture::bindNone();
        test::resetDrawingState();
    }
};

// The shipped fonts: the widths checked are those the menus were laid out with.
TEST_F(SharedUIGL, InitMakesTheFontsAtOnceEvenWhileLoadingIsDeferred) {
    // The throw can be seen only while nothing in this process has called init; after another test
    // or a repeated run the pointer is set and the check is skipped.
    if (SharedUI::over == nullptr) {
        EXPECT_THROW(SharedUI::playOver(), std::logic_error);
    }
    render::TextureLoader& textures = render::TextureLoader::get();
    // Deferral is on only around init: the fonts must load in spite of it, and the caller's
    // setting must still stand afterwards.
    textures.setDeferredLoading(true);
    SharedUI::init();
    EXPECT_TRUE(textures.getDeferredLoading());
    textures.setDeferredLoading(false);

    ASSERT_NE(SharedUI::font, nullptr);
    EXPECT_FALSE(SharedUI::font->hasWidthTable());
    EXPECT_EQ(SharedUI::font->getWidth(), 11);
    EXPECT_EQ(SharedUI::font->getHeight(), 16);
    // Two characters measure the height plus one width: 16 + 11 = 27. The fixed big font below
    // follows the same sum, 32 + 27 = 59.
    EXPECT_EQ(SharedUI::font->getWidth("ab"), 27);
    // A real texture, not a placeholder: its size is known at once.
    EXPECT_EQ(SharedUI::font->getTexture()->getImageWidth(), 256);

    ASSERT_NE(SharedUI::bigFontO, nullptr);
    EXPECT_TRUE(SharedUI::bigFontO->hasWidthTable());
    EXPECT_EQ(SharedUI::bigFontO->getHeight(), 32);
    EXPECT_EQ(SharedUI::bigFontO->getWidth(), 27);
    EXPECT_EQ(SharedUI::bigFontO->getWidth(" "), 9);
    EXPECT_EQ(SharedUI::bigFontO->getWidth("Hi"), 27);
    EXPECT_EQ(SharedUI::bigFontO->getWidth("AW"), 46);

    ASSERT_NE(SharedUI::smallFontO, nullptr);
    EXPECT_TRUE(SharedUI::smallFontO->hasWidthTable());
    EXPECT_EQ(SharedUI::smallFontO->getHeight(), 16);
    EXPECT_EQ(SharedUI::smallFontO->getWidth(" "), 4);
    EXPECT_EQ(SharedUI::smallFontO->getWidth("AW"), 22);

    ASSERT_NE(SharedUI::fixedBigFontO, nullptr);
    EXPECT_FALSE(SharedUI::fixedBigFontO->hasWidthTable());
    EXPECT_EQ(SharedUI::fixedBigFontO->getWidth("ab"), 59);
    // The same sheet texture as the proportional big font.
    EXPECT_EQ(SharedUI::fixedBigFontO->getTexture(), SharedUI::bigFontO->getTexture());

    // Not a fixed-advance copy: the small proportional font itself.
    EXPECT_EQ(SharedUI::fixedSmallFontO, SharedUI::smallFontO);

    EXPECT_NE(SharedUI::over, nullptr);
    EXPECT_NE(SharedUI::select, nullptr);
    EXPECT_NE(SharedUI::dud, nullptr);
    // A sound pointer that is not null does not show that its file is there, so the paths are
    // looked up as well.
    for (const char* sound :
         {"res/sounds/over.ogg", "res/sounds/select.ogg", "res/sounds/invalid.ogg"}) {
        EXPECT_TRUE(util::ResourceLoader::exists(sound)) << sound;
    }
}

TEST_F(SharedUIGL, PlayOverPlaysTheHoverSoundAtSeventyPercent) {
    if (SharedUI::over == nullptr) {
        SharedUI::init();
    }
    sound::Sound* const shipped = SharedUI::over;
    test::RecordingSound recording;
    SharedUI::over = &recording;
    SharedUI::playOver();
    // The recorder is a local, so the shared pointer is put back before the first ASSERT, which
    // would leave the test on failure and keep a dangling pointer in place.
    SharedUI::over = shipped;
    ASSERT_EQ(recording.plays.size(), 1U);
    EXPECT_EQ(recording.plays[0].pitch, 1.0F);
    EXPECT_EQ(recording.plays[0].gain, 0.7F);
}

TEST_F(SharedUIGL, AreaRenderIsATranslucentRedBoxWithTexturingOff) {
    test::SizedWindow window(600, 600);
    MouseOverArea area(window.get(), 40, 50, 120, 30);
    // Switched on beforehand so that the last check shows render turning it off, not merely
    // finding it off.
    glEnable(GL_TEXTURE_2D);
    const auto quads = test::captureQuads([&] { area.render(); });
    ASSERT_EQ(quads.size(), 1U);
    EXPECT_EQ(quads[0].left, 40.0F);
    EXPECT_EQ(quads[0].top, 50.0F);
    // Edges come from position plus size: 40 + 120 = 160 across and 50 + 30 = 80 down.
    EXPECT_EQ(quads[0].right, 160.0F);
    EXPECT_EQ(quads[0].bottom, 80.0F);
    EXPECT_EQ(quads[0].colours[0][0], 1.0F);
    EXPECT_EQ(quads[0].colours[0][1], 0.0F);
    EXPECT_FLOAT_EQ(quads[0].colours[0][3], 0.3F);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    int grey = 0;  // the weakest channel: high only where the pixel is light grey or white

    // Members are initialised in the order they are declared, so grey must stay last: its
    // initialiser reads r, g and b after they are set.
    Rgb(int red, int green, int blue) : r(red), g(green), b(blue), grey(std::min({r, g, b})) {}
};

// Lets a failed check print the pixel's channels through <<.
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

bool near(const Rgb& a, const Rgb& b, int within) {
    return std::abs(a.r - b.r) <= within && std::abs(a.g - b.g) <= within &&
           std::abs(a.b - b.b) <= within;
}

// A menu drawn the way the screens draw theirs: shadowed captions whose brightness
// follows their areas' highlights.
TEST_F(SharedUIGL, DrawsAMenuInTheSharedFonts) {
    if (SharedUI::font == nullptr) {
        SharedUI::init();
    }
    test::GLContext& gl = test::GLContext::get();
    test::SizedWindow window(600, 600);
    // The mouse position is global input state, so it is cleared before the menu is drawn and
    // again afterwards.
    platform::Input::reset();
    const char* items[] = {"Play Game", "Best Times", "Settings", "Quit"};
    std::vector<MouseOverArea> areas;
    for (int i = 0; i < 4; ++i) {
        areas.emplace_back(window.get(), 150.0F, 200.0F + 70.0F * static_cast<float>(i), 300.0F,
                           50.0F);
    }
    // Input counts y up from the bottom. Screen row 300 lies in the second area, which covers 270
    // to 320; the others start at 200, 340 and 410.
    test::moveMouse(300, 600 - 300);  // over "Best Times"
    for (MouseOverArea& area : areas) {
        area.considerMouse(100);
    }
    glClearColor(0.15F, 0.2F, 0.35F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    window.get().enterOrtho(600, 600);
    const Color gray(0.0F, 0.0F, 0.0F, 0.5F);
    SharedUI::bigFontO->drawString(153, 133, "MARBOLIX", gray);
    SharedUI::bigFontO->drawString(150, 130, "MARBOLIX", Color::white);
    for (int i = 0; i < 4; ++i) {
        // An area without highlight has value 0 and gives 0.75, which reads back as about 191; the
        // hovered one must gain about 0.25 to reach white.
        const float c = areas[static_cast<std::size_t>(i)].getValue() + 0.75F;
        const int w = SharedUI::bigFontO->getWidth(items[i]);
        const int y = 240 + 70 * i;
        // Captions are centred on x = 300, the middle of an area that starts at 150 and is 300
        // wide. The shadow goes first, 3 pixels right and down, so that the caption covers it.
        SharedUI::bigFontO->drawString(303 - w / 2, y + 3, items[i], gray);
        SharedUI::bigFontO->drawString(300 - w / 2, y, items[i], Color(c, c, c, 1.0F));
    }
    // Drawn after the captions, so that the box blends over the text as well as the background.
    areas[1].render();
    SharedUI::smallFontO->drawString(20, 560, "Small outlined font 0123456789", Color::yellow);
    SharedUI::font->drawString(20, 590, "FPS: 100  fixed advance font", Color::black);
    SharedUI::fixedBigFontO->drawString(20, 520, "FIXED 27", Color::green);
    window.get().leaveOrtho();
    render::Texture::bindNone();
    gl.saveScreenshot((test::artifactDir() / "shared-ui.png").string());
    platform::Input::reset();

    const std::vector<std::uint8_t> pixels = gl.readPixels();
    const auto at = [&](int x, int y) {  // y down from the top, as the screen counts
        // The rows read back run from the bottom up, four bytes to a pixel, hence 599 - y: the top
        // left pixel starts at byte 599 * 600 * 4 = 1437600.
        const auto i = static_cast<std::size_t>(((599 - y) * 600 + x) * 4);
        return Rgb{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    // The strongest value of `channel` over a band of rows, where text stands.
    const auto brightest = [&](int top, int bottom, int Rgb::*channel) {
        int most = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 600; ++x) {
                most = std::max(most, at(x, y).*channel);
            }
        }
        return most;
    };
    const auto any = [&](int top, int bottom, auto wanted) {
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 600; ++x) {
                if (wanted(at(x, y))) {
                    return true;
                }
            }
        }
        return false;
    };
    // The clear colour in bytes: 0.15, 0.2 and 0.35 times 255.
    const Rgb background{38, 51, 89};
    // Text stands above its y, one font height up.
    EXPECT_GE(brightest(98, 130, &Rgb::grey), 250) << "the title in white";
    // Item 1 is left out because it is highlighted and lies under the box.
    for (const int i : {0, 2, 3}) {
        const int y = 240 + 70 * i;
        // The weakest channel is measured because the background's blue of 89 would count as
        // brightness, while its weakest is only 38.
        const int grey = brightest(y - 32, y, &Rgb::grey);
        EXPECT_NEAR(grey, 191, 6) << items[i] << " at three quarters";
    }
    // The highlighted caption is white under the area's translucent red box.
    EXPECT_GE(brightest(278, 310, &Rgb::r), 250);
    // White under a red box of alpha 0.3 keeps 0.7 of its green: 0.7 * 255 is about 178.
    EXPECT_NEAR(brightest(278, 310, &Rgb::g), 178, 6);
    // This point is inside the box but above the caption's rows. Red is 0.7 * 38 + 0.3 * 255,
    // about 103; green and blue fall to 0.7 of the background.
    EXPECT_TRUE(near(at(155, 275), Rgb{103, 36, 62}, 6)) << at(155, 275);
    EXPECT_TRUE(near(at(145, 275), background, 3)) << "the box ends at the area's edge";
    EXPECT_TRUE(any(544, 560, [](Rgb c) { return c.r > 200 && c.g > 200 && c.b < 100; }))
        << "the small font in yellow";
    EXPECT_TRUE(any(488, 520, [](Rgb c) { return c.g > 200 && c.r < 100 && c.b < 100; }))
        << "the fixed big font in green";
    // All channels must be below 15, which the bare background with its blue of 89 cannot meet.
    EXPECT_TRUE(any(574, 590, [](Rgb c) {
        return std::max({c.r, c.g, c.b}) < 15;
    })) << "the plain font in black";
    for (const auto& [x, y] : {std::pair{590, 20}, {590, 590}, {20, 20}, {300, 160}}) {
        EXPECT_TRUE(near(at(x, y), background, 3)) << x << ", " << y << ": " << at(x, y);
    }
}

}  // namespace
}  // namespace lumenfell::marbolix
