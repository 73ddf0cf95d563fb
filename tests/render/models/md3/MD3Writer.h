#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "render/models/cio/ByteWriter.h"

namespace lumenfell::test {

// The parts of an MD3 file the tests write. The header is followed by the bone frames
// (56 bytes each, zero), the tags and the surfaces; each surface's sections follow its
// header in `order`, any of them left out (offset 0) on request.
struct MD3File {
    enum class Section { Skins, Triangles, TexCoords, Vertices };

    struct Vertex {
        std::int16_t x = 0;
        std::int16_t y = 0;
        std::int16_t z = 0;
        // The normal: `a` turns around the z axis, `b` leans away from it.
        std::uint8_t a = 0;
        std::uint8_t b = 0;
    };
    struct Surface {
        std::string name;
        std::vector<std::string> skins;
        std::vector<std::array<std::int32_t, 3>> triangles;
        std::vector<std::array<float, 2>> uv;
        // One list of vertices per frame, each as long as `uv`.
        std::vector<std::vector<Vertex>> frames;
        std::vector<Section> order{Section::Skins, Section::Triangles, Section::TexCoords,
                                   Section::Vertices};
    };

    std::string filename = "model";
    std::int32_t frameCount = 1;
    std::int32_t tagCount = 1;
    std::vector<Surface> surfaces;

    // Header fields by byte offset, for tests that damage them.
    static constexpr std::size_t kBoneFrameNum = 76;
    static constexpr std::size_t kTagNum = 80;
    static constexpr std::size_t kMeshNum = 84;
    static constexpr std::size_t kTagStart = 96;
    static constexpr std::size_t kTagEnd = 100;
    // Surface header fields, counted from the surface's start.
    static constexpr std::size_t kMeshFrameNum = 72;
    static constexpr std::size_t kSkinNum = 76;
    static constexpr std::size_t kVertexNum = 80;
    static constexpr std::size_t kTriangleNum = 84;
    static constexpr std::size_t kTriangleStart = 88;
    static constexpr std::size_t kTextureStart = 92;
    static constexpr std::size_t kTexVecStart = 96;
    static constexpr std::size_t kVertexStart = 100;
    static constexpr std::size_t kMeshSize = 104;

    // Where surface `i` starts in what write() gives.
    std::size_t surfaceStart(std::size_t i) const {
        std::size_t at = 108 + 56 * static_cast<std::size_t>(frameCount) +
                         112 * static_cast<std::size_t>(frameCount * tagCount);
        for (std::size_t s = 0; s < i; ++s) {
            at += writeSurface(surfaces[s]).size();
        }
        return at;
    }

    std::string write() const {
        const std::size_t tagStart = 108 + 56 * static_cast<std::size_t>(frameCount);
        const std::size_t tagEnd = tagStart + 112 * static_cast<std::size_t>(frameCount * tagCount);
        std::string body;
        for (const Surface& surface : surfaces) {
            body += writeSurface(surface);
        }
        ByteWriter out;
        out.raw("IDP3");
        out.int32(15);
        out.field(filename, 68);
        out.int32(frameCount);
        out.int32(tagCount);
        out.int32(static_cast<std::int32_t>(surfaces.size()));
        out.int32(0);
        out.int32(108);
        out.int32(static_cast<std::int32_t>(tagStart));
        out.int32(static_cast<std::int32_t>(tagEnd));
        out.int32(static_cast<std::int32_t>(tagEnd + body.size()));
        out.raw(std::string(56 * static_cast<std::size_t>(frameCount), '\0'));
        for (std::int32_t t = 0; t < frameCount * tagCount; ++t) {
            out.field("tag_" + std::to_string(t), 64);
            for (int f = 0; f < 12; ++f) {
                out.float32(static_cast<float>(f));
            }
        }
        return out.bytes() + body;
    }

    static std::string writeSurface(const Surface& surface) {
        std::array<std::size_t, 4> offsets{};
        std::string sections;
        for (const Section section : surface.order) {
            offsets[static_cast<std::size_t>(section)] = 108 + sections.size();
            ByteWriter part;
            switch (section) {
                case Section::Skins:
                    for (const std::string& skin : surface.skins) {
                        part.field(skin, 68);
                    }
                    break;
                case Section::Triangles:
                    for (const auto& triangle : surface.triangles) {
                        for (const std::int32_t point : triangle) {
                            part.int32(point);
                        }
                    }
                    break;
                case Section::TexCoords:
                    for (const auto& st : surface.uv) {
                        part.float32(st[0]);
                        part.float32(st[1]);
                    }
                    break;
                case Section::Vertices:
                    for (const auto& frame : surface.frames) {
                        for (const Vertex& v : frame) {
                            part.int16(v.x);
                            part.int16(v.y);
                            part.int16(v.z);
                            part.byte(v.a);
                            part.byte(v.b);
                        }
                    }
                    break;
            }
            sections += part.bytes();
        }
        ByteWriter header;
        header.field("IDP3", 4);
        header.field(surface.name, 68);
        header.int32(static_cast<std::int32_t>(surface.frames.size()));
        header.int32(static_cast<std::int32_t>(surface.skins.size()));
        header.int32(static_cast<std::int32_t>(surface.uv.size()));
        header.int32(static_cast<std::int32_t>(surface.triangles.size()));
        for (const Section section :
             {Section::Triangles, Section::Skins, Section::TexCoords, Section::Vertices}) {
            header.int32(static_cast<std::int32_t>(offsets[static_cast<std::size_t>(section)]));
        }
        header.int32(static_cast<std::int32_t>(108 + sections.size()));
        return header.bytes() + sections;
    }
};

// A small surface: a square of two triangles over four vertices in 1/64 units, `frames`
// frames, moving 64 (one unit) in x each frame; the normals lean the corners apart.
inline MD3File::Surface squareSurface(const std::string& name, int frames, std::int16_t size,
                                      std::int16_t y) {
    MD3File::Surface surface;
    surface.name = name;
    surface.skins = {"skins/" + name};
    surface.triangles = {{0, 1, 2}, {0, 2, 3}};
    surface.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int f = 0; f < frames; ++f) {
        const auto x = static_cast<std::int16_t>(64 * f);
        surface.frames.push_back(
            {{x, y, 0, 0, 0},
             {static_cast<std::int16_t>(x + size), y, 0, 0, 24},
             {static_cast<std::int16_t>(x + size), static_cast<std::int16_t>(y + size), 0, 64, 24},
             {x, static_cast<std::int16_t>(y + size), 0, 32, 16}});
    }
    return surface;
}

// One vertex that `triangles` triangles draw in each of `frames` frames: a surface of 12
// bytes a triangle and 8 a frame that asks for 3 x triangles x frames points.
inline MD3File::Surface pointHeavySurface(int triangles, int frames) {
    MD3File::Surface surface;
    surface.name = "heavy";
    surface.triangles.assign(static_cast<std::size_t>(triangles), {0, 0, 0});
    surface.uv = {{0, 0}};
    surface.frames.assign(static_cast<std::size_t>(frames), {{64, 0, 0, 0, 0}});
    return surface;
}

// Two square surfaces of two frames, the second with its sections in reverse order: the
// file that damaged copies and the fuzzer start from.
inline MD3File twoSurfacesInBothOrders() {
    MD3File file;
    file.frameCount = 2;
    file.surfaces = {squareSurface("a", 2, 32, 0), squareSurface("b", 2, 16, 64)};
    file.surfaces[1].order = {MD3File::Section::Vertices, MD3File::Section::TexCoords,
                              MD3File::Section::Triangles, MD3File::Section::Skins};
    return file;
}

}  // namespace lumenfell::test
