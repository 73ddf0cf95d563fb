#pragma once

namespace lumenfell::sound {

// A gain OpenAL accepts: it refuses a negative one (and NaN), and a refused call
// would end the game through the error check, so those play silent instead.
inline float acceptedGain(float gain) {
    return gain >= 0.0f ? gain : 0.0f;
}

}  // namespace lumenfell::sound
