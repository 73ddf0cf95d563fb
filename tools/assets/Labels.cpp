// The menu captions, titles and small pictures of the interface, the cursor, the
// window icon and the maker's splash. Lettering is DejaVu Sans Bold, outlined
// and bevelled: yellow for what can be chosen, red for page titles, cream for
// plain labels. Captions that are seen side by side share one letter size on
// screen, however large each one's image is drawn.
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets.h"
#include "Noise.h"
#include "Text.h"

namespace lumenfell::assets {

namespace {

constexpr float kPi = 3.14159265358979f;

struct Style {
    Rgba top, bottom, outline;
};
const Style kChoice{rgb(1.0f, 1.0f, 0.72f), rgb(1.0f, 0.74f, 0.12f), rgb(0.28f, 0.13f, 0.0f)};
const Style kTitle{rgb(1.0f, 0.55f, 0.45f), rgb(0.82f, 0.08f, 0.06f), rgb(0.25f, 0.0f, 0.02f)};
const Style kLabel{rgb(1.0f, 1.0f, 1.0f), rgb(0.82f, 0.88f, 0.98f), rgb(0.05f, 0.12f, 0.3f)};
const Style kNote{rgb(1.0f, 0.8f, 0.4f), rgb(1.0f, 0.5f, 0.05f), rgb(0.25f, 0.1f, 0.0f)};

// Paints a coverage mask as bevelled, outlined lettering at (ox, oy). Lettering whose
// outline or shadow would reach the image's outermost pixels is refused: on screen it
// would end in a hard edge.
void paintLettering(Image& img, const Mask& m, int ox, int oy, float outline, const Style& s,
                    const std::string& text) {
    const Mask ring = dilate(m, outline);
    const Mask shadow =
        blur(shifted(dilate(m, outline), int(outline * 0.6f) + 1, int(outline * 0.8f) + 1),
             std::max(1, int(outline * 0.7f)));
    const Mask soft = blur(m, std::max(1, int(outline * 0.8f)));
    int top = m.h, bottom = 0;
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) {
            if (m.get(x, y) > 0.5f)
                top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    const float span = std::max(1, bottom - top);
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) {
            const int tx = ox + x, ty = oy + y;
            if (tx <= 0 || ty <= 0 || tx >= img.width() - 1 || ty >= img.height() - 1) {
                if (std::max({shadow.get(x, y), ring.get(x, y), m.get(x, y)}) > 0.5f / 255)
                    throw std::runtime_error("the lettering \"" + text + "\" does not fit its " +
                                             std::to_string(img.width()) + " by " +
                                             std::to_string(img.height()) + " image");
                continue;
            }
            Rgba c = img.at(tx, ty);
            c = over(c, rgb(0, 0, 0, 0.45f), shadow.get(x, y));
            c = over(c, s.outline, ring.get(x, y));
            const float t = clamp01((y - top) / span);
            Rgba fill = mix(s.top, s.bottom, t);
            // Light from the top left: brighter where the blurred shape falls off below right.
            const float bevel = (soft.get(x - 1, y - 1) - soft.get(x + 1, y + 1)) * 1.6f;
            fill = lit(fill, 1.0f + bevel * 0.6f);
            if (t < 0.45f)
                fill = mix(fill, rgb(1, 1, 1), 0.18f * (1 - t / 0.45f));
            c = over(c, fill, m.get(x, y));
            img.at(tx, ty) = c;
        }
    }
}

// The size at which a text's ink just fills a region of w by h pixels; the lettering is
// drawn at 92 % of it, so that its outline stays about within the region.
float fillingSize(const Font& f, const std::string& text, float rw, float rh) {
    const Mask probe = f.line(text, 100, 0);
    return 100 * std::min(rw / probe.w, rh / probe.h);
}

