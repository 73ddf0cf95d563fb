// The contact sheet of every texture, for the README: each texture at up to 128
// pixels on a checkerboard (so transparency shows), in the order made.
#include "Assets.h"
#include "Text.h"

namespace lumenfell::assets {

// Works cell by cell: shrink the texture, blend it over its checkerboard, then write its name
// beneath.
void makeContactSheet(const Catalogue& cat, const std::string& pngPath) {
    const auto& names = cat.textureOrder();
    const int cell = 136, label = 14, cols = 10;
    const int rows = int(names.size() + cols - 1) / cols;
    Image sheet(cols * cell, rows * (cell + label), rgb(0.16f, 0.17f, 0.2f));
    const Font font(kSans);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Image& src = cat.image(names[i]);
        // Never enlarges, and keeps the proportions: 512 x 256 gives k = 0.25 and a 128 x 64
        // picture. The floor of 1 below keeps a very thin texture from vanishing, as 1024 x 4
        // would otherwise get height 0.
        const float k = std::min(1.0f, 128.0f / std::max(src.width(), src.height()));
        const int w = std::max(1, int(src.width() * k)), h = std::max(1, int(src.height() * k));
        const Image small = src.resized(w, h);
        const int ox = int(i % cols) * cell + (cell - w) / 2;
        const int oy = int(i / cols) * (cell + label) + (128 - h) / 2 + 4;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool dark = ((x / 8) + (y / 8)) % 2;
                Rgba c = dark ? rgb(0.55f, 0.55f, 0.58f) : rgb(0.75f, 0.75f, 0.78f);
                sheet.at(ox + x, oy + y) = over(c, small.at(x, y));
            }
        }
        // Drops four characters at each end, so res/balls/pudding.tga is labelled balls/pudding. A
        // name needs a prefix and an extension of that length.
        std::string name = names[i].substr(4);
        name = name.substr(0, name.size() - 4);
        const Mask text = font.line(name, 10, 0);
        // A label wider than its cell starts at the left edge and runs on into the next one; the
        // loops below cut it at the edges of the sheet.
        const int tx = int(i % cols) * cell + std::max(0, (cell - text.w) / 2);
        const int ty = int(i / cols) * (cell + label) + 134;
        for (int y = 0; y < text.h; ++y) {
            for (int x = 0; x < text.w && tx + x < sheet.width(); ++x) {
                if (ty + y < sheet.height()) {
                    sheet.at(tx + x, ty + y) =
                        over(sheet.at(tx + x, ty + y), rgb(0.9f, 0.9f, 0.9f), text.get(x, y));
                }
            }
        }
    }
    writePng(sheet, pngPath);
}

}  // namespace lumenfell::assets

#include "Raster.h"

