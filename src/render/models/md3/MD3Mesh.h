#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render/buffer/IndexedTriangleBuffer.h"
#include "render/buffer/TriangleBuffer.h"
#include "render/models/cio/LittleEndianDataInputStream.h"
#include "render/models/md3/MD3MeshFrame.h"

namespace lumenfell::render {

// One surface of an MD3 file, read from the reader's position: a 108-byte header, then its
// skins, triangles, texture coordinates and frame vertices, in any order but without gaps.
// Exists only while a model loads.
class MD3Mesh {
public:
    static constexpr int kHeaderSize = 108;

    // Reads surface `index` with `bytesLeft` bytes left in the file from the reader's
    // position. Sections that do not follow on from each other are util::IoError "Invalid
    // MD3" (also logged); counts and sections that do not fit in the bytes left, a missing
    // section the surface draws from, and triangles naming points the surface lacks are
    // util::IoError saying so.
    MD3Mesh(int index, LittleEndianDataInputStream& in, std::int64_t bytesLeft);

    int getVertexNum() const { return vertexNum_; }
    int getFrameCount() const { return meshFrameNum_; }
    int getTriangleCount() const { return triangleNum_; }
    const std::string& getName() const { return name_; }
    // The skin names, when the surface has a skin section.
    const std::optional<std::vector<std::string>>& getSkins() const { return skins_; }
    // The frames whose points can be drawn: every frame, or none for a surface without
    // vertices.
    int getDrawableFrameCount() const { return static_cast<int>(frames_.size()); }
    const MD3MeshFrame& getFrame(int frame) const { return frames_.at(frame); }
    // The bytes read: the header and every section.
    std::int64_t getSize() const { return size_; }

    int renderFrame(TriangleBuffer& buffer, int frame) const;
    int renderIndexedFrame(IndexedTriangleBuffer& buffer, int frame) const;

private:
    std::string ID_;
    std::string name_;
    std::int32_t meshFrameNum_;
    std::int32_t skinNum_;
    std::int32_t vertexNum_;
    std::int32_t triangleNum_;
    std::int32_t triangleStart_;
    std::int32_t textureStart_;
    std::int32_t texVecStart_;
    std::int32_t vertexStart_;
    [[maybe_unused]] std::int32_t meshSize_;
    std::vector<std::array<int, 3>> tris_;
    std::optional<std::vector<std::string>> skins_;
    std::vector<std::array<float, 2>> uv_;
    std::vector<MD3MeshFrame> frames_;
    std::int64_t size_ = kHeaderSize;
};

}  // namespace lumenfell::render
