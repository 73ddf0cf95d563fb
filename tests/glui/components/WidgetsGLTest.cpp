#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "glui/GluiFixtures.h"
#include "glui/LetterSheet.h"
#include "glui/WidgetTestSupport.h"
#include "glui/components/Label.h"
#include "glui/components/Panel.h"
#include "glui/components/Screen.h"
#include "glui/components/SkinnedButton.h"
#include "glui/components/TextButton.h"
#include "glui/components/TextField.h"
#include "glui/components/TextLines.h"
#include "glui/font/BitmapFont.h"
#include "platform/Input.h"
#include "platform/Keyboard.h"
#include "render/texture/TextureLoader.h"
#include "support/GLContext.h"
#include "support/TempDir.h"
#include "util/ResourceLoader.h"

namespace lumenfell::glui {
namespace {

using render::Color;
using test::captureFeedback;
using test::captureQuads;

constexpr const char* kSheet = "test/glui/widgets16.tga";
constexpr const char* kSkin = "test/glui/skin48x20.tga";

// Writes down the scissor box in force, and whether clipping is on, as it is drawn.
class ScissorProbe : public Component {
public:
    ScissorProbe(int width, int height) : Component(width, height) {}
    void renderImpl(int, int, int) override {
        glGetIntegerv(GL_SCISSOR_BOX, box.data());
        clipping = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    }
    void updateImpl(int) override {}
    std::array<GLint, 4> box{};
    bool clipping = false;
};

class WidgetsGL : public ::testing::Test {
protected:
    void SetUp() override {
        test::GLContext::get();
        static const bool added = [] {
            util::ResourceLoader::addResource(kSheet, test::makeLetterSheet(16, 2));
            // A 48 by 20 picture in a 64 by 32 texture: it fills 0.75 by 0.625 of it.
            util::ResourceLoader::addResource(
                kSkin, test::makeTga32(48, 20, [](int x, int y) {
                    return test::Pixel{static_cast<std::uint8_t>(x * 5), 120,
                                       static_cast<std::uint8_t>(y * 12),
                                       static_cast<std::uint8_t>(x < 24 ? 255 : 128)};
                }));
            return true;
        }();
        (void)added;
        platform::Input::reset();
        platform::Input::poll();
    }
    void TearDown() override {
        platform::Input::reset();
        platform::Input::poll();
        render::Texture::bindNone();
        test::resetDrawingState();
    }
};

// Writes down the GL state a child is drawn in.
class StateProbe : public Component {
public:
    void renderImpl(int, int, int) override {
        blending = glIsEnabled(GL_BLEND) == GL_TRUE;
        texturing = glIsEnabled(GL_TEXTURE_2D) == GL_TRUE;
        GLint mode[2] = {};
        glGetIntegerv(GL_POLYGON_MODE, mode);
        polygonMode = mode[0];
    }
    void updateImpl(int) override {}
    bool blending = true;
    bool texturing = true;
    GLint polygonMode = 0;
};

std::array<GLint, 4> box(int left, int bottom, int width, int height) {
    return {left, bottom, width, height};
}

TEST_F(WidgetsGL, EachChildIsClippedToItsPaddedBoxCutAtItsContainer) {
    test::ScreenFixture f;
    ScissorProbe loose(100, 20);
    Panel panel(f.screen, 200, 100);
    ScissorProbe padded(80, 30);
    padded.setPadding(2, 3);
    ScissorProbe beyond(20, 20);
    f.screen.add(loose, RelativeLayout::TOP_LEFT, 10, 10);
    f.screen.add(panel, RelativeLayout::TOP_LEFT, 50, 40);
    panel.add(padded, RelativeLayout::BOTTOM_RIGHT, 5, 5);  // at (115, 65) in the panel
    panel.add(beyond, RelativeLayout::TOP_LEFT, 210, 0);    // past the panel's right edge
    f.screen.render(16);
    EXPECT_TRUE(loose.clipping);
    EXPECT_EQ(loose.box, box(9, 568, 102, 23));
    // Grown by its padding, then cut at the panel's right and bottom edges: 85 by 35
    // rather than 86 by 39.
    EXPECT_EQ(padded.box, box(162, 460, 85, 35));
    // No room at all: an empty box, not a negative width that GL would refuse.
    EXPECT_EQ(beyond.box, box(259, 538, 0, 23));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    // The last box set stays in force.
    std::array<GLint, 4> after{};
    glGetIntegerv(GL_SCISSOR_BOX, after.data());
    EXPECT_EQ(after, beyond.box);
}

TEST_F(WidgetsGL, SkinBackgroundAndBorderFillThePaddedBox) {
    test::ScreenFixture f;
    render::Texture* skin = render::TextureLoader::get().getTextureLinear(kSkin);
    Panel panel(f.screen, 100, 50);
    panel.setPadding(4, 3);
    panel.setSkin(skin, true);
    panel.setBackground(Color(0.0F, 0.0F, 1.0F, 0.5F));
    panel.setBorder(Color::yellow);
    f.screen.add(panel, RelativeLayout::TOP_LEFT, 20, 30);
    StateProbe probe;
    panel.add(probe, RelativeLayout::TOP_LEFT, 0, 0);
    glEnable(GL_BLEND);
    const test::Feedback drawn = captureFeedback([&] { f.screen.render(0); });
    ASSERT_EQ(drawn.quads.size(), 2U);
    const test::DrawnQuad& skinQuad = drawn.quads[0];
    EXPECT_EQ(skinQuad.left, 20.0F);
    EXPECT_EQ(skinQuad.top, 30.0F);
    EXPECT_EQ(skinQuad.right, 120.0F);
    EXPECT_EQ(skinQuad.bottom, 80.0F);
    EXPECT_FLOAT_EQ(skinQuad.s1, 0.75F);
    EXPECT_FLOAT_EQ(skinQuad.t1, 0.625F);
    EXPECT_EQ(skinQuad.colours[0], (std::vector<float>{1, 1, 1, 1}));
    // xPad to the left but 2 xPad - 2 to the right; yPad above but 2 yPad below.
    const test::DrawnQuad& fill = drawn.quads[1];
    EXPECT_EQ(fill.left, 16.0F);
    EXPECT_EQ(fill.right, 126.0F);
    EXPECT_EQ(fill.top, 27.0F);
    EXPECT_EQ(fill.bottom, 86.0F);
    EXPECT_EQ(fill.colours[0], (std::vector<float>{0, 0, 1, 0.5F}));
    // The border is the same quad in outline: four edges in yellow.
    ASSERT_EQ(drawn.lines.size(), 4U);
    for (const test::DrawnQuad& edge : drawn.lines) {
        EXPECT_GE(edge.left, 16.0F);
        EXPECT_LE(edge.right, 126.0F);
        EXPECT_EQ(edge.colours[0], (std::vector<float>{1, 1, 0, 1}));
    }
    // What the panel's children see: a transparent skin switches blending off again,
    // the border puts the polygon mode back, texturing is off after the fill.
    EXPECT_FALSE(probe.blending);
    EXPECT_EQ(probe.polygonMode, GL_FILL);
    EXPECT_FALSE(probe.texturing);
}

TEST_F(WidgetsGL, TextFieldScrollsToKeepItsCursorCellInView) {
    test::ScreenFixture f;
    BitmapFont font(kSheet);
    Screen screen(f.window, font);
    TextField field(10, 20);
    screen.add(field, RelativeLayout::TOP_LEFT, 100, 50);
    ASSERT_EQ(field.getWidth(), 110);
    struct Case {
        int cursor;
        float shift;
    };
    // The cursor's cell ends at the field's right edge once it would pass it.
    const Case cases[] = {{9, 0}, {10, -11}, {11, -22}, {0, 0}};
    for (const Case& c : cases) {
        field.setText("abcdefghijk");
        for (int i = 11; i > c.cursor; --i) {
            field.keyPressed(0, platform::Keyboard::KEY_LEFT);
        }
        ASSERT_EQ(field.getCursor(), c.cursor);
        screen.clearKeyFocus();
        auto quads = captureQuads([&] { screen.render(0); });
        ASSERT_EQ(quads.size(), 11U);
        EXPECT_EQ(quads[0].left, 100.0F + c.shift) << c.cursor;
        EXPECT_EQ(quads[0].bottom, 66.0F);
        // With focus, the cursor is drawn as "_" over its cell.
        screen.setKeyFocus(&field);
        quads = captureQuads([&] { screen.render(0); });
        ASSERT_EQ(quads.size(), 12U);
        EXPECT_EQ(quads[11].left, 100.0F + c.shift + 11.0F * static_cast<float>(c.cursor));
    }
}

TEST_F(WidgetsGL, SkinnedButtonDrawsBlendedOnceUpdated) {
    test::ScreenFixture f;
    render::Texture* skin = render::TextureLoader::get().getTextureLinear(kSkin);
    SkinnedButton button(*skin);
    f.screen.add(button, RelativeLayout::TOP_LEFT, 0, 0);
    EXPECT_EQ(button.getWidth(), 48);
    EXPECT_EQ(button.getHeight(), 20);
    // The skin's right half has alpha 0.5 and green 120: drawn opaque until an update
    // makes the skin transparent, blended over the red behind it afterwards.
    auto greenAt = [&](int x, int y) {
        glClearColor(1.0F, 0.0F, 0.0F, 1.0F);
        glClear(GL_COLOR_BUFFER_BIT);
        f.screen.render(0);
        const std::vector<std::uint8_t> pixels = test::GLContext::get().readPixels();
        return static_cast<int>(
            pixels[(static_cast<std::size_t>(599 - y) * 600 + static_cast<std::size_t>(x)) * 4 +
                   1]);
    };
    EXPECT_NEAR(greenAt(40, 10), 120, 2);
    f.screen.update(0);
    EXPECT_NEAR(greenAt(40, 10), 60, 2);
    EXPECT_NEAR(greenAt(10, 10), 120, 2);  // the opaque half stays as it is
}

TEST_F(WidgetsGL, DrawsAWidgetScreen) {
    test::GLContext& gl = test::GLContext::get();
    test::ScreenFixture f;
    BitmapFont font(kSheet);
    Screen screen(f.window, font);
    Panel panel(screen, 400, 420);
    panel.setBackground(Color(0.1F, 0.1F, 0.2F, 1.0F));
    panel.setBorder(Color::white);
    panel.setPadding(6, 6);
    Label title("SETTINGS", Color::yellow);
    Label nameLabel("NAME:");
    TextField name(16, 16, Color::green);
    TextButton ok("OK", Color::white);
    ok.setMouseOverColor(Color::yellow);
    TextButton cancel("CANCEL", Color(0.7F, 0.7F, 0.7F, 1.0F));
    render::Texture* skin = render::TextureLoader::get().getTextureLinear(kSkin);
    SkinnedButton picture(*skin);
    TextLines log(screen, 360, 6, Color(0.6F, 1.0F, 0.6F, 1.0F));
    log.setBorder(Color::green);
    screen.add(panel, RelativeLayout::CENTER, 0, 0);
    panel.add(title, RelativeLayout::TOP_LEFT, 20, 20);
    panel.add(nameLabel, RelativeLayout::TOP_LEFT, 20, 60);
    panel.add(name, RelativeLayout::TOP_LEFT, 90, 60);
    name.setBorder(Color::green);
    panel.add(ok, RelativeLayout::BOTTOM_RIGHT, 120, 20);
    panel.add(cancel, RelativeLayout::BOTTOM_RIGHT, 20, 20);
    panel.add(picture, RelativeLayout::TOP_RIGHT, 20, 20);
    panel.add(log, RelativeLayout::TOP_LEFT, 20, 100);
    name.setText("MARBLE FAN");
    screen.setKeyFocus(&name);
    log.addLine("WELCOME TO THE WIDGET SET. EACH NEW LINE WRAPS AND SCROLLS UP.");
    log.addLine("LINE TWO");
    log.addLine("LINE THREE, LONG ENOUGH TO WRAP ONTO A SECOND LINE OF THE BLOCK");
    f.mouseAt(300 + 200 - 120 - 10, 300 + 210 - 20 - 8);  // over OK
    screen.update(16);
    glClearColor(0.2F, 0.3F, 0.5F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    screen.render(16);
    render::Texture::bindNone();
    gl.saveScreenshot((test::artifactDir() / "widgets.png").string());
    EXPECT_EQ(ok.getColor(), Color::yellow);
}

}  // namespace
}  // namespace lumenfell::glui
