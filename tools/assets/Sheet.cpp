// The contact sheet of every texture, for the README: each texture at up to 128
// pixels on a checkerboard (so transparency shows), in the order made.
#include "Assets.h"
#include "Text.h"

namespace lumenfell::assets {

void makeContactSheet(const Catalogue& cat, const std::string& pngPath) {
    const auto& names = cat.textureOrder();
    const int cell = 136, label = 14, cols = 10;
    const int rows = int(names.size() + cols - 1) / cols;
    Image sheet(cols * cell, rows * (cell + label), rgb(0.16f, 0.17f, 0.2f));
    const Font font(kSans);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Image& src = cat.image(names[i]);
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
        std::string name = names[i].substr(4);
        name = name.substr(0, name.size() - 4);
        const Mask text = font.line(name, 10, 0);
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

void makeModelSheet(const Catalogue& cat, const std::string& pngPath) {
    struct Entry {
        const char* model;
        const char* texture;  // nullptr: drawn in a flat colour
        bool board;           // stands on z = 0
        float scale;
        Rgba tint = rgb(1, 1, 1);
    };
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
