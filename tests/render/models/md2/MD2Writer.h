#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "render/models/cio/ByteWriter.h"

namespace lumenfell::test {

// The parts of an MD2 file the tests write: texture coordinates, triangles and frames,
// laid out after the header in that order with no skins or GL commands.
struct MD2File {
    struct Vertex {
        std::uint8_t x = 0;
        std::uint8_t y = 0;
        std::uint8_t z = 0;
        std::uint8_t normal = 0;
    };
    struct Frame {
        std::array<float, 3> scale{1, 1, 1};
        std::array<float, 3> translate{0, 0, 0};
        std::string name;
        std::vector<Vertex> vertices;
    };
    struct Triangle {
        std::array<std::uint16_t, 3> vertex{};
        std::array<std::uint16_t, 3> tex{};
    };

    std::int32_t magic = 0x32504449;  // "IDP2"
    std::int32_t version = 8;
    std::int32_t skinWidth = 256;
    std::int32_t skinHeight = 128;
    std::vector<std::array<std::int16_t, 2>> texcoords;
    std::vector<Triangle> triangles;
    std::vector<Frame> frames;

    // Header fields by byte offset, for tests that damage them.
    static constexpr std::size_t kNumVertices = 24;
    static constexpr std::size_t kNumTexcoords = 28;
    static constexpr std::size_t kNumTriangles = 32;
    static constexpr std::size_t kNumFrames = 40;
    static constexpr std::size_t kOffsetTexcoords = 48;
    static constexpr std::size_t kOffsetTriangles = 52;
    static constexpr std::size_t kOffsetFrames = 56;

    std::string write() const {
        const std::size_t vertexCount = frames.empty() ? 0 : frames.front().vertices.size();
        const std::size_t texOffset = 68;
        const std::size_t triOffset = texOffset + 4 * texcoords.size();
        const std::size_t frameOffset = triOffset + 12 * triangles.size();
        const std::size_t frameSize = 40 + 4 * vertexCount;
        const std::size_t end = frameOffset + frameSize * frames.size();
        ByteWriter out;
        for (const std::size_t value :
             {std::size_t{0}, std::size_t{0}, std::size_t{0}, std::size_t{0}, frameSize,
              std::size_t{0}, vertexCount, texcoords.size(), triangles.size(), std::size_t{0},
              frames.size(), texOffset, texOffset, triOffset, frameOffset, end, end}) {
            out.int32(static_cast<std::int32_t>(value));
        }
        std::string bytes = out.bytes();
        putInt(bytes, 0, magic);
        putInt(bytes, 4, version);
        putInt(bytes, 8, skinWidth);
        putInt(bytes, 12, skinHeight);
        ByteWriter body;
        for (const auto& st : texcoords) {
            body.int16(st[0]);
            body.int16(st[1]);
        }
        for (const Triangle& triangle : triangles) {
            for (const std::uint16_t v : triangle.vertex) {
                body.unsigned16(v);
            }
            for (const std::uint16_t t : triangle.tex) {
                body.unsigned16(t);
            }
        }
        for (const Frame& frame : frames) {
            for (const float f : frame.scale) {
                body.float32(f);
            }
            for (const float f : frame.translate) {
                body.float32(f);
            }
            body.field(frame.name, 16);
            for (const Vertex& v : frame.vertices) {
                body.byte(v.x);
                body.byte(v.y);
                body.byte(v.z);
                body.byte(v.normal);
            }
        }
        return bytes + body.bytes();
    }
};

// A small model: a square of two triangles over four vertices (corners counter-clockwise
// from the origin), in `frameNames.size()`
// frames, the square moving one unit in x (and growing a little) from frame to frame.
// Texture coordinates are the square's corners on a 256 by 128 skin.
inline MD2File squareModel(const std::vector<std::string>& frameNames) {
    MD2File file;
    file.texcoords = {{0, 0}, {256, 0}, {256, 128}, {0, 128}};
    // Wound clockwise, as MD2 files are.
    file.triangles = {{{0, 2, 1}, {0, 2, 1}}, {{0, 3, 2}, {0, 3, 2}}};
    for (std::size_t f = 0; f < frameNames.size(); ++f) {
        MD2File::Frame frame;
        frame.name = frameNames[f];
        frame.scale = {0.25F, 0.25F, 0.25F};
        frame.translate = {static_cast<float>(f), -2.0F, 0.0F};
        const auto size = static_cast<std::uint8_t>(8 + f);
        // Normal row 5 is +z; the others lean the square's corners apart.
        frame.vertices = {{0, 0, 0, 5}, {size, 0, 0, 0}, {size, size, 0, 11}, {0, size, 0, 6}};
        file.frames.push_back(frame);
    }
    return file;
}

// One vertex that `triangles` triangles draw in each of `frames` frames: a file of 12
// bytes a triangle and 44 a frame that asks for 3 x triangles x frames points.
inline MD2File pointHeavyModel(int triangles, int frames) {
    MD2File file;
    file.texcoords = {{0, 0}};
    file.triangles.resize(static_cast<std::size_t>(triangles));
    MD2File::Frame frame;
    frame.name = "frame";
    frame.vertices = {{1, 2, 3, 5}};
    file.frames.assign(static_cast<std::size_t>(frames), frame);
    return file;
}

}  // namespace lumenfell::test