namespace lumenfell::assets {

// Renders each model at twice the cell size and shrinks the result, which smooths the edges, since
// render tests one point per pixel. The working image starts in the sheet's own background colour,
// so the models show no frame.
void makeModelSheet(const Catalogue& cat, const std::string& pngPath) {
    struct Entry {
        const char* model;
        const char* texture;  // nullptr: drawn in a flat colour
        bool board;           // stands on z = 0
        float scale;
        Rgba tint = rgb(1, 1, 1);
    };
    // Cells fill in this order, five to a row. The count is taken from the array, so a new entry
    // needs no other change. Entries that give no tint get white, which leaves the texture's
    // colours as they are.
    const Entry entries[] = {
        {"res/ball.obj", "res/ball.tga", false, 1.0f},
        {"res/faceball.obj", "res/eyeball.tga", false, 1.0f},
        {"res/faceball.obj", "res/ball8.tga", false, 1.0f},
        {"res/ball.obj", "res/beachball.tga", false, 1.0f},
        {"res/football.obj", "res/football.tga", false, 1.0f},
        {"res/pudding.obj", "res/balls/pudding.tga", false, 1.0f},
        {"res/mace.obj", "res/metal.tga", false, 1.0f},
        {"res/cubit.obj", nullptr, false, 1.0f, rgb(1, 1, 0)},
        {"res/arrow.obj", nullptr, false, 0.8f, rgb(1, 1, 0)},
        {"res/switch.obj", "res/redswitch.tga", true, 0.8f},
        {"res/bouncer.obj", "res/bouncer.tga", true, 0.8f},
        {"res/bumper.obj", "res/bumper.tga", true, 0.8f},
        {"res/fan_base.obj", "res/fan.tga", false, 0.55f},
        {"res/fan_blades.obj", "res/fan.tga", false, 0.8f},
        {"res/g_base.obj", "res/metal.tga", true, 1.0f},
        {"res/g_centre.obj", nullptr, true, 1.0f, rgb(0, 1, 0)},
        {"res/g_cover.obj", nullptr, true, 1.0f, rgb(0.4f, 0.9f, 1.0f)},
        {"res/leccy.obj", "res/redpeg.tga", true, 0.9f},
        {"res/spikes.obj", "res/metal.tga", true, 0.5f},
        {"res/spikesin.obj", "res/metal.tga", true, 0.5f},
        {"res/teleport.obj", "res/teleport.tga", true, 0.7f},
        {"res/shrink.obj", "res/shrink.tga", false, 1.0f},
        {"res/fuggle.obj", "res/fuggle.tga", false, 0.9f},
        {"res/fuggle.obj", "res/efuggle.tga", false, 0.9f},
        {"res/fuggle-base.obj", "res/fuggle.tga", false, 0.9f},
    };
    const int cell = 220, cols = 5;
    const int n = int(sizeof entries / sizeof entries[0]);
    Image sheet(cols * cell, (n + cols - 1) / cols * cell, rgb(0.35f, 0.45f, 0.6f));
    for (int i = 0; i < n; ++i) {
        const Entry& e = entries[i];
        Image img(cell * 2, cell * 2, rgb(0.35f, 0.45f, 0.6f));
        View v;
        // Models on a board are seen from a steeper angle. Fans and fuggles are also turned z up,
        // picked out by a search of the path, so a new model with "fan" anywhere in its path is
        // turned as well.
        v.yaw = 0.6f, v.pitch = e.board ? 0.5f : 0.35f,
        v.zUp = e.board || std::string(e.model).find("fuggle") != std::string::npos ||
                std::string(e.model).find("fan") != std::string::npos;
        v.scale = cell * 2 * 0.9f * e.scale, v.outline = 0.06f, v.tint = e.tint;
        Mesh m = cat.mesh(e.model);
        if (e.board)
            m.rotate([](V3 p) { return p; }, {0, 0, -0.3f});
        render(img, m, e.texture ? &cat.image(e.texture) : nullptr, v);
        sheet.blit(img.resized(cell, cell), (i % cols) * cell, (i / cols) * cell);
    }
    writePng(sheet, pngPath);
}

}  // namespace lumenfell::assets

