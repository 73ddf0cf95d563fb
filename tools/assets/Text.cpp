/*
 * Opens a font through FreeType and turns characters into masks whose values run from 0 to 1. To
 * set a line, the text is decoded from UTF-8, each character is rendered in turn, and the results
 * are merged on a scratch canvas under a moving pen, then cropped to the ink. The face is shared
 * state: rendering a glyph changes its current size and overwrites its glyph slot even though the
 * methods are const, so one Font must not be used from two threads at once.
 */
#include "Text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace lumenfell::assets {

struct Font::Impl {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
};

Font::Font(const char* file) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->lib) || FT_New_Face(impl_->lib, file, 0, &impl_->face)) {
        throw std::runtime_error(std::string("cannot open font ") + file);
    }
}

// The face goes first, because FT_Done_FreeType also frees the faces opened from the library.
Font::~Font() {
    if (impl_->face)
        FT_Done_Face(impl_->face);
    if (impl_->lib)
        FT_Done_FreeType(impl_->lib);
}

float Font::ascender(float px) const {
    return float(impl_->face->ascender) / impl_->face->units_per_EM * px;
}

Glyph Font::glyph(char32_t c, float px, bool hinted) const {
    FT_Face face = impl_->face;
    // Sizes are in 64ths of a point, and at 72 dpi a point is one pixel: px 16 passes 1024 for a
    // 16-pixel em.
    FT_Set_Char_Size(face, 0, FT_F26Dot6(px * 64), 72, 72);
    const FT_Int32 flags = FT_LOAD_RENDER | (hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
    if (FT_Load_Char(face, c, flags))
        throw std::runtime_error("glyph failed to load");
    // The slot belongs to the face and the next load overwrites it, so everything needed is copied
    // out here.
    const FT_GlyphSlot g = face->glyph;
    Glyph out;
    out.mask = Mask(int(g->bitmap.width), int(g->bitmap.rows));
    out.inkLeft = out.mask.w;
    for (int y = 0; y < out.mask.h; ++y) {
        for (int x = 0; x < out.mask.w; ++x) {
            const float v = g->bitmap.buffer[y * g->bitmap.pitch + x] / 255.0f;
            out.mask.at(x, y) = v;
            if (v > 0.02f) {
                out.inkLeft = std::min(out.inkLeft, x);
                out.inkRight = std::max(out.inkRight, x + 1);
            }
        }
    }
    // A blank glyph such as a space never lowers inkLeft from the mask width, so it is reset to
    // give an empty range of 0 to 0.
    if (out.inkRight == 0)
        out.inkLeft = 0;
    out.left = g->bitmap_left;
    out.top = g->bitmap_top;
    out.advance = g->advance.x / 64.0f;
    return out;
}

Mask Font::line(std::string_view text, float px, int pad, float tracking) const {
    const std::u32string s = utf32(text);
    FT_Face face = impl_->face;
    const int big = int(px * 2 + 8);
    const int width = int(px * (s.size() + 2)) + 2 * big;
    Mask canvas(width, big * 2);
    const int baseline = big + int(px * 0.2f);
    float pen = float(big);
    FT_UInt prev = 0;
    for (char32_t c : s) {
        const FT_UInt index = FT_Get_Char_Index(face, c);
        if (prev && FT_HAS_KERNING(face)) {
            FT_Set_Char_Size(face, 0, FT_F26Dot6(px * 64), 72, 72);
            FT_Vector k;
            FT_Get_Kerning(face, prev, index, FT_KERNING_UNFITTED, &k);
            pen += k.x / 64.0f;
        }
        prev = index;
        const Glyph g = glyph(c, px);
        const int ox = int(std::lround(pen)) + g.left, oy = baseline - g.top;
        for (int y = 0; y < g.mask.h; ++y) {
            for (int x = 0; x < g.mask.w; ++x) {
                const int tx = ox + x, ty = oy + y;
                if (tx >= 0 && ty >= 0 && tx < canvas.w && ty < canvas.h) {
                    // Taking the larger value keeps a later glyph's empty pixels from erasing ink
                    // where kerned boxes overlap.
                    canvas.at(tx, ty) = std::max(canvas.at(tx, ty), g.mask.get(x, y));
                }
            }
        }
        pen += g.advance + tracking;
    }
    int x0 = canvas.w, y0 = canvas.h, x1 = 0, y1 = 0;
    for (int y = 0; y < canvas.h; ++y) {
        for (int x = 0; x < canvas.w; ++x) {
            if (canvas.get(x, y) > 0.01f) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
            }
        }
    }
    // Text without ink gives a blank square made of the padding alone.
    if (x1 <= x0)
        return Mask(2 * pad, 2 * pad);
    Mask out(x1 - x0 + 2 * pad, y1 - y0 + 2 * pad);
    for (int y = 0; y < out.h; ++y) {
        for (int x = 0; x < out.w; ++x)
            out.at(x, y) = canvas.get(x + x0 - pad, y + y0 - pad);
    }
    return out;
}

std::u32string utf32(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            out += c, i += 1;
        } else if ((c >> 5) == 6) {
            // For the bytes C3 A9 this gives 3 << 6 | 41 = 233, which is é.
            out += char32_t((c & 31) << 6 | (s[i + 1] & 63)), i += 2;
        } else if ((c >> 4) == 14) {
            out += char32_t((c & 15) << 12 | (s[i + 1] & 63) << 6 | (s[i + 2] & 63)), i += 3;
        } else {
            out += char32_t((c & 7) << 18 | (s[i + 1] & 63) << 12 | (s[i + 2] & 63) << 6 |
                            (s[i + 3] & 63)),
                i += 4;
        }
    }
    return out;
}

}  // namespace lumenfell::assets
