/*
 * Turns UTF-8 text into glyph numbers and draws or measures them as cells of a sprite sheet.
 * forEachCharacter does the decoding for checking, drawing and measuring alike, so these agree on
 * what a character is. The drawing methods first run checkGlyphs over the whole text, then walk it
 * again with a pen that moves by advance, while setBack shifts the cell left of the pen. An absent
 * width table selects the fixed advance.
 */
#include "glui/font/BitmapFont.h"

#include <GL/gl.h>

#include <stdexcept>
#include <string>

#include "render/texture/Texture.h"
#include "util/Numbers.h"
#include "util/ResourceLoader.h"

namespace lumenfell::glui {

namespace {

constexpr int kFirstCharacter = 32;
// Without a width table neighbouring cells overlap by this much.
constexpr int kFixedOverlap = 5;

// Calls `each` with every character of UTF-8 text. A byte that starts no well-formed
// sequence stands for itself (as in Latin-1), so no text is ever refused or cut short.
template <typename Each>
void forEachCharacter(std::string_view text, Each each) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t code = lead;
        // C0 and C1 could only start overlong forms, and bytes above F4 would pass the last code
        // point, so they are left to stand for themselves.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1FU;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0FU;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07U;
        }
        // Tested first, so the loop never reads past the end of the text.
        bool wellFormed = i + length <= text.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            wellFormed = (next & 0xC0U) == 0x80U;
            code = (code << 6U) | (next & 0x3FU);
        }
        // Overlong forms, surrogates and code points past the last are not characters.
        wellFormed = wellFormed && !(length == 3 && code < 0x800) &&
                     !(length == 4 && (code < 0x10000 || code > 0x10FFFF)) &&
                     !(code >= 0xD800 && code <= 0xDFFF);
        // Only the one byte is used up; the bytes after it are decoded afresh.
        if (!wellFormed) {
            length = 1;
            code = lead;
        }
        // The bytes C3 A9 give 3 x 64 + 41 = 233, hence glyph 201. Codes below 32 give negative
        // numbers, which checkGlyphs must catch before they are used as an index: a newline is
        // -22.
        each(static_cast<int>(code) - kFirstCharacter);
        i += length;
    }
}

std::vector<std::int8_t> readWidthTable(std::string_view ref) {
    const util::Resource resource = util::ResourceLoader::getResource(ref);
    std::vector<std::int8_t> widths;
    widths.reserve(resource.length());
    for (const std::byte b : resource.bytes()) {
        // Read as signed, so a byte above 127 becomes a negative advance.
        widths.push_back(static_cast<std::int8_t>(b));
    }
    return widths;
}

// Called while the base class is being initialised, so a bad size throws before any division by
// the cell size.
int checkedCell(int size) {
    if (size < 1) {
        throw std::invalid_argument("Font cells must be at least one pixel, not " +
                                    std::to_string(size));
    }
    return size;
}

}  // namespace

BitmapFont::BitmapFont(std::string_view ref) : BitmapFont(ref, 16, 16) {}

BitmapFont::BitmapFont(std::string_view ref, int cw, int ch)
    : SpriteSheet(ref, static_cast<float>(checkedCell(cw)), static_cast<float>(checkedCell(ch))),
      cWidth(cw),
      cHeight(ch) {}

BitmapFont::BitmapFont(std::string_view ref, std::string_view widthTableRef, int cw, int ch)
    : BitmapFont(ref, cw, ch) {
    // Even an empty table counts as present, and then every character is out of range.
    widthData = readWidthTable(widthTableRef);
}

int BitmapFont::cellsPerRow() const {
    // Counted over the texture's width, which may differ from the image's width that checkGlyphs
    // uses for its bounds.
    return texture->getTextureWidth() / cWidth;
}

void BitmapFont::checkGlyphs(std::string_view text, int columns, bool sheet) const {
    const int imageColumns = width / cWidth;
    const int imageRows = height / cHeight;
    forEachCharacter(text, [&](int glyph) {
        if (widthData && (glyph < 0 || static_cast<std::size_t>(glyph) >= widthData->size())) {
            throw std::out_of_range("Glyph index " + std::to_string(glyph) +
                                    " out of bounds for length " +
                                    std::to_string(widthData->size()));
        }
        // The tests on the left guard the division and remainder on the right. With 16 columns,
        // "A" is glyph 33, at column 1 and row 2.
        if (sheet && (glyph < 0 || columns < 1 || glyph % columns >= imageColumns ||
                      glyph / columns >= imageRows)) {
            throw std::out_of_range("Glyph index " + std::to_string(glyph) +
                                    " lies outside the font sheet " + texture->getTextureRef());
        }
    });
}

