#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "Noise.h"

namespace lumenfell::assets {

// Mono sample buffers and the few building blocks the effects are made of.
using Wave = std::vector<float>;

inline constexpr float kTwoPi = 6.28318530717959f;

// A phase accumulator: each call advances by freq / rate and returns the phase in turns.
struct Osc {
    double phase = 0;
    float step(float freq, float rate) {
        phase += double(freq) / rate;
        phase -= std::floor(phase);
        return float(phase);
    }
};

inline float sine(float ph) {
    return std::sin(kTwoPi * ph);
}
inline float tri(float ph) {
    return 4 * std::abs(ph - 0.5f) - 1;
}
// A saw with its harmonics rolled off above `harmonics`.
inline float softSaw(float ph, int harmonics) {
    float s = 0;
    for (int k = 1; k <= harmonics; ++k)
        s += std::sin(kTwoPi * ph * k) / k;
    return s * 0.55f;
}

// One-pole low-pass and high-pass filters (cutoff in Hz).
struct OnePole {
    float y = 0;
    float lowpass(float x, float cutoff, float rate) {
        const float a = 1 - std::exp(-kTwoPi * cutoff / rate);
        y += a * (x - y);
        return y;
    }
};
struct HighPass {
    OnePole lp;
    float run(float x, float cutoff, float rate) { return x - lp.lowpass(x, cutoff, rate); }
};
// A resonant band-pass (state-variable filter).
struct Svf {
    float low = 0, band = 0;
    float bandpass(float x, float cutoff, float q, float rate) {
        const float f = 2 * std::sin(3.14159265f * std::min(cutoff, rate * 0.2f) / rate);
        low += f * band;
        const float high = x - low - band / q;
        band += f * high;
        return band;
    }
};

// Exponential decay reaching 1/1000 (-60 dB) after `t60` seconds.
inline float decay(float t, float t60) {
    return std::exp(-6.9078f * t / t60);
}
// Linear attack over `a` seconds.
inline float attack(float t, float a) {
    return t >= a ? 1.0f : t / a;
}

// Scales to a peak of `peak`, with short fades at both ends against clicks.
void finish(Wave& w, float rate, float peak = 0.89f);

}  // namespace lumenfell::assets