namespace lumenfell::assets {

namespace {

// Draws `img` over `dst` with its top-left at (x, y), tinted by `k`.
void place(Image& dst, const Image& img, int x, int y, float k = 1) {
    for (int yy = 0; yy < img.height(); ++yy) {
        for (int xx = 0; xx < img.width(); ++xx) {
            const int tx = x + xx, ty = y + yy;
            if (tx < 0 || ty < 0 || tx >= dst.width() || ty >= dst.height())
                continue;
            dst.at(tx, ty) = over(dst.at(tx, ty), lit(img.at(xx, yy), k));
        }
    }
}

// Text as the game's bitmap font draws it: each glyph's cell set back by half of
// its blank margin, the pen moved on by the glyph's width.
void text(Image& dst, const Image& sheet, const std::vector<unsigned char>* widths, int cell, int x,
          int y, const std::string& s, Rgba colour) {
    int pen = 0;
    for (unsigned char ch : s) {
        // The sheet starts at the space character and has 16 glyphs to a row: 'A' is 65 - 32 = 33,
        // so row 2, column 1. A character below 32 would give a negative index, so s must hold
        // printable text.
        const int g = ch - 32;
        const int w = widths ? (*widths)[g] : cell - 5;
        // For a 16 pixel cell and a width of 6 the pen goes back 5, then on by 5 + 6, a net move
        // of 6. Both steps use the same halved margin, so an odd one loses nothing.
        if (widths)
            pen -= (cell - w) / 2;
        for (int yy = 0; yy < cell; ++yy) {
            for (int xx = 0; xx < cell; ++xx) {
                Rgba c = sheet.at((g % 16) * cell + xx, (g / 16) * cell + yy);
                c = {c.r * colour.r, c.g * colour.g, c.b * colour.b, c.a * colour.a};
                // Here y is the bottom edge of the glyph cell, whereas place takes the top of the
                // picture.
                const int tx = x + pen + xx, ty = y - cell + yy;
                if (tx >= 0 && ty >= 0 && tx < dst.width() && ty < dst.height())
                    dst.at(tx, ty) = over(dst.at(tx, ty), c);
            }
        }
        pen += widths ? (cell - w) / 2 + w : cell - 5;
    }
}

}  // namespace

// Builds the menu and the settings screen from catalogue pictures. Each call blends over what is
// already there, so the order of the calls is the stacking order. The tables big and small are the
// glyph widths for the 32 and the 16 pixel fonts; dir comes without a trailing slash.
void makeScreenMocks(const Catalogue& cat, const std::string& dir,
                     const std::vector<unsigned char>& big,
                     const std::vector<unsigned char>& small) {
    const Image& sky = cat.image("res/backg.tga");
    Image menu(600, 600);
    menu.paint([&](float x, float y) {
        return sky.sample(0.224f + x / 600 * 0.552f, 0.224f + y / 600 * 0.552f);
    });
    // Copied while menu holds just the sky; further down it would carry the logo and buttons
    // along.
    Image settings = menu;
    place(menu, cat.image("res/menu-logo.tga"), 44, -50);
    place(menu, cat.image("res/menu-newgame.tga"), 200, 195, 1.0f);
    place(menu, cat.image("res/menu-settings.tga"), 214, 280, 0.75f);
    place(menu, cat.image("res/menu-besttimes.tga").resized(285, 70), 163, 430, 0.75f);
    place(menu, cat.image("res/menu-quit.tga"), 254, 500, 0.75f);
    const Image& smallFont = cat.image("res/font2-o.tga");
    const Image& bigFont = cat.image("res/font-o.tga");
    // The half-transparent black copy lies 3 pixels right and down and has to come first, or it
    // would darken the white text.
    text(menu, smallFont, &small, 16, 593 - 20, 593, "1.9", rgb(0, 0, 0, 0.5f));
    text(menu, smallFont, &small, 16, 590 - 20, 590, "1.9", rgb(1, 1, 1));
    text(menu, bigFont, &big, 32, 60, 380, "Your Online Rank: #12", rgb(1, 1, 1));
    text(menu, smallFont, &small, 16, 60, 410, "click to play - can you complete on target?",
         rgb(1, 1, 1));
    writePng(menu, dir + "/menu.png");

    place(settings, cat.image("res/settings.tga"), 184, -15);
    place(settings, cat.image("res/music.tga"), 160, 130);
    place(settings, cat.image("res/check.tga"), 350, 125, 0.75f);
    place(settings, cat.image("res/minus.tga"), 75, 210, 0.75f);
    place(settings, cat.image("res/plus.tga"), 470, 200, 0.75f);
    place(settings, cat.image("res/bar.tga"), 55, 190);
    settings.layer([](float x, float y) {
        return (x >= 150 && x < 150 + 300 * 0.5f && y >= 210 && y < 237) ? rgb(0, 1, 0, 0.7f)
                                                                         : Rgba{};
    });
    place(settings, cat.image("res/soundfx.tga"), 160, 290);
    place(settings, cat.image("res/uncheck.tga"), 350, 290, 0.75f);
    place(settings, cat.image("res/antialias.tga"), 150, 380);
    place(settings, cat.image("res/backtomenu.tga"), 174, 540, 1.0f);
    text(settings, cat.image("res/new16.tga"), nullptr, 16, 200, 520, "Loading...", rgb(0, 0, 0));
    writePng(settings, dir + "/settings.png");
}

}  // namespace lumenfell::assets

