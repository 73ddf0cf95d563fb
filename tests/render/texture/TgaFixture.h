#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace lumenfell::test {

// One pixel's colour as the tests write it.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
};

// The bytes of an uncompressed true-colour TGA file (24 or 32 bits) of the given
// size, rows bottom first as the game's files store them. `pixel(x, y)` gives the
// colour at column x and row y counted from the picture's top.
inline std::string makeTga(int width, int height, int depth,
                           const std::function<Rgba(int x, int y)>& pixel, int idLength = 0) {
    std::string out(18, '\0');
    out[0] = static_cast<char>(idLength);
    out[2] = 2;
    out[12] = static_cast<char>(width & 0xFF);
    out[13] = static_cast<char>((width >> 8) & 0xFF);
    out[14] = static_cast<char>(height & 0xFF);
    out[15] = static_cast<char>((height >> 8) & 0xFF);
    out[16] = static_cast<char>(depth);
    out[17] = depth == 32 ? 8 : 0;
    out += std::string(static_cast<std::size_t>(idLength), 'I');
    for (int fileRow = 0; fileRow < height; ++fileRow) {
        for (int x = 0; x < width; ++x) {
            const Rgba c = pixel(x, height - 1 - fileRow);
            out += static_cast<char>(c.b);
            out += static_cast<char>(c.g);
            out += static_cast<char>(c.r);
            if (depth == 32) {
                out += static_cast<char>(c.a);
            }
        }
    }
    return out;
}

// A file of one colour.
inline std::string makeTga(int width, int height, int depth, Rgba colour) {
    return makeTga(width, height, depth, [colour](int, int) { return colour; });
}

}  // namespace lumenfell::test
