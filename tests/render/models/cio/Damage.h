#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "render/models/cio/ByteWriter.h"

namespace lumenfell::test {

// A randomly damaged copy of a model file: a few bytes changed, an int set to an extreme,
// the file cut short or grown, or several of these at once.
inline std::string damage(const std::string& file, std::mt19937& random) {
    std::string out = file;
    const auto pick = [&](std::size_t below) {
        return std::uniform_int_distribution<std::size_t>(0, below - 1)(random);
    };
    const int blows = 1 + static_cast<int>(pick(3));
    for (int i = 0; i < blows && !out.empty(); ++i) {
        switch (pick(5)) {
            case 0:  // a random byte
                out[pick(out.size())] = static_cast<char>(pick(256));
                break;
            case 1:  // one bit
                out[pick(out.size())] ^= static_cast<char>(1U << pick(8));
                break;
            case 2: {  // an aligned int, most likely a header field, set to an edge value
                const std::int32_t edges[] = {0,       1,         -1,        2,
                                              64,      108,       0x7FFF,    0xFFFF,
                                              0x10000, INT32_MAX, INT32_MIN, INT32_MAX / 2};
                const std::size_t words = out.size() / 4;
                if (words > 0) {
                    const std::size_t at = 4 * std::min(pick(words), pick(words));
                    putInt(out, at, edges[pick(std::size(edges))]);
                }
                break;
            }
            case 3:  // cut short
                out.resize(pick(out.size()));
                break;
            default:  // grown by junk
                for (std::size_t n = pick(64); n > 0; --n) {
                    out += static_cast<char>(pick(256));
                }
                break;
        }
    }
    return out;
}

}  // namespace lumenfell::test
