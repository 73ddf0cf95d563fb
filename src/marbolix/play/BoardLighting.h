#pragma once

#include <array>

namespace lumenfell::marbolix {

// The lights and material the board is drawn under, in play and behind level select:
// a grey ambient, a white specular material without emission, and two weak directional
// lights from opposite sides. `configure` is called with the camera alone in place, so
// the lights stay put while the board turns under them.
struct BoardLighting {
    std::array<float, 4> buffer{0.2F, 0.2F, 0.2F, 1.0F};
    std::array<float, 4> mcolor{1.0F, 1.0F, 1.0F, 1.0F};
    std::array<float, 4> mcolor2{0.0F, 0.0F, 0.0F, 1.0F};
    std::array<float, 4> pos1{0.5F, 0.2F, 0.5F, 0.0F};
    std::array<float, 4> spec1{0.2F, 0.2F, 0.2F, 1.0F};
    std::array<float, 4> pos2{-0.5F, -0.2F, -0.5F, 0.0F};
    std::array<float, 4> spec2{0.2F, 0.2F, 0.2F, 1.0F};

    // Sets the light model, the material and lights 0 and 1 (lighting itself is
    // switched on by the caller).
    void configure() const;
};

}  // namespace lumenfell::marbolix
