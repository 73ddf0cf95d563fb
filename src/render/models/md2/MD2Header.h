/*
 * Decodes the fixed header once and hands out the counts, offsets and skin size that the loader
 * and the models work from. The getters return the values as read, so the loader tests the counts
 * and offsets against the file length before it opens a section.
 */
#pragma once

#include <cstdint>

#include "render/models/cio/LittleEndianDataInputStream.h"

namespace lumenfell::render {

// The 68-byte header of an MD2 file: seventeen little-endian ints. The magic and version
// are kept but never examined.
class MD2Header {
public:
    // Seventeen ints of four bytes, 17 * 4 = 68.
    static constexpr int kSize = 68;

    explicit MD2Header(LittleEndianDataInputStream& in);

    int getFacesOffset() const { return offsetTriangles_; }
    int getFaceCount() const { return numTriangles_; }
    int getTexOffset() const { return offsetTexcoords_; }
    int getVertCount() const { return numVertices_; }
    int getTexCount() const { return numTexcoords_; }
    int getFrameOffset() const { return offsetFrames_; }
    int getFrameCount() const { return numFrames_; }
    int getTextureHeight() const { return skinHeight_; }
    int getTextureWidth() const { return skinWidth_; }

private:
    // Each field takes the next int of the stream, so moving or removing one, even an unused one,
    // shifts every value after it.
    [[maybe_unused]] std::int32_t magic_;
    [[maybe_unused]] std::int32_t version_;
    std::int32_t skinWidth_;
    std::int32_t skinHeight_;
    [[maybe_unused]] std::int32_t frameSize_;
    [[maybe_unused]] std::int32_t numSkins_;
    std::int32_t numVertices_;
    std::int32_t numTexcoords_;
    std::int32_t numTriangles_;
    [[maybe_unused]] std::int32_t numGlCommands_;
    std::int32_t numFrames_;
    [[maybe_unused]] std::int32_t offsetSkins_;
    std::int32_t offsetTexcoords_;
    std::int32_t offsetTriangles_;
    std::int32_t offsetFrames_;
    [[maybe_unused]] std::int32_t offsetGlCommands_;
    [[maybe_unused]] std::int32_t offsetEnd_;
};

}  // namespace lumenfell::render
