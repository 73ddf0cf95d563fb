/*
 * Turns the bytes of a whole MD3 file, held in memory, into a model. The two public loaders supply
 * the bytes and end in the same parse(), which has readHeader() read and check the header and walk
 * the tags. readMeshs() then opens a second stream on the same bytes, reads the surfaces and
 * builds their buffers. The order matters: checkHeader() must pass before the header's counts are
 * used to step through tags or reserve memory.
 */
#include "render/models/md3/MD3Loader.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "render/models/cio/PointBudget.h"
#include "render/models/md3/MD3Header.h"
#include "util/Errors.h"
#include "util/Log.h"
#include "util/MemoryStream.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {

namespace {

// Throws on negative counts first, since the size checks after that compare and divide on the
// footing that counts are zero or more.
void checkHeader(const MD3Header& header, std::int64_t length) {
    const std::pair<const char*, int> counts[] = {
        {"frames", header.getBoneFrameCount()},
        {"tags", header.getTagCount()},
        {"surfaces", header.getMeshCount()},
    };
    for (const auto& [what, count] : counts) {
        if (count < 0) {
            throw util::IoError(std::string("negative count of ") + what + ": " +
                                std::to_string(count));
        }
    }
    // Widened before multiplying, as the product of two 32-bit counts can overflow an int.
    const std::int64_t tags = std::int64_t{header.getBoneFrameCount()} * header.getTagCount();
    if (tags > 0) {
        // Tags before the end of the header are read from its end.
        const std::int64_t from = std::max<std::int64_t>(header.getTagStart(), MD3Header::kSize);
        // Dividing the bytes left avoids a multiplication that could overflow: with 1000 bytes
        // from the tag start, 1000 / 112 gives 8, so 9 tags are refused. Testing from > length
        // first keeps the difference from going negative.
        if (header.getTagStart() < 0 || from > length ||
            tags > (length - from) / MD3Header::kTagSize) {
            throw util::IoError(std::to_string(tags) + " tags at offset " +
                                std::to_string(header.getTagStart()) +
                                " do not fit in the file's " + std::to_string(length) + " bytes");
        }
    }
    const int surfaces = header.getMeshCount();
    const std::int64_t start = header.getMeshStart();
    // This is only a lower bound of one header per surface; MD3Mesh checks the sections behind
    // each header itself.
    if (surfaces > 0 &&
        (start < 0 || start > length || surfaces > (length - start) / MD3Mesh::kHeaderSize)) {
        throw util::IoError(std::to_string(surfaces) + " surfaces at offset " +
                            std::to_string(start) + " do not fit in the file's " +
                            std::to_string(length) + " bytes");
    }
}

MD3Header readHeader(std::span<const std::byte> bytes) {
    const auto length = static_cast<std::int64_t>(bytes.size());
    // Must come before MD3Header's constructor, which reads its 108 bytes without looking at the
    // length.
    if (length < MD3Header::kSize) {
        throw util::IoError("the file's " + std::to_string(length) + " bytes cannot hold the " +
                            std::to_string(MD3Header::kSize) + "-byte header");
    }
    util::MemoryInputStream stream(bytes);
    LittleEndianDataInputStream in(stream);
    MD3Header header(in);
    checkHeader(header, length);
    header.readTags(in);
    in.close();
    return header;
}

std::unique_ptr<MD3Model> readMeshs(std::span<const std::byte> bytes, const MD3Header& header,
                                    bool indexed, const BufferSource& buffers) {
    // A fresh stream starts again at byte 0, which skipToMeshs() needs because it skips by an
    // offset from the file's start.
    util::MemoryInputStream stream(bytes);
    LittleEndianDataInputStream in(stream);
    header.skipToMeshs(in);
    // Every surface is read, and its points counted, before any is built: a file that asks
    // for too many gets no buffer at all.
    std::vector<MD3Mesh> meshes;
    meshes.reserve(static_cast<std::size_t>(header.getMeshCount()));
    PointBudget points;
    // Follows the reader's place in the file, so that each surface is told how many bytes remain:
    // in a file of 5000 bytes with surfaces from 1000, the first is given 4000, and the second
    // 3400 if the first took 600.
    std::int64_t at = header.getMeshStart();
    for (int i = 0; i < header.getMeshCount(); ++i) {
        const MD3Mesh& mesh =
            meshes.emplace_back(i, in, static_cast<std::int64_t>(bytes.size()) - at);
        at += mesh.getSize();
        points.add("surface " + std::to_string(i) + ": ", mesh.getTriangleCount(),
                   mesh.getDrawableFrameCount());
    }
    auto model = std::make_unique<MD3Model>(header.getMeshCount());
    for (int i = 0; i < header.getMeshCount(); ++i) {
        model->addMesh(i, meshes[static_cast<std::size_t>(i)], indexed, buffers);
    }
    return model;
}

std::unique_ptr<MD3Model> parse(const std::string& name, std::span<const std::byte> bytes,
                                bool indexed, const BufferSource& buffers) {
    // Only IoError is given the file's name; other exceptions pass through unchanged.
    try {
        const MD3Header header = readHeader(bytes);
        return readMeshs(bytes, header, indexed, buffers);
    } catch (const util::IoError& failure) {
        std::throw_with_nested(util::IoError("Unable to load " + name + ": " + failure.what()));
    }
}

}  // namespace

std::unique_ptr<MD3Model> MD3Loader::loadFromFile(const std::filesystem::path& file, bool indexed,
                                                  const BufferSource& buffers) {
    util::Log::log("Loading MD3 " + file.string());
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw util::IoError("Unable to read " + file.string());
    }
    // Owns the file's bytes while parse() reads them through a span.
    const std::vector<char> text{std::istreambuf_iterator<char>(in),
                                 std::istreambuf_iterator<char>()};
    return parse(file.string(), std::as_bytes(std::span(text)), indexed, buffers);
}

std::unique_ptr<MD3Model> MD3Loader::loadFromClasspath(std::string_view ref, bool indexed,
                                                       const BufferSource& buffers) {
    const std::span<const std::byte> bytes = util::ResourceLoader::getResource(ref).bytes();
    util::Log::log("Loading MD3 " + std::string(ref) + " (" + std::to_string(bytes.size()) + ")");
    return parse(std::string(ref), bytes, indexed, buffers);
}

}  // namespace lumenfell::render
