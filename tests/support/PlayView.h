#pragma once

#include <array>
#include <cstdint>

namespace lumenfell::test {

// The plain sky the board tests clear to, so that what is drawn stands out from it.
constexpr std::array<std::uint8_t, 3> kBoardSky = {40, 60, 90};

// The play screen's lights and material for the current modelview: set with the camera
// alone in place, they stay put as the board turns after.
void setUpPlayLights();

// A frame of the shared GL context as the play screen starts one: the whole context
// cleared to the board sky, the 45-degree perspective, the camera `distance` back, play's
// lights, depth test and back-face culling, and blending's function. The board's turn
// and place come after.
void setUpPlayView(float distance);

}  // namespace lumenfell::test
