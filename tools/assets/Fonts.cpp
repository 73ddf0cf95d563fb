// The three bitmap fonts: sheets of 16 by 16 cells holding characters 32 to 287,
// white glyphs (the game tints them) with a dark outline, and the width tables of
// the two proportional ones.
#include <cmath>
#include <map>
#include <stdexcept>

#include "Assets.h"
#include "Text.h"

namespace lumenfell::assets {

namespace {

struct SheetSpec {
    int cell;           // cell side in pixels
    float px;           // glyph size, pixels to the em
    int baseline;       // baseline row inside the cell
    float outline;      // outline radius in pixels
    bool proportional;  // centred on its advance (width table) or set at the cell's left
    std::map<char32_t, int> widths = {};  // advances the menus were laid out with
};

// Renders the sheet and, for a proportional font, fills `widths` (one byte a glyph).
Image sheet(const Font& font, const SheetSpec& s, std::vector<unsigned char>* widths) {
    Image img(s.cell * 16, s.cell * 16);
    const int space = int(std::lround(font.glyph(U' ', s.px, true).advance));
    for (int g = 0; g < 256; ++g) {
        const char32_t c = char32_t(32 + g);
        const bool control = c >= 127 && c < 160;
        const Glyph gl = font.glyph(control ? U' ' : c, s.px, true);
        int w = int(std::lround(gl.advance));
        if (control || w <= 0)
            w = space;
        if (auto it = s.widths.find(c); it != s.widths.end())
            w = it->second;
        if (widths)
            (*widths)[g] = static_cast<unsigned char>(std::clamp(w, 1, 127));
        // The drawing sets a cell back by half its blank margin, so a glyph's pen
        // position sits (cell - width) / 2 pixels into the cell (truncated).
        const int pen = s.proportional ? (s.cell - w) / 2 : 1;
        const int cx = (g % 16) * s.cell, cy = (g / 16) * s.cell;
        Mask m(s.cell, s.cell);
        for (int y = 0; y < gl.mask.h; ++y) {
            for (int x = 0; x < gl.mask.w; ++x) {
                const int tx = pen + gl.left + x, ty = s.baseline - gl.top + y;
                if (tx >= 0 && ty >= 0 && tx < s.cell && ty < s.cell)
                    m.at(tx, ty) = gl.mask.get(x, y);
            }
        }
        const Mask ring = dilate(m, s.outline);
        for (int y = 0; y < s.cell; ++y) {
            for (int x = 0; x < s.cell; ++x) {
                Rgba px{};
                px = over(px, rgb(0, 0, 0, 0.9f), ring.get(x, y));
                px = over(px, rgb(1, 1, 1), m.get(x, y));
                img.at(cx + x, cy + y) = px;
            }
        }
    }
    return img;
}

}  // namespace

void makeFonts(Catalogue& cat) {
    const Font mono(kMono), bold(kSansBold);
    // Fixed advance 11 in 16-pixel cells: the monospaced face fits in 11 columns.
    cat.texture("res/new16.tga", sheet(mono, {16, 14.5f, 12, 0.8f, false}, nullptr), true);

    std::vector<unsigned char> big(256), small(256);
    cat.texture(
        "res/font-o.tga",
        sheet(bold,
              {32, 24, 24, 2.0f, true, {{U' ', 9}, {U'A', 19}, {U'W', 27}, {U'i', 7}, {U'H', 20}}},
              &big),
        true);
    cat.texture("res/font2-o.tga",
                sheet(bold, {16, 12, 12, 1.0f, true, {{U' ', 4}, {U'A', 9}, {U'W', 13}}}, &small),
                true);
    cat.bytes("res/font.dat", big);
    cat.bytes("res/font2.dat", small);
}

}  // namespace lumenfell::assets
