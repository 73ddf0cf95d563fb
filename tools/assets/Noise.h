#pragma once

#include <cstdint>

namespace lumenfell::assets {

// A small seeded generator (PCG32): every asset draws its randomness from one of
// these, so a run always gives the same bytes.
class Rng {
public:
    explicit Rng(std::uint64_t seed)
        : state_(seed * 6364136223846793005ull + 1442695040888963407ull) {
        next();
    }
    std::uint32_t next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ull + 1442695040888963407ull;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
    }
    float uniform() { return (next() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
    float range(float a, float b) { return a + (b - a) * uniform(); }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint64_t state_;
};

// Value noise that repeats every `period` units in x and y (period >= 1), in [0, 1].
float noise(float x, float y, int period, std::uint32_t seed);
// Octaves of the same, each twice the frequency and half the weight, in [0, 1].
float fbm(float x, float y, int period, int octaves, std::uint32_t seed);
// Distance to the nearest of a tiling grid of jittered points (period cells), and
// the id of that cell.
float cells(float x, float y, int period, std::uint32_t seed, std::uint32_t* id = nullptr);

}  // namespace lumenfell::assets
