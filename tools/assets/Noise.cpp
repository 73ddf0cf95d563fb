/*
 * Turns grid coordinates and a seed into repeatable pseudo-random values, and builds smooth noise,
 * layered noise and cell distances from them. No state is kept, so equal arguments give equal
 * results. Coordinates are wrapped by the period before they are hashed, which makes the results
 * tile; a period of 0 would divide by zero.
 */
#include "Noise.h"

#include <cmath>

namespace lumenfell::assets {

namespace {

std::uint32_t hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        seed * 0x9E3779B9u ^ std::uint32_t(x) * 0x85EBCA6Bu ^ std::uint32_t(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float lattice(int x, int y, int period, std::uint32_t seed) {
    // The second modulo brings negatives into range: -1 with period 4 gives -1, then 3.
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    return (hash(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

}  // namespace

float noise(float x, float y, int period, std::uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    const float a = lattice(ix, iy, period, seed), b = lattice(ix + 1, iy, period, seed);
    const float c = lattice(ix, iy + 1, period, seed), d = lattice(ix + 1, iy + 1, period, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float fbm(float x, float y, int period, int octaves, std::uint32_t seed) {
    float sum = 0, weight = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += noise(x, y, period, seed + 101u * i) * weight;
        total += weight;
        // The period doubles with the coordinates, so each octave still tiles over the caller's
        // original period.
        x *= 2, y *= 2, period *= 2, weight *= 0.5f;
    }
    return sum / total;
}

float cells(float x, float y, int period, std::uint32_t seed, std::uint32_t* id) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    float best = 1e9f;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int cx = ix + dx, cy = iy + dy;
            const int wx = ((cx % period) + period) % period,
                      wy = ((cy % period) + period) % period;
            const std::uint32_t h = hash(wx, wy, seed);
            // The hash uses the wrapped cell but the point keeps the unwrapped one, so distances
            // stay right across the seam. The jitter stays between 0.1 and 0.9 of the cell.
            const float px = cx + (h & 1023) / 1023.0f * 0.8f + 0.1f;
            const float py = cy + ((h >> 10) & 1023) / 1023.0f * 0.8f + 0.1f;
            const float d = std::hypot(x - px, y - py);
            if (d < best) {
                best = d;
                if (id)
                    *id = h;
            }
        }
    }
    return best;
}

}  // namespace lumenfell::assets
