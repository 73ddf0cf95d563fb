#pragma once

#include <limits>
#include <memory>

#include "marbolix/level/MapElement.h"
#include "util/Errors.h"
#include "util/Log.h"

// Small pieces every item uses: the guarded copy, counters that run down without
// end, and the flat textured quads the pads and glows are drawn with.
namespace lumenfell::marbolix::items {

// Builds a copy; a failure to read is logged and the item is left out of the played
// level. Any other failure is a fault and goes on to the caller.
template <typename Make>
std::unique_ptr<MapElement> guardedCopy(Make make) {
    try {
        return make();
    } catch (const util::IoError& failure) {
        util::Log::log(failure);
        return nullptr;
    }
}

// Lowers a cooldown that only ever gets compared with 0. It stops far below 0, so
// a level left running for weeks never wraps round to a large positive count.
inline void runDown(int& timer, int delta) {
    constexpr int floor = std::numeric_limits<int>::min() / 2;
    if (timer > floor) {
        timer -= delta;
    }
}

// A horizontal quad facing up, corners (-half, -half) to (half, half) at height z,
// the whole texture over it. The caller binds the texture and sets the colour.
void drawFlatQuad(float half, float z);
// The same about (x, y).
void drawFlatQuad(float x, float y, float half, float z);
// The same quad's normal, texture coordinates and corners alone, for a run of quads
// inside one glBegin(GL_QUADS).
void flatQuadCorners(float x, float y, float half, float z);

}  // namespace lumenfell::marbolix::items
