/*
 * Reads the header's fields in the order the file stores them, and moves a reader on past the
 * tags, or from the file's start to the surfaces.
 */
#include "render/models/md3/MD3Header.h"

#include <algorithm>

#include "render/models/cio/Util.h"

namespace lumenfell::render {

MD3Header::MD3Header(LittleEndianDataInputStream& in) {
    in.readFully(ID_);
    version_ = in.readInt();
    filename_ = Util::readString(in, 68);
    boneFrameNum_ = in.readInt();
    tagNum_ = in.readInt();
    meshNum_ = in.readInt();
    maxSkinNum_ = in.readInt();
    headerLength_ = in.readInt();
    tagStart_ = in.readInt();
    tagEnd_ = in.readInt();
    fileSize_ = in.readInt();
}

void MD3Header::readTags(LittleEndianDataInputStream& in) const {
    // Tag offsets count from the file's start, but the reader already stands kSize bytes in.
    in.skip(std::int64_t{tagStart_} - kSize);
    const std::int64_t tags = std::int64_t{boneFrameNum_} * std::max(tagNum_, 0);
    std::array<std::byte, 64> name{};
    for (std::int64_t i = 0; i < tags; ++i) {
        in.readFully(name);
        // Twelve floats after the 64 name bytes make the 112 of kTagSize.
        for (int value = 0; value < 3 + 9; ++value) {
            in.readFloat();
        }
    }
}

void MD3Header::skipToMeshs(LittleEndianDataInputStream& in) const {
    in.skip(tagEnd_);
}

}  // namespace lumenfell::render
