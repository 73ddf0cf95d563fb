#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "glui/font/Font.h"
#include "render/sprite/SpriteSheet.h"

namespace lumenfell::glui {

// A font whose glyphs are the cells of a sprite sheet: character c is glyph c - 32,
// filled left to right and top to bottom. Without a width table every character
// advances by the cell width less 5 (the cells overlap); with one, glyph g advances
// by its table entry and its cell is set back by half of its blank margin.
//
// A character whose glyph lies outside the sheet or the table fails with
// std::out_of_range naming the glyph index, before anything is drawn. Measuring reads
// only the table, so a fixed-advance font measures any text.
class BitmapFont : public render::SpriteSheet, public Font {
public:
    // Cells of 16 by 16 pixels, fixed advance.
    explicit BitmapFont(std::string_view ref);
    // Cells of cw by ch pixels, fixed advance. Cells smaller than a pixel throw
    // std::invalid_argument.
    BitmapFont(std::string_view ref, int cw, int ch);
    // Advance widths from a table resource: byte i is the width of glyph i, signed.
    BitmapFont(std::string_view ref, std::string_view widthTableRef, int cw, int ch);

    void drawString(int x, int y, std::string_view text) override;
    void drawString(int x, int y, std::string_view text, const render::Color& colour) override;
    // The text in `colour` over four copies in `outline`, one pixel off diagonally.
    virtual void drawOutlineString(int x, int y, std::string_view text, const render::Color& colour,
                                   const render::Color& outline);
    // Each glyph over four copies in `outline` (two pixels up and down, one left and
    // right), shaded from `top` at its cell's upper edge to `bottom` at its lower edge.
    virtual void drawArcadeString(int x, int y, std::string_view text, const render::Color& top,
                                  const render::Color& bottom, const render::Color& outline);
    int getWidth(std::string_view text) const override;
    int getHeight() const override;
    int getWidth() const override;

    bool hasWidthTable() const { return widthData.has_value(); }

private:
    // Cells per row of the sheet's GL image, read afresh for every drawing.
    int cellsPerRow() const;
    // Throws for the first character whose glyph cannot be drawn (or measured, with
    // `sheet` false) with `columns` cells per row.
    void checkGlyphs(std::string_view text, int columns, bool sheet) const;
    // How far the cell of glyph g is set back from the pen, and how far the pen moves.
    int setBack(int glyph) const;
    int advance(int glyph) const;

    int cWidth;
    int cHeight;
    std::optional<std::vector<std::int8_t>> widthData;
};

}  // namespace lumenfell::glui