// Lettering of that size (see fillingSize) centred on the region (x, y, w, h) of the image.
void letterSized(Image& img, const Font& f, const std::string& text, float rx, float ry, float rw,
                 float rh, float size, const Style& s) {
    const float outline = std::max(1.5f, size * 0.075f);
    const int pad = int(outline * 2) + 2;
    const Mask m = f.line(text, size * 0.92f, pad);
    const int ox = int(rx + (rw - (m.w - 2 * pad)) / 2) - pad;
    const int oy = int(ry + (rh - (m.h - 2 * pad)) / 2) - pad;
    paintLettering(img, m, ox, oy, outline, s, text);
}

// Lettering fitted into the region (x, y, w, h) of the image, centred.
void letter(Image& img, const Font& f, const std::string& text, float rx, float ry, float rw,
            float rh, const Style& s) {
    letterSized(img, f, text, rx, ry, rw, rh, fillingSize(f, text, rw, rh), s);
}

// A caption that is seen beside others of its kind: its image, the region of the image its
// lettering is centred on, and how tall one pixel of the image shows on screen. A screen
// draws the whole power-of-two texture over its rectangle, so an image drawn at its
// texture's size shows at one pixel a pixel, and one drawn smaller shows its lettering
// smaller.
struct Caption {
    std::string text;
    int w, h;
    float rx, ry, rw, rh;
    float shown = 1.0f;
};

// A caption whose region is its image less a margin, a little less at the sides.
Caption framed(std::string text, int w, int h, float margin = 0.1f, float shown = 1.0f) {
    const float mx = w * margin * 0.6f, my = h * margin;
    return {std::move(text), w, h, mx, my, w - 2 * mx, h - 2 * my, shown};
}

// A caption on its own, as large as its framed region holds.
Image caption(const Font& f, const std::string& text, int w, int h, const Style& s,
              float margin = 0.1f) {
    const Caption c = framed(text, w, h, margin);
    Image img(w, h);
    letter(img, f, text, c.rx, c.ry, c.rw, c.rh, s);
    return img;
}

// The size on screen that a group of captions shares, so that their letters stand at
// one height: the largest that every caption's region holds.
float sharedSize(const Font& f, const std::vector<Caption>& group) {
    float size = std::numeric_limits<float>::max();
    for (const Caption& c : group)
        size = std::min(size, fillingSize(f, c.text, c.rw, c.rh) * c.shown);
    return size;
}

// A caption lettered at its group's size on screen (see sharedSize).
Image lettered(const Font& f, const Caption& c, float shared, const Style& s) {
    Image img(c.w, c.h);
    letterSized(img, f, c.text, c.rx, c.ry, c.rw, c.rh, shared / c.shown, s);
    return img;
}

Image checkBox(bool crossed) {
    Image img(128, 64);
    img.paint([&](float x, float y) {
        const float d = sdBox(x, y, 56, 28, 22, 22, 6);
        Rgba c{};
        c = over(c, rgb(0, 0, 0, 0.4f), cover(sdBox(x, y, 58, 30, 23, 23, 6)));
        c = over(c, rgb(0.2f, 0.12f, 0.02f), cover(d));
        c = over(c, mix(rgb(0.35f, 0.35f, 0.4f, 0.85f), rgb(0.15f, 0.15f, 0.2f, 0.85f), y / 64),
                 cover(d + 4));
        c = over(c, rgb(1.0f, 0.85f, 0.2f), cover(std::abs(d + 2) - 1.2f));
        if (crossed) {
            const float a = sdSegment(x, y, 44, 16, 68, 40), b = sdSegment(x, y, 68, 16, 44, 40);
            const float cross = std::min(a, b);
            c = over(c, rgb(0.3f, 0.0f, 0.0f), cover(cross - 5.5f));
            c = over(c, mix(rgb(1.0f, 0.5f, 0.4f), rgb(0.85f, 0.1f, 0.05f), y / 40),
                     cover(cross - 4));
        }
        return c;
    });
    return img;
}

