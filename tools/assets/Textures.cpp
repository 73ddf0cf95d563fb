// Textures of the board: floors, walls, blocks, items, particles and the skies.
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "Assets.h"
#include "Noise.h"

namespace lumenfell::assets {

namespace {

constexpr float kPi = 3.14159265358979f;

// Tileable fractal noise over a texture of side `size`, `period` cells across.
float tile(float x, float y, float size, int period, int oct, std::uint32_t seed) {
    // One texture width equals `period` cells, so with size 256 and period 4 pixel 128 lands at
    // 2.0. The same period goes to fbm, and callers that scale x or y first stretch or squeeze the
    // grain.
    return fbm(x / size * period, y / size * period, period, oct, seed);
}

// Polished marble cut into tiles one level unit across (the floor texture spans
// four units), each tile from another part of the slab.
Image marble() {
    const int S = 256, T = 64;
    Image img(S, S);
    img.paint([&](float x, float y) {
        const int tx = int(x) / T, ty = int(y) / T;
        const float lx = x - tx * T, ly = y - ty * T;
        // The offsets are constant within a tile and differ between tiles: tile (1, 2) gets ox =
        // 59 and oy = 7. The noise therefore jumps at tile borders, where the grout hides the
        // break.
        const float ox = float((tx * 37 + ty * 11) % 64), oy = float((tx * 13 + ty * 29) % 64);
        const float turb = tile(x + ox * 4, y + oy * 4, S, 4, 6, 11);
        const float warp = tile(x, y, S, 8, 4, 12);
        // Neighbouring tiles lean their veins opposite ways, as in a chequerboard.
        const float dir = (tx + ty) % 2 ? 1.0f : -1.0f;
        // The absolute sine is 0 along evenly spaced slanted lines, and those zeros are the veins.
        // The turbulence added to the phase bends them out of straight.
        const float vein =
            std::abs(std::sin((x * dir + y) / S * 2 * kPi * 2 + turb * 9 + ox * 0.3f));
        const float fine = std::abs(std::sin((x - y * dir) / S * 2 * kPi * 5 + warp * 14));
        float v = 1 - std::pow(vein, 0.18f) * 0.55f - std::pow(fine, 0.1f) * 0.0f;
        // Inverts and sharpens the sine so that only pixels close to a zero stay strong: vein 0
        // gives 1, vein 0.1 gives about 0.27 and vein 1 gives 0.
        v = std::pow(clamp01(1 - std::pow(vein, 0.25f)), 1.6f);
        const float fineV = std::pow(clamp01(1 - std::pow(fine, 0.12f)), 2.0f);
        const float cloud = tile(x + ox * 2, y + oy * 2, S, 8, 5, 13);
        Rgba base = mix(rgb(0.95f, 0.94f, 0.91f), rgb(0.86f, 0.86f, 0.88f), cloud);
        base = mix(base, rgb(0.45f, 0.48f, 0.55f), v * 0.75f);
        base = mix(base, rgb(0.62f, 0.6f, 0.62f), fineV * 0.35f);
        // A small colour shift per tile, from 0 to 0.036. It takes the full amount from red, half
        // from green and none from blue, so the tinted tiles look cooler.
        const float tint = ((tx * 7 + ty * 3) % 4) * 0.012f;
        base = {base.r - tint, base.g - tint * 0.5f, base.b, 1};
        // Bevelled grout between the tiles.
        const float edge = std::min({lx, ly, T - lx, T - ly});
        if (edge < 1.2f)
            return lit(rgb(0.55f, 0.55f, 0.57f), 1.0f);
        if (edge < 3.0f) {
            // The light comes from the top left. A corner that touches both a light and a dark
            // side counts as dark, for instance lx = 1 with ly = 62.
            const bool lightSide = (lx < 3.0f || ly < 3.0f) && !(T - lx < 3.0f || T - ly < 3.0f);
            return lit(base, lightSide ? 1.06f : 0.86f);
        }
        return base;
    });
    return img;
}

// A wooden crate face: a frame of boards, planks across and a diagonal brace.
Image crate() {
    const int S = 256;
    Image img(S, S);
    const float frame = 26;
    img.paint([&](float x, float y) {
        const Rgba light = rgb(0.80f, 0.60f, 0.36f), dark = rgb(0.55f, 0.37f, 0.19f);
        // Takes its coordinates as along and across the board rather than x and y, so a caller
        // turns the grain by swapping the arguments. The grain is 12 times finer across than
        // along, which draws it out into fibres.
        auto wood = [&](float along, float across, std::uint32_t seed) {
            const float grain = tile(along * 0.25f, across * 3, S, 4, 4, seed);
            const float rings = std::sin(across * 0.9f + grain * 12) * 0.5f + 0.5f;
            return mix(light, dark, 0.25f + 0.45f * rings * grain);
        };
        const float inFrame = std::min({x, y, S - x, S - y});
        Rgba c;
        float h = 1;
        if (inFrame < frame) {
            // The corners belong to the horizontal boards, so the top and bottom run the full
            // width and the side boards butt against them.
            const bool vertical = (x < frame || S - x < frame) && !(y < frame || S - y < frame);
            c = vertical ? wood(y, x, 21) : wood(x, y, 22);
            c = lit(c, 0.92f);
            // Darkens two pixels at the outer edge and two at the inner edge, so the frame stands
            // apart from the panel.
            h = inFrame < 2 ? 0.7f : (frame - inFrame < 2 ? 0.75f : 1.0f);
        } else {
            // The brace runs from bottom left to top right.
            const float d = std::abs((x - frame) - (S - frame - y)) / std::sqrt(2.0f);
            // The brace's centre line is x + y = 256, and dividing by the root of 2 makes d a true
            // perpendicular distance. The brace is thus 32 pixels wide, with the last two on each
            // side shaded as its edge.
            if (d < 16) {
                // x + (S - y) grows along the brace, and 0.7 is close to 1 / sqrt(2), which turns
                // that sum back into a length in pixels.
                c = lit(wood((x + (S - y)) * 0.7f, d, 23), 0.97f);
                h = d > 14 ? 0.72f : 1.0f;
            } else {
                // The panel inside the frame is 204 pixels high, so each of the four planks takes
                // 51: y = 140 gives 114 / 51, plank 2. The index also shifts the grain, picks the
                // seed and darkens alternate planks, so no two look alike.
                const int plank = int((y - frame) / ((S - 2 * frame) / 4));
                const float py = std::fmod(y - frame, (S - 2 * frame) / 4);
                c = lit(wood(x + plank * 57, y, 24 + plank), 0.84f - 0.05f * (plank % 2));
                h = py < 2 ? 0.55f : 1.0f;
            }
        }
        // Nails at the frame's corners and where boards cross.
        for (float nx : {13.0f, S - 13.0f}) {
            for (float ny : {13.0f, S - 13.0f, S / 2.0f}) {
                const float d = std::hypot(x - nx, y - ny);
                // Nails are tested after the wood and return at once, so they cover the boards and
                // escape the shading in h. Their brightness falls from 1.2 at the centre to 0.72
                // at the rim.
                if (d < 3.2f)
                    return lit(rgb(0.35f, 0.33f, 0.32f), 1.2f - d * 0.15f);
            }
        }
        return lit(c, h);
    });
    return img;
}

// Brushed steel with a faint tread of raised diamonds.
Image metal() {
    const int S = 256;
    Image img(S, S);
    img.paint([&](float x, float y) {
        // The noise is squeezed in y and stretched in x, 80 to 1, which turns it into long brush
        // strokes running along x.
        const float brush = tile(x * 0.05f, y * 4, S, 4, 5, 31);
        const float mottle = tile(x, y, S, 4, 4, 32);
        float v = 0.55f + 0.18f * brush + 0.1f * (mottle - 0.5f);
        // Tread: diamonds on a 32-pixel lattice, lit from the top left.
        const float cx = std::fmod(x + (int(y / 32) % 2) * 16, 32.0f) - 16;
        // cx and cy are measured from the centre of a lattice cell. Odd rows are shifted by half a
        // cell, so the diamonds are staggered and the layout repeats every 64 pixels in y.
        const float cy = std::fmod(y, 32.0f) - 16;
        // The weights shape the diamond: the limit of 5.5 is reached 6.9 pixels sideways but 13.75
        // pixels up or down. Both are below the half cell of 16, so no diamond is cut off.
        const float d = std::abs(cx * 0.8f) + std::abs(cy * 0.4f);
        // The half facing the top left is raised and the other lowered, fading out towards the
        // diamond's edge.
        if (d < 5.5f)
            v += (cx + cy < 0 ? 0.08f : -0.08f) * smooth(5.5f, 3.0f, d);
        return rgb(v * 0.96f, v * 0.98f, v * 1.03f);
    });
    return img;
}

// A coloured door panel: bevelled frame, bolts and a band of stripes.
Image wall(Rgba col) {
    const int S = 128;
    Image img(S, S);
    img.paint([&](float x, float y) {
        const float n = tile(x, y, S, 8, 3, 41) - 0.5f;
        Rgba c = lit(col, 1 + n * 0.15f);
        const float edge = std::min({x, y, S - x, S - y});
        // Three zones from the outside in: a 10-pixel bevel with a darker line at the very edge, a
        // 3-pixel groove, then the flat panel.
        if (edge < 10) {
            const bool lightSide = (x < 10 || y < 10) && !(S - x < 10 || S - y < 10);
            c = lit(c, lightSide ? 1.25f : 0.7f);
            if (edge < 1.5f)
                c = lit(c, 0.5f);
        } else if (edge < 13) {
            c = lit(c, 0.6f);
        } else {
            // x + y is constant along diagonals, which makes the stripes slant. 32 divides 128, so
            // the stripes continue across the edges of a repeated panel. They are kept to a band
            // 18 pixels either side of the middle.
            const float stripe = std::fmod(x + y, 32.0f);
            if (std::abs(y - S / 2.0f) < 18 && stripe < 14)
                c = lit(c, 0.78f);
        }
        // Bolts come after the panel colour so that they replace it.
        for (float bx : {20.0f, S - 20.0f}) {
            for (float by : {20.0f, S - 20.0f}) {
                const float d = std::hypot(x - bx, y - by);
                // The last term lights the left side: three pixels left of the centre the factor
                // is 0.95, three pixels right it is 0.65.
                if (d < 4)
                    c = lit(rgb(0.8f, 0.8f, 0.82f), 1.1f - 0.1f * d + (x - bx) * -0.05f);
            }
        }
        return c;
    });
    return img;
}

// Glossy lacquered post: bands along the post, a highlight down one side.
Image peg(Rgba col) {
    const int S = 64;
    Image img(S, S);
    img.paint([&](float x, float y) {
        // x runs once around the post. The cosine makes one whole turn and the glint has died away
        // at both ends, so no seam shows where 0 meets 1.
        const float around = x / S;
        const float glint = std::exp(-std::pow((around - 0.3f) * 10, 2.0f));
        Rgba c = lit(col, 0.8f + 0.3f * std::cos((around - 0.3f) * 2 * kPi));
        // 64 rows hold four bands, each 3 pixels high.
        if (std::fmod(y, 16.0f) < 3)
            c = lit(c, 0.55f);
        return mix(c, rgb(1, 1, 1), glint * 0.6f);
    });
    return img;
}

// Pale timber for the rails, the grain running along them.
Image timber() {
    const int W = 256, H = 128;
    Image img(W, H);
    img.paint([&](float x, float y) {
        // Calls fbm directly because the picture is not square. A cell is 128 pixels long but only
        // 8 high, which draws the grain out along x.
        const float g = fbm(x / W * 2, y / H * 16, 2, 5, 51);
        const float rings = std::sin(y * 0.35f + g * 18) * 0.5f + 0.5f;
        Rgba c = mix(rgb(0.86f, 0.7f, 0.47f), rgb(0.66f, 0.47f, 0.27f), rings * 0.7f);
        // Scaling x by 0.6 makes the knot an oval, 15 pixels from centre to end along the grain
        // and 9 across it.
        const float knot = std::hypot((x - 170) * 0.6f, y - 60);
        if (knot < 9)
            c = mix(c, rgb(0.45f, 0.3f, 0.16f), smooth(9, 3, knot));
        return c;
    });
    return img;
}

// Glass pipe: clear body, rings once per unit and two highlights along its length.
Image tube() {
    const int S = 64;
    Image img(S, S);
    img.paint([&](float x, float y) {
        const float t = y / S;
        // y runs around the pipe. The main highlight sits at 0.3 of the turn, and the second, at
        // 0.72, is half as strong and slightly wider.
        const float hl = std::exp(-std::pow((t - 0.3f) * 18, 2.0f)) +
                         0.5f * std::exp(-std::pow((t - 0.72f) * 14, 2.0f));
        // The ring is split over the two ends of the picture, so it becomes one band where two
        // units of pipe meet.
        const float ring = (x < 4 || x > S - 2) ? 1.0f : 0.0f;
        // Opacity is built up from the clear body: 0.28 for bare glass, 0.73 on a ring and 0.88 in
        // the middle of the main highlight.
        const float a = clamp01(0.28f + 0.6f * hl + 0.45f * ring);
        const Rgba c = mix(rgb(0.55f, 0.85f, 1.0f), rgb(1, 1, 1), clamp01(hl + ring * 0.5f));
        return withAlpha(c, a);
    });
    return img;
}

// Energy bridge: bright filaments flowing across, tinted blue by the game.
Image plasma() {
    const int S = 128;
    Image img(S, S);
    img.paint([&](float x, float y) {
        const float w = tile(x, y, S, 4, 5, 61);
        // A filament lies where the sine crosses zero, six times over the height, and the noise w
        // makes it waver. Whole numbers of turns are used so that the top and bottom edges meet.
        const float f1 = std::abs(std::sin((y / S + w * 0.6f) * 2 * kPi * 3));
        // The x / S term slants this second set. It adds exactly two turns over the width, so the
        // left and right edges still agree.
        const float f2 = std::abs(std::sin((y / S - w * 0.4f + x / S) * 2 * kPi * 2));
        // The high powers keep only a narrow line around each zero: f1 = 0.1 leaves 0.53, while f1
        // = 0.5 leaves under 0.02.
        const float glow = std::pow(1 - f1, 6.0f) + 0.6f * std::pow(1 - f2, 8.0f);
        const float base = 0.35f + 0.25f * tile(x, y, S, 8, 3, 62);
        // The glow raises the opacity along with red and green, so the filaments are both whiter
        // and more solid than the haze between them.
        return rgb(clamp01(0.5f + glow), clamp01(0.7f + glow), 1.0f, clamp01(base + glow));
    });
    return img;
}

// One-way tile: dark slate with a glowing chevron pointing to the picture's top.
Image oneway() {
    const int S = 64;
    Image img(S, S);
    img.paint([&](float x, float y) {
        Rgba c = lit(rgb(0.2f, 0.24f, 0.28f), 0.9f + 0.2f * tile(x, y, S, 4, 3, 71));
        const float edge = std::min({x, y, S - x, S - y});
        if (edge < 3)
            c = lit(c, 0.6f);
        // Chevron: a wide "^" whose arms run down from the point at the top.
        const float cx = std::abs(x - S / 2.0f);
        // This is the vertical distance to the arm, not the perpendicular one. The arm's centre
        // starts at y = 14 on the middle line and is at 22.5 ten pixels to either side.
        const float d = std::abs((y - 14) - cx * 0.85f);
        // 99 lies beyond both limits tested below, so it switches the arm off outside its box. The
        // second chevron is the same shape 20 pixels lower.
        const float arm = (cx < 22 && y > 10) ? d : 99;
        const float d2 = std::abs((y - 34) - cx * 0.85f);
        const float arm2 = (cx < 22 && y > 30) ? d2 : 99;
        const float m = std::min(arm, arm2);
        if (m < 9)
            c = mix(c, rgb(0.3f, 1.0f, 0.45f), smooth(9, 5, m));
        else if (m < 12)
            c = mix(c, rgb(0.2f, 0.6f, 0.3f), 0.4f * smooth(12, 9, m));
        return c;
    });
    return img;
}

// The wait pad: a round hazard-striped plate with a raised yellow centre.
Image opener() {
    const int S = 128;
    Image img(S, S);
    img.paint([&](float x, float y) {
        const float cx = x - S / 2.0f, cy = y - S / 2.0f, r = std::hypot(cx, cy);
        // r - 62 is negative inside the plate, so cover gives the opacity of a disc of radius 62.
        // Pixels it leaves empty return early as fully transparent.
        const float a = cover(r - 62);
        if (a <= 0)
            return Rgba{};
        Rgba c;
        if (r > 44) {
            const float ang = std::atan2(cy, cx);
            // The angle scaled by 16 runs from -8 to 8, and adding 8 keeps the fmod input from
            // going negative. The whole number 16 hides the seam where atan2 jumps, and the r term
            // skews the stripes.
            const bool stripe = std::fmod(ang / (2 * kPi) * 16 + r * 0.04f + 8, 1.0f) < 0.5f;
            c = stripe ? rgb(0.95f, 0.78f, 0.1f) : rgb(0.12f, 0.12f, 0.12f);
            if (r > 59)
                c = lit(c, 0.6f);
        } else if (r > 40) {
            c = rgb(0.3f, 0.3f, 0.3f);
        } else {
            // Combines a falloff from 1.15 at the centre to 0.8 at the edge with a slope that
            // brightens the top left.
            const float k = 1.15f - 0.35f * (r / 40) - (cx + cy) * 0.004f;
            c = lit(rgb(1.0f, 0.82f, 0.2f), k);
            if (std::abs(r - 22) < 2)
                c = lit(c, 0.7f);
        }
        return withAlpha(c, a);
    });
    return img;
}

// Switch face, seen from above: dark rim and a domed button in its colour.
Image switchFace(Rgba col, bool on) {
    const int S = 128;
    Image img(S, S);
    img.paint([&](float x, float y) {
        const float cx = x - S / 2.0f, cy = y - S / 2.0f, r = std::hypot(cx, cy);
        const float a = cover(r - 63);
        if (a <= 0)
            return Rgba{};
        Rgba c;
        if (r > 50) {
            c = lit(rgb(0.32f, 0.33f, 0.36f), 1.1f - (cx + cy) * 0.004f);
        } else if (r > 47) {
            c = rgb(0.12f, 0.12f, 0.14f);
        } else {
            // The height of a half sphere over the cap: 1 at the centre, 0 at r = 47.
            const float dome = std::sqrt(clamp01(1 - (r / 47) * (r / 47)));
            // An unlit cap is shaded from 0.55 at its edge to 1.0 at the centre, a lit one from
            // 0.95 to 1.4, so the two states differ even at the rim.
            c = lit(col, (on ? 0.95f : 0.55f) + 0.45f * dome);
            const float glint = std::exp(-(std::pow(cx + 16, 2.0f) + std::pow(cy + 16, 2.0f)) / 90);
            c = mix(c, rgb(1, 1, 1), glint * 0.8f);
            // The lit cap glows from the centre: the blend is 0.7 there and about 0.42 at r = 10.
            if (on)
                c = mix(c, rgb(1, 1, 0.9f), std::exp(-r * r / 200) * 0.7f);
            // A ring symbol pressed into the cap.
            if (std::abs(r - 20) < 3)
                c = lit(c, on ? 1.3f : 0.7f);
        }
        return withAlpha(c, a);
    });
    return img;
}

// A soft round dot. The colour is plain white in every pixel and the shape lives in the alpha
// alone, so blended edges pick up no dark fringe.
Image particle() {
    const int S = 64;
    Image img(S, S);
    img.paint([&](float x, float y) {
        const float r = std::hypot(x - S / 2.0f, y - S / 2.0f) / (S / 2.0f);
        // Taking off 0.02 cuts the endless tail of the bell curve, which reaches 0 near r = 0.94.
        // The second factor starts fading at r = 0.83, so the dot ends smoothly inside the square.
        const float a = clamp01(std::exp(-r * r * 4.5f) * 1.05f - 0.02f) * clamp01((1 - r) * 6);
        return rgb(1, 1, 1, a);
    });
    return img;
}

// A thin white circle with a wider, fainter glow slightly inside it, again drawn in the alpha
// alone.
Image ring() {
    const int S = 128;
    Image img(S, S);
    img.paint([&](float x, float y) {
        const float r = std::hypot(x - S / 2.0f, y - S / 2.0f) / (S / 2.0f);
        const float band = std::exp(-std::pow((r - 0.86f) / 0.06f, 2.0f));
        const float glow = 0.25f * std::exp(-std::pow((r - 0.8f) / 0.16f, 2.0f));
        // The last factor fades the ring out from r = 0.92 to nothing at r = 1, so the glow isn't
        // cut off at the sides of the square.
        return rgb(1, 1, 1, clamp01(band + glow) * clamp01((1 - r) * 12));
    });
    return img;
}

// Bouncer, mapped around the post (u) and from the top's centre down (v).
Image bouncer() {
    const int S = 128;
    Image img(S, S);
    img.paint([&](float x, float y) {
        const float v = y / S, u = x / S;
        // The tests run from the top down and each relies on the earlier ones having failed, so a
        // limit is only the lower edge of its band. Keep them in rising order.
        if (v < 0.1f)
            return rgb(1.0f, 0.85f, 0.2f);
        if (v < 0.2f)
            return rgb(0.95f, 0.95f, 0.95f);
        if (v < 0.36f)
            return rgb(0.9f, 0.15f, 0.12f);
        if (v < 0.6f) {  // rubber ring
            // The half sine brightens from 0.25 at the ring's edges to 0.5 in its middle, which
            // makes the rubber look round.
            const float k = 0.25f + 0.25f * std::sin((v - 0.36f) / 0.24f * kPi);
            return rgb(k * 0.9f, k * 0.9f, k);
        }
        if (v < 0.9f) {
            // Eight whole pairs of stripes go round the post, so the pattern closes at the seam.
            const bool stripe = std::fmod(u * 8, 1.0f) < 0.5f;
            return stripe ? rgb(0.95f, 0.95f, 0.95f) : rgb(0.9f, 0.15f, 0.12f);
        }
        return rgb(0.25f, 0.25f, 0.28f);
    });
    return img;
}

// Bumper: an orange target with black chevrons between bright rims.
Image bumper() {
    const int S = 128;
    Image img(S, S);
    img.paint([&](float x, float y) {
        const float edge = std::min({x, y, S - x, S - y});
        Rgba c = rgb(1.0f, 0.55f, 0.08f);
        // The rim darkens outwards, from 1.0 where it meets the face to 0.76 at the very edge.
        if (edge < 8)
            return lit(rgb(1.0f, 0.95f, 0.75f), 1.0f - (8 - edge) * 0.03f);
        if (std::abs(y - S / 2.0f) < 26) {
            // Adding the distance from the middle row bends upright bars into chevrons whose tips
            // point towards larger x. Of every 32 pixels 14 are black, and the 200 only slides the
            // pattern by 8.
            const bool black = std::fmod(x + std::abs(y - S / 2.0f) + 200, 32.0f) < 14;
            if (black)
                c = rgb(0.1f, 0.08f, 0.06f);
        }
        return lit(c, 0.9f + 0.15f * tile(x, y, S, 4, 3, 81));
    });
    return img;
}

// Fan: four regions, front plate, side vents, the dark duct and the blades.
Image fan() {
    const int S = 128, H = S / 2;
    Image img(S, S);
    img.paint([&](float x, float y) {
        // Each quarter is 64 pixels wide and drawn in its own coordinates from 0 to 64, while qx
        // and qy choose which region it is.
        const float lx = std::fmod(x, float(H)), ly = std::fmod(y, float(H));
        const int qx = int(x) / H, qy = int(y) / H;
        const float edge = std::min({lx, ly, H - lx, H - ly});
        Rgba c;
        if (qy == 0 && qx == 0) {  // front plate
            c = rgb(0.22f, 0.5f, 0.55f);
            // On this bevel the light side wins at a shared corner, the reverse of the marble
            // tiles and the door panels.
            if (edge < 4)
                c = lit(c, lx < 4 || ly < 4 ? 1.3f : 0.7f);
            for (float b : {7.0f, H - 7.0f}) {
                for (float bb : {7.0f, H - 7.0f}) {
                    if (std::hypot(lx - b, ly - bb) < 2.5f)
                        c = rgb(0.85f, 0.85f, 0.85f);
                }
            }
        } else if (qy == 0) {  // side vents
            c = rgb(0.25f, 0.52f, 0.57f);
            // Dark slots take 3 of every 8 rows and stop 6 pixels short of the quarter's edge, so
            // they don't run into the neighbouring regions.
            if (std::fmod(ly, 8.0f) < 3 && edge > 6)
                c = rgb(0.08f, 0.12f, 0.14f);
        } else if (qx == 0) {  // duct
            c = lit(rgb(0.12f, 0.14f, 0.16f), 0.8f + 0.4f * (ly / H));
        } else {  // blades
            // The blade changes from white to red along lx, between 48 and about 51 pixels, which
            // leaves a red tip.
            c = mix(rgb(0.92f, 0.92f, 0.95f), rgb(0.9f, 0.2f, 0.15f),
                    smooth(H * 0.75f, H * 0.8f, lx));
        }
        return c;
    });
    return img;
}

// Teleport pad from above: metal rim and a glowing spiral.
Image teleport() {
    const int S = 128;
    Image img(S, S);
    img.paint([&](float x, float y) {
        // Here r is a fraction of the half width, so the rim beginning at 0.86 starts about 55
        // pixels out. cx and cy stay in pixels.
        const float cx = x - S / 2.0f, cy = y - S / 2.0f, r = std::hypot(cx, cy) / (S / 2.0f);
        if (r > 0.86f) {
            // Twelve notches, each 0.15 of a 30-degree step, or 4.5 degrees wide. Adding 12 keeps
            // the value positive for fmod when the angle is negative.
            const float notch = std::fmod(std::atan2(cy, cx) / (2 * kPi) * 12 + 12, 1.0f) < 0.15f;
            return lit(rgb(0.6f, 0.62f, 0.68f), (notch ? 0.6f : 1.05f) - (cx + cy) * 0.003f);
        }
        if (r > 0.8f)
            return rgb(0.15f, 0.15f, 0.2f);
        const float ang = std::atan2(cy, cx);
        // The factor 3 gives three arms, and being whole it leaves no seam where the angle jumps.
        // The r term winds each arm by 11.2 / 3, about 3.7 radians, between the centre and r =
        // 0.8.
        const float spiral = std::sin(ang * 3 + r * 14) * 0.5f + 0.5f;
        const float core = std::exp(-r * r * 8);
        Rgba c = mix(rgb(0.15f, 0.1f, 0.45f), rgb(0.3f, 0.85f, 1.0f), spiral * (1 - r));
        return mix(c, rgb(1, 1, 1), core * 0.9f);
    });
    return img;
}

// Creature skin: fur above (v 0 to 0.5), the eye below left, horns and feet right.
Image creature(bool electric) {
    const int S = 128;
    Image img(S, S);
    const Rgba furA = electric ? rgb(0.15f, 0.55f, 1.0f) : rgb(0.62f, 0.2f, 0.72f);
    const Rgba furB = electric ? rgb(0.05f, 0.2f, 0.55f) : rgb(0.35f, 0.08f, 0.45f);
    img.paint([&](float x, float y) {
        if (y < S / 2.0f) {
            // 32 cells across against 6 down the full height stretch the noise into upright
            // strands. The period of 32 matches the width, as the skin goes round the body.
            const float strands = fbm(x / S * 32, y / S * 6, 32, 3, electric ? 91u : 92u);
            Rgba c = mix(furB, furA, clamp01(strands * 1.6f - 0.2f));
            if (y < 4)
                c = lit(c, 1.1f);
            if (electric) {
                // Crackling veins where the noise crosses its middle.
                const float vein = std::abs(fbm(x / S * 6, y / S * 3, 6, 4, 93) - 0.5f);
                // Only noise values very near 0.5 are coloured, which traces thin winding contour
                // lines rather than patches.
                c = mix(c, rgb(1, 1, 0.55f), smooth(0.035f, 0.01f, vein));
            }
            return c;
        }
        // Coordinates within the lower quarter, so the eye's centre is (32, 32) there.
        const float lx = x - (x < S / 2.0f ? 0 : S / 2.0f), ly = y - S / 2.0f;
        if (x < S / 2.0f) {  // eye, mapped with its pupil at the centre
            const float r = std::hypot(lx - 32, ly - 32);
            // Tested from the inside out: pupil, then iris, with the white filling the rest of the
            // quarter.
            if (r < 6)
                return rgb(0.02f, 0.02f, 0.02f);
            if (r < 11)
                return electric ? rgb(1.0f, 0.85f, 0.1f) : rgb(0.2f, 0.75f, 0.25f);
            return rgb(0.97f, 0.97f, 0.95f);
        }
        return electric ? rgb(1.0f, 0.85f, 0.2f) : rgb(1.0f, 0.62f, 0.15f);
    });
    return img;
}

// Token coins: a rim and a symbol on the face.
Image coin(Rgba face, Rgba rim, Rgba symbol, bool lightning) {
    const int S = 128;
    Image img(S, S);
    img.paint([&](float x, float y) {
        const float cx = x - S / 2.0f, cy = y - S / 2.0f, r = std::hypot(cx, cy);
        // The rim colour runs on into the corners at full opacity, so the picture itself isn't cut
        // to a circle.
        if (r > 52)
            return lit(rim, 1.1f - (cx + cy) * 0.004f);
        if (r > 48)
            return lit(rim, 0.6f);
        Rgba c = lit(face, 1.05f - r * 0.006f - (cx + cy) * 0.002f);
        float d;
        if (lightning) {
            // Corners are listed as x, y pairs in pixels of the 128-pixel square.
            d = sdPolygon(x, y, {70, 14, 38, 68, 60, 68, 52, 114, 90, 54, 68, 54, 82, 14});
        } else {
            // Four arrows pointing at a small dot: shrinking.
            d = sdCircle(x, y, 64, 64, 9);
            for (int k = 0; k < 4; ++k) {
                const float a = k * kPi / 2, ca = std::cos(a), sa = std::sin(a);
                // Turns a point in the arrow's own frame, u outwards from the centre and v across,
                // into pixels. For k = 1 the point (22, 0) becomes (64, 86), below the dot.
                auto P = [&](float u, float v) {
                    return std::vector<float>{64 + ca * u - sa * v, 64 + sa * u + ca * v};
                };
                std::vector<float> tri;
                // The tip is at u = 22 and the base at 36, so the arrow points inwards.
                for (const auto& [u, v] :
                     std::array<std::pair<float, float>, 3>{{{22, 0}, {36, -12}, {36, 12}}}) {
                    auto p = P(u, v);
                    tri.insert(tri.end(), p.begin(), p.end());
                }
                // The smaller of two signed distances is their union, so d gathers the dot, the
                // heads and the shafts into one shape.
                d = std::min(d, sdPolygon(x, y, tri));
                // Subtracting 4 thickens the segment into a shaft 8 pixels wide. It starts at 34,
                // inside the head, so no gap opens between them.
                d = std::min(
                    d, sdSegment(x, y, P(34, 0)[0], P(34, 0)[1], P(44, 0)[0], P(44, 0)[1]) - 4);
            }
        }
        // The shape grown by 2.5 pixels is laid down dark first, then the symbol covers its
        // middle, leaving an outline.
        c = mix(c, lit(face, 0.45f), cover(d - 2.5f));
        return mix(c, symbol, cover(d));
    });
    return img;
}

// Skies: drawn whole behind every screen and turned about the view axis, so
// they are radial in character; one for each band of rows in play.
Image sky(int kind) {
    const int S = 512;
    Image img(S, S);
    // The seed depends on the kind alone, so each sky has its own stars and gets the same ones on
    // every run.
    Rng rng(1000 + kind);
    std::vector<std::array<float, 4>> stars;
    for (int i = 0; i < 900; ++i) {
        // A star holds x, y, radius and brightness. The braces fix the order of the random draws
        // from left to right, so changing the order of the fields changes the whole star field.
        stars.push_back(
            {rng.uniform() * S, rng.uniform() * S, rng.range(0.4f, 1.3f), rng.uniform()});
    }
    img.paint([&](float x, float y) {
        // r is 1 at the middle of each side and about 1.41 in the corners, hence the clamping in
        // the gradients below.
        const float cx = x / S - 0.5f, cy = y / S - 0.5f, r = std::hypot(cx, cy) * 2;
        const float clouds = fbm(x / S * 4, y / S * 4, 4, 6, 200 + kind);
        Rgba c;
        switch (kind) {
            case 0: {  // clear day
                c = mix(rgb(0.45f, 0.72f, 0.98f), rgb(0.2f, 0.45f, 0.85f), clamp01(r * 0.8f));
                const float cl = smooth(0.5f, 0.75f, clouds);
                c = mix(c, rgb(1, 1, 1), cl * 0.9f);
                // Shade goes on after the white and only where the noise is thickest, which gives
                // the clouds some body.
                c = mix(c, rgb(0.8f, 0.85f, 0.95f), cl * smooth(0.7f, 0.85f, clouds) * 0.5f);
                break;
            }
            case 1: {  // late afternoon
                c = mix(rgb(1.0f, 0.82f, 0.55f), rgb(0.45f, 0.5f, 0.8f), clamp01(r * 0.85f));
                const float cl = smooth(0.5f, 0.7f, clouds);
                // A second, higher threshold picks out the hearts of the clouds for a paler tone.
                const float core = smooth(0.68f, 0.85f, clouds);
                c = mix(c, rgb(1.0f, 0.72f, 0.6f), cl * 0.85f);
                c = mix(c, rgb(1.0f, 0.93f, 0.85f), core * 0.7f);
                break;
            }
            case 2: {  // dusk
                c = mix(rgb(0.35f, 0.3f, 0.6f), rgb(0.08f, 0.12f, 0.3f), clamp01(r));
                c = mix(c, rgb(0.9f, 0.45f, 0.5f), smooth(0.55f, 0.8f, clouds) * 0.5f);
                break;
            }
            case 3: {  // night with a glow of light bands
                c = mix(rgb(0.05f, 0.1f, 0.25f), rgb(0.01f, 0.02f, 0.08f), clamp01(r));
                // (0.8, 0.6) has length 1, so the sum is the distance from a slanted line through
                // the centre. The cloud noise bends that line, and the band falls to 1/e at a
                // seventh of the picture's width.
                const float band =
                    std::exp(-std::pow((cx * 0.8f + cy * 0.6f + (clouds - 0.5f) * 0.3f) * 7, 2.0f));
                c = mix(c, rgb(0.2f, 0.85f, 0.6f), band * 0.35f);
                break;
            }
            default: {  // deep space
                c = rgb(0.02f, 0.01f, 0.05f);
                const float neb = smooth(0.45f, 0.85f, clouds);
                // A second noise with its own seed and a coarser grid, so the blue haze doesn't
                // follow the purple one.
                const float neb2 = smooth(0.5f, 0.9f, fbm(x / S * 3, y / S * 3, 3, 6, 301));
                c = mix(c, rgb(0.55f, 0.12f, 0.5f), neb * 0.7f);
                c = mix(c, rgb(0.1f, 0.35f, 0.75f), neb2 * 0.6f);
                break;
            }
        }
        return c;
    });
    // Stars are blended over the finished picture, so this has to come after paint.
    if (kind >= 2) {
        // No count may exceed the 900 stars generated above, since the loop indexes that list
        // directly.
        const int count = kind == 2 ? 120 : (kind == 3 ? 500 : 900);
        for (int i = 0; i < count; ++i) {
            const auto& s = stars[i];
            const int x0 = int(s[0]), y0 = int(s[1]);
            // Two pixels each way are enough: the largest radius is 1.3, and the pixels beyond are
            // at least 1.5 away.
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    // Wraps stars over the edges. S is added first because % keeps the sign of a
                    // negative number: -2 becomes 510.
                    const int x = (x0 + dx + S) % S, y = (y0 + dy + S) % S;
                    // Measured from the unwrapped position, so the part of a star that lands on
                    // the opposite edge keeps its shape.
                    const float d = std::hypot(x0 + dx + 0.5f - s[0], y0 + dy + 0.5f - s[1]);
                    // The radius less the distance gives a soft edge, scaled by brightness: radius
                    // 1.0, distance 0.4 and brightness 0.5 give 0.6 * 0.75 = 0.45. Brighter stars
                    // are also yellower.
                    const float k = clamp01(s[2] - d) * (0.5f + 0.5f * s[3]);
                    img.at(x, y) = over(img.at(x, y), rgb(1, 1, 0.95f - 0.2f * s[3], k));
                }
            }
        }
    }
    return img;
}

}  // namespace

