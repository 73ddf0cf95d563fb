#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "render/models/cio/LittleEndianDataInputStream.h"

namespace lumenfell::render {

// The 108-byte header of an MD3 file. The magic and version are kept but never examined.
class MD3Header {
public:
    static constexpr int kSize = 108;
    static constexpr int kTagSize = 112;

    // Reads the header's fields from the start of the file.
    explicit MD3Header(LittleEndianDataInputStream& in);

    // Reads past the tags, which the models do not use; `in` stands after the header.
    void readTags(LittleEndianDataInputStream& in) const;
    // Moves a reader standing at the start of the file to the first surface.
    void skipToMeshs(LittleEndianDataInputStream& in) const;
    int getMeshCount() const { return meshNum_; }
    int getMeshStart() const { return tagEnd_; }
    int getBoneFrameCount() const { return boneFrameNum_; }
    int getTagCount() const { return tagNum_; }
    int getTagStart() const { return tagStart_; }
    const std::string& getFilename() const { return filename_; }

private:
    std::array<std::byte, 4> ID_{};
    [[maybe_unused]] std::int32_t version_;
    std::string filename_;
    std::int32_t boneFrameNum_;
    std::int32_t tagNum_;
    std::int32_t meshNum_;
    [[maybe_unused]] std::int32_t maxSkinNum_;
    [[maybe_unused]] std::int32_t headerLength_;
    std::int32_t tagStart_;
    std::int32_t tagEnd_;
    [[maybe_unused]] std::int32_t fileSize_;
};

}  // namespace lumenfell::render