// Plus and minus: yellow bars with the caption outline.
Image sign(int w, int h, float cx, float cy, bool plus) {
    Image img(w, h);
    img.paint([&](float x, float y) {
        float d = sdBox(x, y, cx, cy, 15, 4.5f, 2);
        if (plus)
            d = std::min(d, sdBox(x, y, cx, cy, 4.5f, 15, 2));
        Rgba c{};
        c = over(c, rgb(0, 0, 0, 0.45f),
                 cover(d - 2 - 1.5f + 0 * (x - cx)) * (y > cy - 20 ? 1.0f : 0.0f));
        c = over(c, kChoice.outline, cover(d - 2.5f));
        c = over(c, mix(kChoice.top, kChoice.bottom, clamp01((y - cy + 15) / 30)), cover(d));
        return c;
    });
    return img;
}

// The empty frame of a value bar; the game fills x 95 to 395, y 20 to 47.
Image barFrame() {
    Image img(512, 64);
    img.paint([&](float x, float y) {
        const float d = sdBox(x, y, 245, 33.5f, 156, 19, 8);
        Rgba c{};
        c = over(c, rgb(0, 0, 0, 0.35f), cover(sdBox(x, y, 248, 36.5f, 156, 19, 8)));
        c = over(c, kLabel.outline, cover(d));
        c = over(c, rgb(0.05f, 0.08f, 0.15f, 0.55f), cover(d + 3));
        c = over(c, mix(rgb(1, 1, 1), rgb(0.7f, 0.8f, 0.95f), y / 64),
                 cover(std::abs(d + 1.5f) - 1.2f));
        for (int k = 1; k < 10; ++k) {
            const float tx = 95 + 30 * k;
            c = over(c, rgb(1, 1, 1, 0.35f), cover(sdBox(x, y, tx, 50.5f, 0.6f, 2, 0)));
        }
        return c;
    });
    return img;
}

Image star(int s) {
    Image img(s, s);
    std::vector<float> pts;
    for (int k = 0; k < 10; ++k) {
        const float a = -kPi / 2 + k * kPi / 5, r = (k % 2 ? 0.42f : 1.0f) * s * 0.47f;
        pts.push_back(s / 2.0f + r * std::cos(a));
        pts.push_back(s / 2.0f + 0.04f * s + r * std::sin(a));
    }
    img.paint([&](float x, float y) {
        const float d = sdPolygon(x, y, pts);
        Rgba c{};
        c = over(c, rgb(0.35f, 0.18f, 0.0f), cover(d - s * 0.045f));
        const float shade = 1.1f - (y / s) * 0.35f + (x < s / 2.0f ? 0.08f : -0.04f);
        c = over(c, lit(rgb(1.0f, 0.82f, 0.15f), shade), cover(d));
        return c;
    });
    return img;
}

// Level-select cell: a pale domed button, tinted by the game.
Image levelBox() {
    Image img(64, 64);
    img.paint([&](float x, float y) {
        const float d = sdCircle(x, y, 32, 32, 21.5f);
        const float r = std::hypot(x - 32, y - 32) / 21.5f;
        Rgba c{};
        c = over(c, rgb(0, 0, 0, 0.3f), cover(sdCircle(x, y, 33.5f, 34, 22)));
        c = over(c, rgb(0.35f, 0.35f, 0.38f), cover(d));
        const float dome = std::sqrt(clamp01(1 - r * r));
        Rgba fill = lit(rgb(0.86f, 0.86f, 0.88f), 0.75f + 0.3f * dome - (x + y - 64) * 0.004f);
        const float glint = std::exp(-(std::pow(x - 25, 2.0f) + std::pow(y - 24, 2.0f)) / 30);
        fill = mix(fill, rgb(1, 1, 1), glint * 0.7f);
        c = over(c, fill, cover(d + 2));
        return c;
    });
    return img;
}

Image slotFrame() {
    Image img(64, 64);
    img.paint([&](float x, float y) {
        const float d = sdBox(x, y, 32, 32, 30, 30, 9);
        Rgba c{};
        c = over(c, rgb(0.2f, 0.2f, 0.2f, 0.8f), cover(std::abs(d + 3) - 3.2f));
        c = over(c, rgb(1, 1, 1), cover(std::abs(d + 3) - 2.0f));
        c = over(c, rgb(1, 1, 1, 0.12f), cover(d + 5));
        return c;
    });
    return img;
}