// Paints each picture and hands it to the catalogue under its path. The last argument is true for
// exactly those pictures whose painter writes an alpha below 1, so change it together with the
// painter.
void makeWorldTextures(Catalogue& cat) {
    cat.texture("res/floors/marble.tga", marble(), false);
    cat.texture("res/crate.tga", crate(), false);
    cat.texture("res/metal.tga", metal(), false);
    cat.texture("res/redwall.tga", wall(rgb(0.82f, 0.16f, 0.14f)), false);
    cat.texture("res/bluewall.tga", wall(rgb(0.18f, 0.35f, 0.85f)), false);
    cat.texture("res/yellowwall.tga", wall(rgb(0.95f, 0.78f, 0.15f)), false);
    cat.texture("res/redpeg.tga", peg(rgb(0.85f, 0.15f, 0.12f)), false);
    cat.texture("res/bluepeg.tga", peg(rgb(0.15f, 0.35f, 0.9f)), false);
    cat.texture("res/yellowpeg.tga", peg(rgb(0.95f, 0.8f, 0.12f)), false);
    cat.texture("res/wood2.tga", timber(), false);
    cat.texture("res/tube.tga", tube(), true);
    cat.texture("res/plasma.tga", plasma(), true);
    cat.texture("res/oneway.tga", oneway(), false);
    cat.texture("res/opener.tga", opener(), true);
    cat.texture("res/redswitch.tga", switchFace(rgb(0.9f, 0.12f, 0.1f), false), true);
    cat.texture("res/redswitch-on.tga", switchFace(rgb(1.0f, 0.25f, 0.2f), true), true);
    cat.texture("res/blueswitch.tga", switchFace(rgb(0.15f, 0.3f, 0.95f), false), true);
    cat.texture("res/blueswitch-on.tga", switchFace(rgb(0.3f, 0.5f, 1.0f), true), true);
    cat.texture("res/particle1.tga", particle(), true);
    cat.texture("res/ring.tga", ring(), true);
    cat.texture("res/bouncer.tga", bouncer(), false);
    cat.texture("res/bumper.tga", bumper(), false);
    cat.texture("res/fan.tga", fan(), false);
    cat.texture("res/teleport.tga", teleport(), false);
    cat.texture("res/fuggle.tga", creature(false), false);
    cat.texture("res/efuggle.tga", creature(true), false);
    cat.texture("res/shrink.tga",
                coin(rgb(0.55f, 0.3f, 0.85f), rgb(0.85f, 0.8f, 0.9f), rgb(1, 1, 1), false), false);
    cat.texture(
        "res/fast.tga",
        coin(rgb(0.95f, 0.45f, 0.1f), rgb(0.95f, 0.85f, 0.6f), rgb(1.0f, 0.95f, 0.3f), true),
        false);
    // The position in this list is the kind passed to sky, so reordering the names swaps the
    // skies. The fifth, index 4, takes the default case.
    const char* skies[] = {"res/backg.tga", "res/backg2.tga", "res/backg3.tga", "res/backg4.tga",
                           "res/backg5.tga"};
    for (int i = 0; i < 5; ++i)
        cat.texture(skies[i], sky(i), false);
}

}  // namespace lumenfell::assets
