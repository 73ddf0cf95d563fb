/*
 * Reads one surface in three stages: the header fields, a check of the whole layout against the
 * bytes left, then the section data. The layout check walks the sections by offset and records
 * their order, so the last stage can read straight through the stream without seeking. Sizes,
 * missing sections and triangle points are settled during construction, because MD3MeshFrame
 * indexes the arrays it is handed unchecked. Both render methods throw std::out_of_range for a
 * frame that was not kept.
 */
#include "render/models/md3/MD3Mesh.h"

#include <limits>
#include <string>
#include <utility>

#include "render/models/cio/Util.h"
#include "util/Errors.h"
#include "util/Log.h"
#include "util/Numbers.h"

namespace lumenfell::render {

namespace {

enum class Section { Skins, Triangles, TexCoords, Vertices };

// Large enough to exceed any file, small enough that four of them still add up.
constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max() / 8;

// Multiplies two sizes that are zero or more, answering kHuge when the result would exceed it. The
// division tests this without overflowing, and zeros return first so that b is never a zero
// divisor.
std::int64_t product(std::int64_t a, std::int64_t b) {
    if (a == 0 || b == 0) {
        return 0;
    }
    return a > kHuge / b ? kHuge : a * b;
}

}  // namespace

MD3Mesh::MD3Mesh(int index, LittleEndianDataInputStream& in, std::int64_t bytesLeft) {
    const std::string surface = "surface " + std::to_string(index);
    if (bytesLeft < kHeaderSize) {
        throw util::IoError(surface + " needs a " + std::to_string(kHeaderSize) +
                            "-byte header, but only " + std::to_string(bytesLeft) +
                            " bytes are left");
    }
    ID_ = Util::readString(in, 4);
    name_ = Util::readString(in, 68);
    meshFrameNum_ = in.readInt();
    skinNum_ = in.readInt();
    vertexNum_ = in.readInt();
    triangleNum_ = in.readInt();
    triangleStart_ = in.readInt();
    textureStart_ = in.readInt();
    texVecStart_ = in.readInt();
    vertexStart_ = in.readInt();
    meshSize_ = in.readInt();

    // Negative counts must be refused before product() and the casts to size_t, which rely on
    // counts of zero or more.
    const std::pair<const char*, std::int32_t> counts[] = {
        {"frames", meshFrameNum_},
        {"skins", skinNum_},
        {"vertices", vertexNum_},
        {"triangles", triangleNum_},
    };
    for (const auto& [what, count] : counts) {
        if (count < 0) {
            throw util::IoError(surface + " has a negative count of " + what + ": " +
                                std::to_string(count));
        }
    }

    // One section as the header describes it: its offset from the surface's first byte, its size
    // in bytes, and whether it needs no more placing. An offset of 0 marks an absent section,
    // which therefore starts out done.
    struct Part {
        Section section;
        std::int32_t offset;
        std::int64_t size;
        bool done;
    };
    Part parts[] = {
        {Section::Skins, textureStart_, product(68, skinNum_), textureStart_ == 0},
        {Section::Triangles, triangleStart_, product(12, triangleNum_), triangleStart_ == 0},
        {Section::TexCoords, texVecStart_, product(8, vertexNum_), texVecStart_ == 0},
        {Section::Vertices, vertexStart_, product(product(8, vertexNum_), meshFrameNum_),
         vertexStart_ == 0},
    };
    // The sections follow the header and each other without gaps, in any order.
    std::vector<Section> order;
    // p is the offset where the next section must start. With 2 triangles at 108, their 24 bytes
    // move p to 132, and if sections are still left, one must start there. Each pass marks one
    // section done, so the loop ends.
    std::int64_t p = kHeaderSize;
    for (;;) {
        bool pending = false;
        Part* next = nullptr;
        for (Part& part : parts) {
            if (!part.done) {
                pending = true;
                if (next == nullptr && part.offset == p) {
                    next = &part;
                }
            }
        }
        if (!pending) {
            break;
        }
        if (next == nullptr) {
            util::Log::log("Invalid MD3");
            throw util::IoError("Invalid MD3");
        }
        order.push_back(next->section);
        p += next->size;
        next->done = true;
    }
    // Checked before any section is read, so that the counts sizing the vectors below are backed
    // by bytes in the file.
    if (p > bytesLeft) {
        throw util::IoError(surface + " needs " + std::to_string(p) + " bytes, but only " +
                            std::to_string(bytesLeft) + " are left");
    }
    // A surface of no frames has nothing to draw, so it may lack any section.
    if (meshFrameNum_ > 0) {
        const auto missing = [&](const char* what) {
            return util::IoError(surface + " draws from " + what + " it does not have");
        };
        if (triangleNum_ > 0 && triangleStart_ == 0) {
            throw missing("triangles");
        }
        if (vertexNum_ > 0 && texVecStart_ == 0) {
            throw missing("texture coordinates");
        }
        if (vertexNum_ > 0 && vertexStart_ == 0) {
            throw missing("frame vertices");
        }
    }

    for (const Section section : order) {
        switch (section) {
            case Section::Skins:
                skins_.emplace();
                skins_->reserve(static_cast<std::size_t>(skinNum_));
                for (int i = 0; i < skinNum_; ++i) {
                    skins_->push_back(Util::readString(in, 68));
                }
                break;
            case Section::Triangles:
                tris_.resize(static_cast<std::size_t>(triangleNum_));
                for (std::size_t i = 0; i < tris_.size(); ++i) {
                    for (int& point : tris_[i]) {
                        point = in.readInt();
                        // Keeps each point a valid index for the unchecked lookups in
                        // MD3MeshFrame::render(); with 50 vertices, 49 passes and 50 is refused.
                        if (point < 0 || point >= vertexNum_) {
                            throw util::IoError(surface + " triangle " + std::to_string(i) +
                                                " names point " + std::to_string(point) + " of " +
                                                std::to_string(vertexNum_));
                        }
                    }
                }
                break;
            case Section::TexCoords:
                uv_.resize(static_cast<std::size_t>(vertexNum_));
                for (auto& st : uv_) {
                    st[0] = in.readFloat();
                    st[1] = in.readFloat();
                }
                break;
            case Section::Vertices:
                // Frames of no vertices take no bytes, so their count is not bounded by the
                // file: a surface without vertices keeps no frames.
                if (vertexNum_ > 0) {
                    frames_.reserve(static_cast<std::size_t>(meshFrameNum_));
                    for (int f = 0; f < meshFrameNum_; ++f) {
                        frames_.emplace_back(vertexNum_, in);
                    }
                }
                break;
        }
    }
    size_ = p;
}

int MD3Mesh::renderFrame(TriangleBuffer& buffer, int frame) const {
    return getFrame(frame).render(buffer, tris_, uv_);
}

// Each frame adds vertexNum_ points to the pool, so frame 2 of a 50-vertex surface starts at point
// 100. This holds only when frames are added in order from 0 to an empty buffer.
int MD3Mesh::renderIndexedFrame(IndexedTriangleBuffer& buffer, int frame) const {
    const int base = util::clampToInt(std::int64_t{frame} * vertexNum_);
    return getFrame(frame).renderIndexed(base, buffer, tris_, uv_);
}

}  // namespace lumenfell::render
