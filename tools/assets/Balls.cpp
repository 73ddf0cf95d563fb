// Textures of the seven ball types. Round balls use a longitude-latitude map about
// the y axis; the eye and the eight ball use a map centred on their face
// (equal-area, so the face keeps its detail); the football has one pentagon and
// one hexagon panel that every panel of its model shares.
#include <cmath>

#include "Assets.h"
#include "Noise.h"
#include "Text.h"

namespace lumenfell::assets {

namespace {

constexpr float kPi = 3.14159265358979f;

// The top row looks along +y, the bottom row along -y, and x turns from +x towards +z. Pixel
// position (64, 64) of a 256 by 128 map gives about (0, 0, 1).
V3 equirectDir(float x, float y, int w, int h) {
    const float phi = x / w * 2 * kPi, theta = y / h * kPi;
    return {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
}

// Polar angle from the face for a pixel of a face-centred map.
float faceTheta(float x, float y, int s) {
    const float rho = std::hypot(x / s - 0.5f, y / s - 0.5f);
    // Here rho is sin(theta / 2) / 2, which makes the map equal-area: 0.25 gives about 1.05
    // radians and 0.5 the point behind. The min keeps asin in its domain in the corners, which all
    // count as the back.
    return 2 * std::asin(std::min(1.0f, 2 * rho));
}

Image standard() {
    const int W = 256, H = 128;
    Image img(W, H);
    img.paint([&](float x, float y) {
        const V3 d = equirectDir(x, y, W, H);
        // Ribbons wound around the ball, defined on the sphere itself.
        const float a = std::atan2(d.x, d.z);
        // The angle has whole-number factors, so the ribbons meet where atan2 jumps from pi to
        // -pi; d.y slants them.
        const float band1 = std::sin(a * 2 + d.y * 5.0f);
        const float band2 = std::sin(a * 3 - d.y * 4.0f + 1.3f);
        Rgba c = mix(rgb(0.05f, 0.35f, 0.75f), rgb(0.1f, 0.6f, 0.95f), 0.5f + 0.5f * d.y);
        c = mix(c, rgb(1, 1, 1), smooth(0.82f, 0.9f, band1));
        c = mix(c, rgb(1.0f, 0.85f, 0.25f), smooth(0.88f, 0.94f, band2));
        return c;
    });
    return img;
}

Image beach() {
    const int W = 256, H = 128;
    const Rgba gores[] = {rgb(0.95f, 0.15f, 0.15f), rgb(1.0f, 0.6f, 0.1f),
                          rgb(1.0f, 0.9f, 0.15f),   rgb(0.2f, 0.8f, 0.3f),
                          rgb(0.15f, 0.45f, 0.95f), rgb(0.65f, 0.25f, 0.85f)};
    Image img(W, H);
    img.paint([&](float x, float y) {
        const float v = y / H;
        if (v < 0.1f || v > 0.9f)
            return rgb(0.97f, 0.97f, 0.95f);
        const float g = x / W * 6;
        const int i = int(g) % 6;
        // Distance in pixels to the nearer gore border, a gore being about 42.7 pixels wide. At x
        // = 42.5, g is 0.996 and seam about 0.17, so that column is darkened.
        const float seam = std::min(g - std::floor(g), std::ceil(g) - g) * W / 6;
        Rgba c = gores[i];
        if (seam < 1.0f)
            c = lit(c, 0.8f);
        // The caps have already returned, so this darkens one row beside each: the centres y =
        // 13.5 and y = 114.5.
        if (std::abs(v - 0.1f) < 0.008f || std::abs(v - 0.9f) < 0.008f)
            c = lit(c, 0.8f);
        return c;
    });
    return img;
}

Image eye() {
    const int S = 256;
    Image img(S, S);
    img.paint([&](float x, float y) {
        const float th = faceTheta(x, y, S);
        const float ang = std::atan2(y - S / 2.0f, x - S / 2.0f);
        if (th < 0.2f)
            return rgb(0.02f, 0.02f, 0.03f);
        if (th < 0.5f) {
            // Streaks from 0 to 1, closed around the circle by the whole-number factors of ang.
            // Their weight below grows from 0 at the pupil's edge to fib at the rim.
            const float fib = 0.5f + 0.5f * std::sin(ang * 40 + th * 10) * std::sin(ang * 17);
            Rgba c =
                mix(rgb(0.1f, 0.55f, 0.35f), rgb(0.4f, 0.85f, 0.55f), fib * (th - 0.2f) / 0.3f);
            if (th > 0.45f)
                c = lit(c, 0.5f);
            return c;
        }
        Rgba c = mix(rgb(0.98f, 0.97f, 0.95f), rgb(0.95f, 0.75f, 0.72f), smooth(1.2f, 3.1f, th));
        // Veins running back from the iris.
        const float vein = std::abs(std::sin(ang * 7 + std::sin(th * 6 + ang * 3) * 0.8f));
        // Starting at 0.7 leaves a plain ring around the iris, which ends at 0.5. The limit widens
        // from 0.071 there to about 0.144 at the back.
        if (th > 0.7f && vein < 0.05f + 0.03f * th)
            c = mix(c, rgb(0.8f, 0.1f, 0.12f), 0.7f);
        return c;
    });
    return img;
}

Image eightBall(const Font& font) {
    const int S = 256;
    Image img(S, S);
    img.paint([&](float x, float y) {
        const float th = faceTheta(x, y, S);
        if (th < 0.62f)
            return rgb(0.97f, 0.97f, 0.94f);
        if (th < 0.66f)
            return rgb(0.6f, 0.6f, 0.6f);
        return rgb(0.06f, 0.06f, 0.08f);
    });
    const Mask eight = font.line("8", 40, 0);
    // Centring relies on the mask being no larger than the image, since at() has no bounds check.
    const int ox = (S - eight.w) / 2, oy = (S - eight.h) / 2;
    for (int y = 0; y < eight.h; ++y) {
        for (int x = 0; x < eight.w; ++x) {
            img.at(ox + x, oy + y) =
                over(img.at(ox + x, oy + y), rgb(0.05f, 0.05f, 0.05f), eight.get(x, y));
        }
    }
    return img;
}

Image football() {
    const int S = 128;
    Image img(S, S);
    img.paint([&](float x, float y) {
        const float u = x / S, v = y / S;
        const bool pent = u < 0.5f;
        const float cx = pent ? 0.25f : 0.75f;
        const int n = pent ? 5 : 6;
        // Distance to the panel's edge, as a fraction of its inner radius.
        const float ang = std::atan2(v - 0.5f, u - cx) + kPi / 2;
        const float sector = 2 * kPi / n;
        // Angle from the middle of the nearest edge. fmod keeps its dividend's sign, so 8 pi is
        // added to make it positive; that is 20 pentagon or 24 hexagon sectors, so the panel does
        // not turn.
        const float local = std::fmod(ang + 8 * kPi + sector / 2, sector) - sector / 2;
        const float r =
            std::hypot(u - cx, v - 0.5f) * std::cos(local) / (0.22f * std::cos(kPi / n));
        Rgba c = pent ? rgb(0.08f, 0.08f, 0.1f) : rgb(0.97f, 0.97f, 0.97f);
        c = lit(c, 1.05f - 0.15f * r * r);
        // Beyond the panel the shading above can reach black, but from r = 0.98 the mix is
        // complete and leaves plain seam grey.
        if (r > 0.9f)
            c = mix(c, rgb(0.35f, 0.35f, 0.38f), smooth(0.9f, 0.98f, r));
        return c;
    });
    return img;
}

Image pudding() {
    const int W = 256, H = 128;
    Image img(W, H);
    const float body = 0.75f;
    img.paint([&](float x, float y) {
        const float v = y / H;
        // Rows 0 to 95 hold the body, 96 to 111 the green strip and 112 to 127 the red one;
        // testing from the bottom up needs one bound each.
        if (v >= body + 0.125f) {
            const float k = 0.8f + 0.3f * std::sin(x / W * 2 * kPi * 4);
            return lit(rgb(0.85f, 0.08f, 0.1f), k);
        }
        if (v >= body) {
            Rgba c = rgb(0.1f, 0.5f, 0.18f);
            if (std::abs(x / W - 0.5f) < 0.01f)
                c = rgb(0.4f, 0.75f, 0.35f);
            return c;
        }
        const float th = v / body * kPi, ph = x / W * 2 * kPi;
        // The icing's lower edge stays between 0.44 and 1.0 radians from the top, and whole
        // multiples of ph make it meet itself at the sides.
        const float drip = 0.72f + 0.18f * std::sin(ph * 5) + 0.1f * std::sin(ph * 13 + 1);
        if (th < drip) {
            return lit(rgb(0.98f, 0.96f, 0.88f), 1.0f - 0.1f * th);
        }
        const float fruit = cells(x / W * 24, v / body * 12, 24, 501);
        Rgba c = lit(rgb(0.36f, 0.18f, 0.08f), 0.85f + 0.3f * fbm(x / W * 8, v * 4, 8, 4, 502));
        if (fruit < 0.18f)
            c = rgb(0.12f, 0.05f, 0.04f);
        else if (fruit > 0.62f && fruit < 0.66f)
            c = rgb(0.9f, 0.55f, 0.15f);
        if (th < drip + 0.04f)
            c = lit(c, 0.75f);
        return c;
    });
    return img;
}

}  // namespace

void makeBallTextures(Catalogue& cat) {
    const Font bold(kSansBold);
    cat.texture("res/ball.tga", standard(), false);
    cat.texture("res/eyeball.tga", eye(), false);
    cat.texture("res/beachball.tga", beach(), false);
    cat.texture("res/football.tga", football(), false);
    cat.texture("res/ball8.tga", eightBall(bold), false);
    cat.texture("res/balls/pudding.tga", pudding(), false);
}

}  // namespace lumenfell::assets