namespace lumenfell::assets {

// Each sound gets one row of 64 pixels: its name, then its waveform, then its spectrum, the last
// two on the same two-second axis at 500 columns each. Sound past two seconds is not drawn.
void makeSoundSheet(const Catalogue& cat, const std::string& pngPath) {
    const int W = 500, H = 64, label = 120;
    const auto& sounds = cat.sounds();
    Image sheet(label + 2 * W, int(sounds.size()) * (H + 4), rgb(0.1f, 0.1f, 0.12f));
    const Font font(kSans);
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const auto& s = sounds[i];
        const int oy = int(i) * (H + 4);
        const Mask name = font.line(s.name, 12, 0);
        for (int y = 0; y < name.h; ++y)
            for (int x = 0; x < name.w && x < label; ++x)
                sheet.at(x + 4, oy + 20 + y) =
                    over(sheet.at(x + 4, oy + 20 + y), rgb(1, 1, 1), name.get(x, y));
        // Waveform on a time axis of 2 seconds.
        const float seconds = 2.0f;
        for (int x = 0; x < W; ++x) {
            const std::size_t a = std::size_t(x * seconds / W * s.rate),
                              b = std::size_t((x + 1) * seconds / W * s.rate);
            // Both start at 0, so the span always reaches the middle line, and columns past the
            // end of the sound draw just that line.
            float lo = 0, hi = 0;
            for (std::size_t k = a; k < b && k < s.samples.size(); ++k)
                lo = std::min(lo, s.samples[k]), hi = std::max(hi, s.samples[k]);
            for (int y = 0; y < H; ++y) {
                const float v = 1 - 2.0f * y / H;
                if (v <= hi && v >= lo)
                    sheet.at(label + x, oy + y) = rgb(0.4f, 0.9f, 0.5f);
            }
        }
        // Spectrum: a windowed transform every column, frequencies on a log scale.
        const int N = 512;
        for (int x = 0; x < W; ++x) {
            const std::size_t start = std::size_t(x * seconds / W * s.rate);
            // A column needs 512 samples after its start, so the spectrum ends a little before the
            // waveform.
            if (start + N >= s.samples.size())
                break;
            for (int y = 0; y < H; ++y) {
                // The bottom row is 80 Hz and the top about half the sample rate, with an equal
                // ratio from row to row. Such frequencies miss the even steps of a plain FFT, so
                // each row sums its own sine and cosine.
                const float f = 80 * std::pow(s.rate / 2 / 80, float(H - 1 - y) / (H - 1));
                double re = 0, im = 0;
                for (int k = 0; k < N; ++k) {
                    const double w = 0.5 - 0.5 * std::cos(2 * 3.14159265358979 * k / N);
                    const double ph = 2 * 3.14159265358979 * f * k / s.rate;
                    re += s.samples[start + k] * w * std::cos(ph),
                        im += s.samples[start + k] * w * std::sin(ph);
                }
                const float db = 20 * std::log10(float(std::sqrt(re * re + im * im)) + 1e-6f);
                // Maps -10 dB to black and 40 dB to full; 15 dB gives v = 0.5. The 1e-6 above
                // keeps silence from taking the logarithm of zero.
                const float v = clamp01((db + 10) / 50);
                sheet.at(label + W + x, oy + y) = rgb(v, v * v, v * 0.3f);
            }
        }
    }
    writePng(sheet, pngPath);
}

}  // namespace lumenfell::assets
