#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// A board's pictures without and with the items mirrored in the floor, RGBA, bottom row
// first.
struct MirroredPictures {
    std::vector<std::uint8_t> plain;
    std::vector<std::uint8_t> reflected;

    // The pixels whose colour the mirrored pass changed.
    std::size_t changed() const;
};

// Draws the board by `draw(false)`, then by `draw(true)`, expecting no GL error after
// either, and keeps both pictures, saved among the artifacts as NAME-unreflected.png
// and NAME.png.
MirroredPictures drawMirroredAndNot(const std::string& name,
                                    const std::function<void(bool mirrored)>& draw);

}  // namespace lumenfell::test
