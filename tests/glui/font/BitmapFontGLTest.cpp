/*
 * Checks bitmap font measuring and drawing against a live GL context, using small generated sheets
 * in place of real font art. SetUp gets the context and registers the sheets and width tables as
 * resources, and the test bodies then build fonts from them by path. Most drawing goes through
 * captureQuads, so corners, texture coordinates and colours can be compared with sums worked out
 * by hand. The last tests draw in screen space instead, to check the GL state left behind and the
 * pixels themselves. GL state outlives a test, so TearDown resets it.
 */
#include "glui/font/BitmapFont.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "glui/GluiFixtures.h"
#include "glui/LetterSheet.h"
#include "support/GLContext.h"
#include "support/TempDir.h"
#include "util/ResourceLoader.h"

namespace lumenfell::glui {
namespace {

using render::Color;
using test::captureQuads;
using test::DrawnQuad;

// Fixture fonts: a fixed one of 16-pixel cells, a proportional one of 32-pixel cells
// whose table gives the widths the menus' fonts have ('H' 20, 'i' 7, space 9, 'W' 27,
// and 39 for one glyph past the printable range), a small sheet of 8 by 4 cells and a
// table shorter than its sheet.
constexpr const char* kFixed = "test/glui/fixed16.tga";
constexpr const char* kProportional = "test/glui/prop32.tga";
constexpr const char* kTable = "test/glui/prop32.dat";
constexpr const char* kSmall = "test/glui/small8x4.tga";
constexpr const char* kShortTable = "test/glui/short.dat";
// A glyph index is the character code less 32: 232 - 32 = 200, which is column 8, row 12 of a
// sheet 16 cells wide.
constexpr int kWideGlyph = 200;  // character 232, 'è'

// SetUp calls this before each test, but the static's initialiser runs once per process, so the
// resources are registered a single time.
void addFixtures() {
    static const bool added = [] {
        util::ResourceLoader::addResource(kFixed, test::makeLetterSheet(16, 2));
        util::ResourceLoader::addResource(kProportional, test::makeLetterSheet(32, 3));
        // One byte per glyph, indexed by character code less 32. Glyphs not set below are 16 wide.
        std::string table(256, static_cast<char>(16));
        table[' ' - 32] = 9;
        table['H' - 32] = 20;
        table['i' - 32] = 7;
        table['W' - 32] = 27;
        table[kWideGlyph] = 39;
        util::ResourceLoader::addResource(kTable, table);
        // The pixels are blank because the tests of this sheet look at geometry and errors, not at
        // the picture.
        util::ResourceLoader::addResource(
            kSmall, test::makeTga32(128, 64, [](int, int) { return test::Pixel{}; }));
        // A hundred entries cover glyphs 0 to 99, characters 32 to 131, so character 132 is the
        // first without a width.
        util::ResourceLoader::addResource(kShortTable, std::string(100, static_cast<char>(10)));
        return true;
    }();
    (void)added;
}

class BitmapFontGL : public ::testing::Test {
protected:
    // The context comes first: the fonts built in the test bodies need one for their textures and
    // drawing.
    void SetUp() override {
        test::GLContext::get();
        addFixtures();
    }
    void TearDown() override {
        render::Texture::bindNone();
        test::resetDrawingState();
    }
};

// The cell (column, row) of a 16 by 16 sheet that a quad shows.
std::pair<int, int> cellOf(const DrawnQuad& q) {
    // Adding a half before the cast rounds to the nearest cell; a coordinate a hair under 4/16
    // would otherwise truncate to 3.
    return {static_cast<int>(q.s0 * 16.0F + 0.5F), static_cast<int>(q.t0 * 16.0F + 0.5F)};
}

TEST_F(BitmapFontGL, MeasuresFixedAndTableFonts) {
    BitmapFont fixed(kFixed);
    BitmapFont proportional(kProportional, kTable, 32, 32);
    BitmapFont fixedBig(kProportional, 32, 32);
    struct Case {
        BitmapFont* font;
        std::string text;
        int width;
    };
    // Without a table a text is (cell - 5) per character plus 5 for the last cell's full width:
    // "ab" is 2 * 11 + 5 = 27, "Hi" in 32-pixel cells 2 * 27 + 5 = 59, and the empty text still 5.
    // With a table it is the plain sum of the widths: "W i" is 27 + 9 + 7 = 43, and the empty text
    // 0.
    const std::vector<Case> cases = {
        {&fixed, "", 5},
        {&fixed, "ab", 27},
        {&fixed, "a", 16},
        {&proportional, "", 0},
        {&proportional, "Hi", 27},
        {&proportional, "W i", 43},
        {&fixedBig, "Hi", 59},
        {&proportional, "\xC3\xA8", 39},
        // One character, not two bytes: the fixed advance counts characters.
        {&fixed, "\xC3\xA8", 16},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.font->getWidth(c.text), c.width) << '"' << c.text << '"';
    }
    // With no text given, the width is the fixed advance, the cell less 5: 16 - 5 = 11 here and 32
    // - 5 = 27 below. That 'W' is also 27 in the table is chance.
    EXPECT_EQ(fixed.getWidth(), 11);
    EXPECT_EQ(proportional.getWidth(), 27);  // the table plays no part
    EXPECT_EQ(fixed.getHeight(), 16);
    EXPECT_EQ(proportional.getHeight(), 32);
    EXPECT_FALSE(fixed.hasWidthTable());
    EXPECT_TRUE(proportional.hasWidthTable());
}

TEST_F(BitmapFontGL, FixedFontSetsCellsElevenPixelsApartAboveTheBaseline) {
    BitmapFont font(kFixed);
    const auto quads = captureQuads([&] { font.drawString(100, 50, "ab", Color::red); });
    ASSERT_EQ(quads.size(), 2U);
    EXPECT_EQ(quads[0].left, 100.0F);
    EXPECT_EQ(quads[0].right, 116.0F);
    // The y passed in is the bottom of the cell, so the top is 50 - 16 = 34.
    EXPECT_EQ(quads[0].top, 34.0F);
    EXPECT_EQ(quads[0].bottom, 50.0F);
    EXPECT_EQ(quads[1].left, 111.0F);
    // 'a' is glyph 65: column 1, row 4; 'b' the next cell.
    EXPECT_EQ(cellOf(quads[0]), std::make_pair(1, 4));
    EXPECT_EQ(cellOf(quads[1]), std::make_pair(2, 4));
    EXPECT_FLOAT_EQ(quads[0].s1 - quads[0].s0, 1.0F / 16.0F);
    EXPECT_EQ(quads[0].colours[0], (std::vector<float>{1, 0, 0, 1}));
    // Nothing is drawn for an empty text, although this font measures it as 5 wide.
    EXPECT_TRUE(captureQuads([&] { font.drawString(10, 10, ""); }).empty());
}

TEST_F(BitmapFontGL, WidthTableSetsEachCellBackByHalfItsMargin) {
    BitmapFont font(kProportional, kTable, 32, 32);
    // 'H' (20) is set back 6; 'i' (7) by 12, not 12.5, from the pen at 120.
    auto quads = captureQuads([&] { font.drawString(100, 100, "Hi"); });
    ASSERT_EQ(quads.size(), 2U);
    EXPECT_EQ(quads[0].left, 94.0F);
    EXPECT_EQ(quads[1].left, 108.0F);
    // The quad is the full 32-pixel cell whatever the glyph's width; the table moves the cell and
    // the pen but doesn't crop.
    for (const DrawnQuad& q : quads) {
        EXPECT_EQ(q.top, 68.0F);
        EXPECT_EQ(q.bottom, 100.0F);
        EXPECT_EQ(q.right - q.left, 32.0F);
    }
    // Wider than its cell: the negative half margin sets the cell forward by 3, and
    // the pen still moves on by the glyph's 39.
    quads = captureQuads([&] { font.drawString(0, 50, "\xC3\xA8H"); });
    ASSERT_EQ(quads.size(), 2U);
    // The half margin is a whole-number division that drops the fraction towards zero: (32 - 39) /
    // 2 is -3, so the cell starts at 0 + 3.
    EXPECT_EQ(quads[0].left, 3.0F);
    EXPECT_EQ(cellOf(quads[0]), std::make_pair(kWideGlyph % 16, kWideGlyph / 16));
    EXPECT_EQ(quads[1].left, 39.0F - 6.0F);
}

TEST_F(BitmapFontGL, CellsPerRowComeFromTheTextureWidth) {
    // 128 by 64 with 16-pixel cells: 8 cells a row, 4 rows, glyphs 0 to 31.
    BitmapFont font(kSmall);
    const auto quads = captureQuads([&] { font.drawString(0, 16, "0?"); });
    ASSERT_EQ(quads.size(), 2U);
    // '0' is glyph 16: column 0, row 2. '?' is glyph 31, the last cell.
    EXPECT_FLOAT_EQ(quads[0].s0, 0.0F);
    // Row 2 of 4, so t starts at 2/4; the row is the index over the 8 cells a row, 16 / 8 = 2.
    EXPECT_FLOAT_EQ(quads[0].t0, 0.5F);
    EXPECT_FLOAT_EQ(quads[1].s0, 7.0F / 8.0F);
    EXPECT_FLOAT_EQ(quads[1].t0, 0.75F);
    // 'A' is glyph 33, past the last cell, 31. A 16 by 16 sheet would hold it, so the limit must
    // come from this texture's size.
    EXPECT_THROW(font.drawString(0, 16, "A"), std::out_of_range);
}

TEST_F(BitmapFontGL, GlyphsOutsideTheSheetOrTableFailNamingTheIndexAndDrawNothing) {
    BitmapFont fixed(kFixed);
    BitmapFont proportional(kProportional, kTable, 32, 32);
    BitmapFont shortTable(kProportional, kShortTable, 32, 32);
    BitmapFont small(kSmall);
    struct Case {
        BitmapFont* font;
        std::string text;
        std::string index;
        // A table font looks up each width, so a bad glyph fails there as well. A fixed font just
        // counts characters and never needs the index.
        bool measures;  // measuring fails too
    };
    // The index is the character less 32 and may be negative: newline is 10 - 32 = -22, tab 9 - 32
    // = -23. In "zA" both glyphs lie past the small sheet, and the message must name the first,
    // 'z', 122 - 32 = 90.
    const std::vector<Case> cases = {
        {&proportional, "ok\n", "-22", true},
        {&shortTable, "\xC2\x84", "100", true},  // character 132, past a 100-byte table
        {&fixed, "a\tb", "-23", false},
        {&fixed, "\xC4\xA0", "256", false},  // character 288, past the 256 cells
        {&small, "zA", "90", false},
    };
    for (const Case& c : cases) {
        // Blending starts off, so that a draw which switched it on and then threw would be seen
        // below.
        glDisable(GL_BLEND);
        bool threw = false;
        const auto quads = captureQuads([&] {
            // Caught inside the lambda, so that captureQuads returns normally and its quads can be
            // counted.
            try {
                c.font->drawString(5, 40, c.text);
            } catch (const std::out_of_range& failure) {
                threw = true;
                // The space after the index keeps 100 from matching a longer number such as 1000.
                EXPECT_NE(std::string(failure.what()).find("Glyph index " + c.index + " "),
                          std::string::npos)
                    << failure.what();
            }
        });
        EXPECT_TRUE(threw) << c.index;
        // "ok\n" and "a\tb" begin with good glyphs, so an empty capture shows that the whole text
        // is checked before the first quad.
        EXPECT_TRUE(quads.empty()) << c.index;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.index;
        EXPECT_FALSE(glIsEnabled(GL_BLEND)) << c.index;
        if (c.measures) {
            EXPECT_THROW(c.font->getWidth(c.text), std::out_of_range) << c.index;
        } else {
            EXPECT_NO_THROW(c.font->getWidth(c.text)) << c.index;
        }
        EXPECT_THROW(c.font->drawOutlineString(0, 40, c.text, Color::white, Color::black),
                     std::out_of_range);
        EXPECT_THROW(
            c.font->drawArcadeString(0, 40, c.text, Color::white, Color::red, Color::black),
            std::out_of_range);
    }
}

TEST_F(BitmapFontGL, Utf8AndStrayBytesPickTheSameGlyph) {
    BitmapFont font(kFixed);
    const auto utf8 = captureQuads([&] { font.drawString(0, 20, "\xC3\xA9"); });
    // A lone E9 byte is not valid UTF-8, since it would have to lead a three-byte sequence. It is
    // taken as character 233 itself.
    const auto latin1 = captureQuads([&] { font.drawString(0, 20, "\xE9"); });
    ASSERT_EQ(utf8.size(), 1U);
    ASSERT_EQ(latin1.size(), 1U);
    // 'é' is character 233, glyph 201.
    EXPECT_EQ(cellOf(utf8[0]), std::make_pair(201 % 16, 201 / 16));
    EXPECT_EQ(cellOf(latin1[0]), cellOf(utf8[0]));
}

TEST_F(BitmapFontGL, OutlineDrawsFourDiagonalCopiesThenTheText) {
    BitmapFont font(kFixed);
    const Color outline(0.0F, 0.0F, 1.0F, 0.5F);
    const auto quads =
        captureQuads([&] { font.drawOutlineString(20, 30, "H", Color::green, outline); });
    ASSERT_EQ(quads.size(), 5U);
    // Left edge and baseline of each copy, one pixel off along both axes. The text comes last so
    // that it covers the copies.
    const float at[5][2] = {{19, 29}, {19, 31}, {21, 29}, {21, 31}, {20, 30}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(quads[i].left, at[i][0]) << i;
        EXPECT_EQ(quads[i].bottom, at[i][1]) << i;
        const std::vector<float> want =
            i < 4 ? std::vector<float>{0, 0, 1, 0.5F} : std::vector<float>{0, 1, 0, 1};
        EXPECT_EQ(quads[i].colours[0], want) << i;
    }
}

TEST_F(BitmapFontGL, ArcadeDrawsEachGlyphOverItsOutlineWithAGradient) {
    BitmapFont font(kProportional, kTable, 32, 32);
    const auto quads = captureQuads(
        [&] { font.drawArcadeString(100, 100, "Hi", Color::yellow, Color::red, Color::black); });
    ASSERT_EQ(quads.size(), 10U);
    const float lefts[2] = {94, 108};
    for (int g = 0; g < 2; ++g) {
        const float x = lefts[g];
        // Left and top of the five quads of a glyph: the outline 2 pixels up and down, then 1 left
        // and right, then the glyph itself at 100 - 32 = 68.
        const float at[5][2] = {{x, 66}, {x, 70}, {x - 1, 68}, {x + 1, 68}, {x, 68}};
        for (int i = 0; i < 5; ++i) {
            // Quads are grouped by glyph, not by layer: 0 to 4 are 'H', 5 to 9 are 'i'.
            const DrawnQuad& q = quads[static_cast<std::size_t>(g * 5 + i)];
            EXPECT_EQ(q.left, at[i][0]) << g << ' ' << i;
            EXPECT_EQ(q.top, at[i][1]) << g << ' ' << i;
            EXPECT_EQ(q.right - q.left, 32.0F);
        }
        const DrawnQuad& outlined = quads[static_cast<std::size_t>(g * 5)];
        EXPECT_EQ(outlined.colours[0], (std::vector<float>{0, 0, 0, 1}));
        // Corners go top-left, bottom-left, bottom-right, top-right.
        const DrawnQuad& shaded = quads[static_cast<std::size_t>(g * 5 + 4)];
        ASSERT_EQ(shaded.colours.size(), 4U);
        EXPECT_EQ(shaded.colours[0], (std::vector<float>{1, 1, 0, 1}));
        EXPECT_EQ(shaded.colours[1], (std::vector<float>{1, 0, 0, 1}));
        EXPECT_EQ(shaded.colours[2], (std::vector<float>{1, 0, 0, 1}));
        EXPECT_EQ(shaded.colours[3], (std::vector<float>{1, 1, 0, 1}));
    }
}

TEST_F(BitmapFontGL, RestoresTheEnableFlagsButLeavesTheColour) {
    BitmapFont font(kFixed);
    // Both starting states are tried, since a draw that always switched the flags off, or always
    // on, would pass with one of them.
    for (const bool enabled : {false, true}) {
        if (enabled) {
            glEnable(GL_BLEND);
            glEnable(GL_TEXTURE_2D);
        } else {
            glDisable(GL_BLEND);
            glDisable(GL_TEXTURE_2D);
        }
        test::enterScreenSpace();
        font.drawString(0, 20, "x", Color(0.25F, 0.5F, 0.75F, 1.0F));
        font.drawArcadeString(0, 20, "x", Color::white, Color::red, Color::black);
        test::leaveScreenSpace();
        EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, enabled);
        EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D) == GL_TRUE, enabled);
    }
    test::enterScreenSpace();
    // Drawn again because the arcade text above set colours of its own; the current colour must be
    // that of the last plain draw.
    font.drawString(0, 20, "x", Color(0.25F, 0.5F, 0.75F, 1.0F));
    test::leaveScreenSpace();
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[0], 0.25F);
    EXPECT_FLOAT_EQ(colour[1], 0.5F);
    EXPECT_FLOAT_EQ(colour[2], 0.75F);
    render::Texture::bindNone();
}