Image cursor() {
    Image img(64, 64);
    // The arrow's outlined tip lands on (3, 2) from the top left, where the hot spot
    // (3, 61 counted from the bottom) is; nothing is drawn above or left of it.
    std::vector<float> arrow{0, 0, 0, 37, 9, 29, 16, 44, 22, 41, 15, 26.5f, 27, 26.5f};
    for (std::size_t i = 0; i < arrow.size(); i += 2)
        arrow[i] += 3.6f, arrow[i + 1] += 2.9f;
    img.paint([&](float x, float y) {
        if (x < 3 || y < 2)
            return Rgba{};
        const float d = sdPolygon(x, y, arrow);
        Rgba c{};
        c = over(c, rgb(0, 0, 0, 0.35f), cover(sdPolygon(x - 2, y - 2, arrow) - 1.5f));
        c = over(c, rgb(0.05f, 0.05f, 0.08f), cover(d - 1.2f));
        c = over(c, mix(rgb(1, 1, 1), rgb(0.85f, 0.9f, 1.0f), y / 46), cover(d + 0.8f));
        return c;
    });
    return img;
}

Image windowIcon() {
    Image img(32, 32);
    img.paint([&](float x, float y) {
        Rgba c{};
        const float board = sdBox(x, y, 16, 22, 14, 7, 3);
        c = over(c, rgb(0.55f, 0.37f, 0.19f), cover(board));
        c = over(c, rgb(0.93f, 0.92f, 0.88f), cover(sdBox(x, y, 16, 20.5f, 12.5f, 4.5f, 2)));
        const float ball = sdCircle(x, y, 16, 13, 10);
        const float r = std::hypot(x - 16, y - 13) / 10;
        c = over(c, rgb(0.02f, 0.1f, 0.25f), cover(ball));
        Rgba b = lit(rgb(0.1f, 0.5f, 0.95f), 1.1f - 0.4f * r);
        b = mix(b, rgb(1, 1, 1),
                std::exp(-(std::pow(x - 12.5f, 2.0f) + std::pow(y - 9.5f, 2.0f)) / 5));
        c = over(c, b, cover(ball + 1));
        return c;
    });
    return img;
}

// The bonus-level banner icon: a glowing green exit ring with a ball rising out.
Image levelIcon() {
    Image img(60, 60);
    img.paint([&](float x, float y) {
        Rgba c{};
        const float rx = (x - 30) / 26, ry = (y - 42) / 10;
        const float ringD = std::abs(std::hypot(rx, ry) - 0.85f);
        c = over(c, rgb(0.3f, 1.0f, 0.4f, 0.85f), clamp01(1 - ringD * 7));
        const float ball = sdCircle(x, y, 30, 26, 13);
        const float r = std::hypot(x - 30, y - 26) / 13;
        c = over(c, rgb(0.05f, 0.1f, 0.2f), cover(ball));
        Rgba b = lit(rgb(0.95f, 0.8f, 0.2f), 1.15f - 0.45f * r);
        b = mix(b, rgb(1, 1, 1),
                std::exp(-(std::pow(x - 25.5f, 2.0f) + std::pow(y - 21, 2.0f)) / 10));
        c = over(c, b, cover(ball + 1.2f));
        if (y > 30)
            c = over(c, rgb(0.3f, 1.0f, 0.4f, 0.85f),
                     clamp01(1 - ringD * 7) * (ry > 0 ? 1.0f : 0.0f));
        return c;
    });
    return img;
}

