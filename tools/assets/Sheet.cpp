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