TEST_F(BitmapFontGL, DrawsLegibleTextOnScreen) {
    test::GLContext& gl = test::GLContext::get();
    BitmapFont fixed(kFixed);
    BitmapFont big(kProportional, kTable, 32, 32);
    glClearColor(0.2F, 0.3F, 0.5F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    test::enterScreenSpace();
    fixed.drawString(20, 60, "FIXED ADVANCE 11: HELLO, WORLD!");
    fixed.drawOutlineString(20, 100, "OUTLINED 0123456789", Color::yellow, Color::black);
    big.drawString(20, 180, "WIDTH TABLE", Color::green);
    big.drawArcadeString(20, 260, "ARCADE", Color::yellow, Color::red, Color::black);
    test::leaveScreenSpace();
    render::Texture::bindNone();
    const std::vector<std::uint8_t> pixels = gl.readPixels();
    // The 'F' at (20, 60): its upright is lit two pixels into the cell, and a pixel
    // left of every cell is the background.
    auto pixel = [&](int x, int y) {
        // GL reads rows from the bottom up, so screen row 50 is row 549 of the 600. A pixel is 4
        // bytes, red first.
        return &pixels[(static_cast<std::size_t>(599 - y) * 600 + static_cast<std::size_t>(x)) * 4];
    };
    // The cell spans x 20 to 36 and y 44 to 60, so (23, 50) is on the upright. Full blue as well
    // as red tells the default white from the background.
    EXPECT_EQ(pixel(23, 50)[0], 255);
    EXPECT_EQ(pixel(23, 50)[2], 255);
    // The clear colour's red, 0.2 * 255 = 51.
    EXPECT_EQ(pixel(10, 50)[0], 51);
    gl.saveScreenshot((test::artifactDir() / "bitmap-font.png").string());
}

}  // namespace
}  // namespace lumenfell::glui