Image pausedCaption(const Font& f) {
    Image img(128, 128);
    img.paint([&](float x, float y) {
        const float bars = std::min(sdBox(x, y, 50, 42, 9, 26, 3), sdBox(x, y, 78, 42, 9, 26, 3));
        Rgba c{};
        c = over(c, rgb(0, 0, 0, 0.4f),
                 cover(std::min(sdBox(x - 3, y - 3, 50, 42, 9, 26, 3),
                                sdBox(x - 3, y - 3, 78, 42, 9, 26, 3)) -
                       3));
        c = over(c, kChoice.outline, cover(bars - 3));
        c = over(c, mix(kChoice.top, kChoice.bottom, (y - 16) / 52), cover(bars));
        return c;
    });
    letter(img, f, "paused", 8, 80, 112, 40, kChoice);
    return img;
}

Image logo(const Font& f) {
    Image img(512, 256);
    const Mask probe = f.line("marbolix", 100, 0);
    const float size = 100 * std::min(470.0f / probe.w, 150.0f / probe.h);
    const int pad = 20;
    const Mask m = f.line("marbolix", size, pad);
    const Mask outer = dilate(m, 9), inner = dilate(m, 4.5f);
    const Mask shadow = blur(shifted(outer, 5, 7), 4);
    const Mask soft = blur(m, 3);
    const int ox = (512 - m.w) / 2, oy = 150 - m.h / 2;
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) {
            const int tx = ox + x, ty = oy + y;
            if (tx < 0 || ty < 0 || tx >= 512 || ty >= 256)
                continue;
            Rgba c{};
            c = over(c, rgb(0, 0, 0, 0.5f), shadow.get(x, y));
            c = over(c, rgb(0.05f, 0.1f, 0.3f), outer.get(x, y));
            c = over(c, mix(rgb(1.0f, 0.95f, 0.6f), rgb(1.0f, 0.65f, 0.1f), float(y) / m.h),
                     inner.get(x, y));
            // The letters are polished blue marble.
            const float u = float(tx) / 512, v = float(ty) / 256;
            const float swirl =
                std::abs(std::sin(u * 14 + v * 6 + fbm(u * 4, v * 4, 4, 5, 901) * 9));
            Rgba fill = mix(rgb(0.1f, 0.35f, 0.85f), rgb(0.35f, 0.75f, 1.0f), float(y) / m.h);
            fill = mix(fill, rgb(0.9f, 0.95f, 1.0f), std::pow(1 - swirl, 8.0f) * 0.8f);
            const float bevel = (soft.get(x - 2, y - 2) - soft.get(x + 2, y + 2)) * 1.5f;
            fill = lit(fill, 1.0f + bevel * 0.7f);
            c = over(c, fill, m.get(x, y));
            img.at(tx, ty) = c;
        }
    }
    return img;
}

// The maker's splash, 242 by 297: a lantern over a hill and the maker's name.
Image splash(const Font& bold, const Font& book) {
    const int W = 242, H = 297;
    Image img(W, H);
    img.paint([&](float x, float y) {
        Rgba c{};
        const float disc = sdCircle(x, y, 121, 110, 96);
        const float sky = clamp01((y - 20) / 180);
        Rgba inside = mix(rgb(0.1f, 0.15f, 0.4f), rgb(0.95f, 0.6f, 0.3f), sky);
        // The glow of the lantern.
        const float glow = std::exp(-std::pow(std::hypot(x - 121, y - 78) / 38, 2.0f));
        inside = mix(inside, rgb(1.0f, 0.95f, 0.7f), glow * 0.8f);
        // Two hills.
        const float hill1 = 150 + 18 * std::cos((x - 60) / 40);
        const float hill2 = 165 + 12 * std::cos((x - 180) / 30);
        if (y > hill1)
            inside = rgb(0.12f, 0.3f, 0.22f);
        if (y > hill2)
            inside = rgb(0.07f, 0.2f, 0.15f);
        // The lantern: a post on the hill, a lamp housing and its flame.
        const float post = sdBox(x, y, 121, 125, 2.5f, 30, 0);
        const float housing = sdBox(x, y, 121, 80, 13, 16, 3);
        const float roof = sdPolygon(x, y, {104, 66, 121, 52, 138, 66});
        const float frame = std::min({post, roof, std::abs(housing) - 2.5f});
        inside = mix(inside, rgb(0.1f, 0.08f, 0.12f), cover(frame));
        inside = mix(inside, rgb(1.0f, 0.9f, 0.5f), cover(housing + 3));
        inside = mix(inside, rgb(1, 1, 1), cover(sdCircle(x, y, 121, 82, 5)) * 0.9f);
        c = over(c, rgb(0.85f, 0.85f, 0.88f), cover(disc - 5));
        c = over(c, rgb(0.2f, 0.2f, 0.25f), cover(disc - 2));
        c = over(c, inside, cover(disc));
        return c;
    });
    letter(img, bold, "lumenfell", 10, 216, 222, 42,
           Style{rgb(0.35f, 0.4f, 0.6f), rgb(0.1f, 0.12f, 0.3f), rgb(0.85f, 0.88f, 0.95f)});
    letter(img, book, "games", 70, 262, 102, 24,
           Style{rgb(0.5f, 0.5f, 0.55f), rgb(0.35f, 0.35f, 0.4f), rgb(0.95f, 0.95f, 0.95f)});
    return img;
}

}  // namespace