int BitmapFont::setBack(int glyph) const {
    if (!widthData) {
        return 0;
    }
    // For a cell of 16 and a table width of 10 this is 3: the cell starts 3 pixels left of the
    // pen, which then moves by 10.
    return (cWidth - (*widthData)[static_cast<std::size_t>(glyph)]) / 2;
}

int BitmapFont::advance(int glyph) const {
    if (!widthData) {
        return cWidth - kFixedOverlap;
    }
    return (*widthData)[static_cast<std::size_t>(glyph)];
}

void BitmapFont::drawString(int x, int y, std::string_view text) {
    drawString(x, y, text, render::Color::white);
}

void BitmapFont::drawString(int x, int y, std::string_view text, const render::Color& colour) {
    const int columns = cellsPerRow();
    // Checked before any GL call, so a bad character leaves no batch open.
    checkGlyphs(text, columns, true);
    // Saves the enable flags for blending and texturing. The blend function and the current colour
    // are not in this group and stay as set here.
    glPushAttrib(GL_ENABLE_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    colour.bind();
    texture->bind();
    const int top = util::clampToInt(static_cast<long long>(y) - cHeight);
    // Colour and texture are bound before this, since OpenGL allows no texture binding between
    // glBegin and glEnd.
    glBegin(GL_QUADS);
    long long pen = 0;
    forEachCharacter(text, [&](int glyph) {
        drawQuad(util::clampToInt(x + pen - setBack(glyph)), top, glyph % columns, glyph / columns,
                 1.0F);
        pen += advance(glyph);
    });
    glEnd();
    glPopAttrib();
    // The restore may have turned texturing off behind the texture cache's back.
    render::Texture::forgetLastBind();
}

void BitmapFont::drawOutlineString(int x, int y, std::string_view text, const render::Color& colour,
                                   const render::Color& outline) {
    // The first call checks the text before anything is drawn.
    const long long wx = x;
    const long long wy = y;
    drawString(util::clampToInt(wx - 1), util::clampToInt(wy - 1), text, outline);
    drawString(util::clampToInt(wx - 1), util::clampToInt(wy + 1), text, outline);
    drawString(util::clampToInt(wx + 1), util::clampToInt(wy - 1), text, outline);
    drawString(util::clampToInt(wx + 1), util::clampToInt(wy + 1), text, outline);
    // Drawn last so that it covers the four outline copies.
    drawString(x, y, text, colour);
}

void BitmapFont::drawArcadeString(int x, int y, std::string_view text, const render::Color& top,
                                  const render::Color& bottom, const render::Color& outline) {
    const int columns = cellsPerRow();
    checkGlyphs(text, columns, true);
    glPushAttrib(GL_ENABLE_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    const long long cellTop = static_cast<long long>(y) - cHeight;
    long long pen = 0;
    // There is no shared batch here, as the colours change within each glyph. Glyphs are finished
    // one by one, so the outline of a later glyph can cover the edge of the one before it.
    forEachCharacter(text, [&](int glyph) {
        const int column = glyph % columns;
        const int row = glyph / columns;
        const long long left = x + pen - setBack(glyph);
        outline.bind();
        draw(util::clampToInt(left), util::clampToInt(cellTop - 2), column, row);
        draw(util::clampToInt(left), util::clampToInt(cellTop + 2), column, row);
        draw(util::clampToInt(left - 1), util::clampToInt(cellTop), column, row);
        draw(util::clampToInt(left + 1), util::clampToInt(cellTop), column, row);
        // Comes after the outline copies so that the shaded glyph lies on top.
        draw(util::clampToInt(left), util::clampToInt(cellTop), column, row, top, bottom);
        pen += advance(glyph);
    });
    glPopAttrib();
    // The restore may have turned texturing off behind the texture cache's back.
    render::Texture::forgetLastBind();
}

int BitmapFont::getWidth(std::string_view text) const {
    long long total = 0;
    if (widthData) {
        // Zero columns are harmless here: with the sheet test off, nothing divides by them.
        checkGlyphs(text, 0, false);
        forEachCharacter(text, [&](int glyph) { total += advance(glyph); });
    } else {
        long long length = 0;
        forEachCharacter(text, [&](int) { ++length; });
        // Neighbours overlap, but the last cell shows in full, so the overlap is added back once:
        // three cells of 16 measure 3 x 11 + 5 = 38. Empty text measures 5 here, but 0 with a
        // table.
        total = length * (cWidth - kFixedOverlap) + kFixedOverlap;
    }
    return util::clampToInt(total);
}

int BitmapFont::getHeight() const {
    return cHeight;
}

// The width table plays no part in this value, so with a table it can differ from what drawing
// advances.
int BitmapFont::getWidth() const {
    return cWidth - kFixedOverlap;
}

}  // namespace lumenfell::glui