void makeInterface(Catalogue& cat) {
    const Font bold(kSansBold), book(kSans);

    // The main menu's four choices; best times is drawn at 285 by 70 from its 512 by 128.
    // Play game is long for its image, so its region spans the image's width (its outline
    // and shadow still clear of the edges); settings, in a narrower image, sets the size.
    const Caption playGame{"play game", 216, 83, 0, 8.3f, 216, 66.4f},
        settingsChoice = framed("settings", 192, 84),
        bestTimes = framed("best times", 512, 128, 0.1f, 70.0f / 128),
        quitChoice = framed("quit", 102, 84);
    const float menu = sharedSize(bold, {playGame, settingsChoice, bestTimes, quitChoice});
    // The choices of the settings hub and the best-times screen, and the way back to the
    // menu that both show.
    const Caption back = framed("back to menu", 256, 64, 0.14f),
                  view = framed("view times", 238, 70), update = framed("update times", 283, 84),
                  display{"display settings", 256, 128, 4, 10, 248, 46},
                  audio{"audio settings", 256, 128, 4, 10, 248, 46},
                  controls{"controls setup", 256, 128, 4, 10, 248, 46};
    const float choices = sharedSize(bold, {back, view, update, display, audio, controls});
    // The plain labels of the audio, controls and video pages, alike on all three.
    const Caption music = framed("music", 107, 59), soundfx = framed("sound fx", 150, 70),
                  sense{"mouse sensitivity", 512, 128, 20, 14, 472, 62},
                  drag = framed("drag to move", 256, 64, 0.16f),
                  centre = framed("auto centre", 256, 64, 0.16f),
                  gamepad = framed("gamepad", 144, 70, 0.05f),
                  screenSize = framed("screen size", 192, 59),
                  res600 = framed("600 x 600", 160, 48, 0.05f),
                  res700 = framed("700 x 700", 162, 49, 0.05f),
                  res800 = framed("800 x 800", 160, 48, 0.05f),
                  res1000 = framed("1000 x 1000", 183, 48, 0.03f),
                  fullscreen = framed("fullscreen (F9)", 241, 70, 0.05f),
                  smoothing{"smoothing", 203, 105, 8, 6, 187, 56};
    const float labels = sharedSize(bold, {music, soundfx, sense, drag, centre, gamepad, screenSize,
                                           res600, res700, res800, res1000, fullscreen, smoothing});
    // The pause menu's options; restart also hangs below the result banner.
    const Caption cont{"continue", 256, 64, 34, 3, 200, 38},
        restart{"restart", 256, 64, 34, 3, 200, 38}, quitOption{"quit", 128, 64, 8, 3, 100, 42};
    const float options = sharedSize(bold, {cont, restart, quitOption});

    cat.texture("res/menu-logo.tga", logo(bold), true);
    cat.texture("res/menu-newgame.tga", lettered(bold, playGame, menu, kChoice), true);
    cat.texture("res/menu-settings.tga", lettered(bold, settingsChoice, menu, kChoice), true);
    cat.texture("res/menu-besttimes.tga", lettered(bold, bestTimes, menu, kChoice), true);
    cat.texture("res/menu-quit.tga", lettered(bold, quitChoice, menu, kChoice), true);
    cat.texture("res/chooselevel.tga", caption(bold, "choose level", 512, 128, kTitle, 0.12f),
                true);
    cat.texture("res/backtomenu.tga", lettered(bold, back, choices, kChoice), true);
    cat.texture("res/besttimes.tga", caption(bold, "best times", 237, 70, kTitle), true);
    cat.texture("res/bt_view.tga", lettered(bold, view, choices, kChoice), true);
    cat.texture("res/bt_update.tga", lettered(bold, update, choices, kChoice), true);
    {
        Image img(256, 128);
        letter(img, bold, "settings", 18, 34, 220, 60, kTitle);
        cat.texture("res/settings.tga", img, true);
    }
    cat.texture("res/displaysetup.tga", lettered(bold, display, choices, kChoice), true);
    cat.texture("res/audiosetup.tga", lettered(bold, audio, choices, kChoice), true);
    cat.texture("res/controlssetup.tga", lettered(bold, controls, choices, kChoice), true);
    cat.texture("res/music.tga", lettered(bold, music, labels, kLabel), true);
    cat.texture("res/soundfx.tga", lettered(bold, soundfx, labels, kLabel), true);
    cat.texture("res/check.tga", checkBox(true), true);
    cat.texture("res/uncheck.tga", checkBox(false), true);
    cat.texture("res/minus.tga", sign(64, 32, 26, 16, false), true);
    cat.texture("res/plus.tga", sign(64, 64, 26, 26, true), true);
    cat.texture("res/bar.tga", barFrame(), true);
    cat.texture("res/msense.tga", lettered(bold, sense, labels, kLabel), true);
    cat.texture("res/dragtomove.tga", lettered(bold, drag, labels, kLabel), true);
    cat.texture("res/autocenter.tga", lettered(bold, centre, labels, kLabel), true);
    cat.texture("res/gamepad.tga", lettered(bold, gamepad, labels, kLabel), true);
    cat.texture("res/screensize.tga", lettered(bold, screenSize, labels, kLabel), true);
    cat.texture("res/res600.tga", lettered(bold, res600, labels, kLabel), true);
    cat.texture("res/res700.tga", lettered(bold, res700, labels, kLabel), true);
    cat.texture("res/res800.tga", lettered(bold, res800, labels, kLabel), true);
    cat.texture("res/res1000.tga", lettered(bold, res1000, labels, kLabel), true);
    cat.texture("res/fullscreen.tga", lettered(bold, fullscreen, labels, kLabel), true);
    {
        Image img = lettered(bold, smoothing, labels, kLabel);
        letter(img, bold, "requires restart", 20, 66, 163, 32, kNote);
        cat.texture("res/antialias.tga", img, true);
    }
    cat.texture("res/option-continue.tga", lettered(bold, cont, options, kChoice), true);
    cat.texture("res/option-restart.tga", lettered(bold, restart, options, kChoice), true);
    cat.texture("res/option-quit.tga", lettered(bold, quitOption, options, kChoice), true);
    cat.texture("res/paused.tga", pausedCaption(bold), true);
    cat.texture("res/levelbox.tga", levelBox(), true);
    cat.texture("res/star.tga", star(32), true);
    cat.texture("res/select.tga", slotFrame(), true);
    cat.texture("res/balls/levelicon.tga", levelIcon(), true);
    cat.texture("res/cursor.tga", cursor(), true);
    cat.texture("res/icon.tga", windowIcon(), true);
    cat.texture("res/lmf-splash.tga", splash(bold, book), true);
}

}  // namespace lumenfell::assets
