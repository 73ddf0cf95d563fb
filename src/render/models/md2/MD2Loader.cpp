/*
 * Turns a resource into a model in stages: the header is read and checked, then triangles and
 * texture coordinates are decoded, and last the model's constructor consumes the frame section.
 * Each stage gets its own reader placed at an absolute offset, so the sections may stand in any
 * order in the file. One shared template does the fetching, logging and error wrapping, and the
 * public functions differ only in the build step they pass to it. The section readers rely on the
 * header check having run first, as they do not repeat it.
 */
#include "render/models/md2/MD2Loader.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "render/models/cio/PointBudget.h"
#include "render/models/md2/MD2Frame.h"
#include "util/Errors.h"
#include "util/Log.h"
#include "util/MemoryStream.h"
#include "util/ResourceLoader.h"

namespace lumenfell::render {

namespace {

// Record sizes in the file. A triangle is six 16-bit values, 12 bytes; a frame starts with six
// floats and a 16-byte name, 24 + 16 = 40; a vertex is three coordinate bytes and a normal row.
constexpr std::int64_t kTexcoordSize = 4;
constexpr std::int64_t kTriangleSize = 12;
constexpr std::int64_t kFrameHeaderSize = 40;
constexpr std::int64_t kVertexSize = 4;

// A section of `count` records of `size` bytes at `offset` must lie inside the file. A
// section without records is never read, so its offset does not matter.
void checkSection(std::string_view what, std::int64_t count, std::int64_t size, std::int64_t offset,
                  std::int64_t length) {
    if (count < 0) {
        throw util::IoError("negative count of " + std::string(what) + ": " +
                            std::to_string(count));
    }
    if (count == 0) {
        return;
    }
    // The offset is tested first so that length - offset cannot be negative. Dividing the room
    // left avoids the product count * size, which could overflow for frames with a huge vertex
    // count. With length 1000, offset 900 and size 12 the room is 100 / 12 = 8 records, so 8 pass
    // and 9 fail.
    if (offset < 0 || offset > length || count > (length - offset) / size) {
        throw util::IoError(std::to_string(count) + " " + std::string(what) + " of " +
                            std::to_string(size) + " bytes at offset " + std::to_string(offset) +
                            " do not fit in the file's " + std::to_string(length) + " bytes");
    }
}

// The file as the stages read it: each from a fresh reader over the whole bytes.
class MD2Bytes {
public:
    explicit MD2Bytes(std::span<const std::byte> bytes) : bytes_(bytes) {}

    // Runs `read` on a reader moved to `offset` and returns its result by value. The reader dies
    // on return, so the result must not keep a reference to it.
    template <typename Read>
    auto at(std::int64_t offset, Read read) const {
        util::MemoryInputStream stream(bytes_);
        LittleEndianDataInputStream in(stream);
        in.skip(offset);
        return read(in);
    }

    MD2Header readHeader() const {
        const auto length = static_cast<std::int64_t>(bytes_.size());
        // Must come before the header is read, since that takes all 68 bytes.
        if (length < MD2Header::kSize) {
            throw util::IoError("the file's " + std::to_string(length) + " bytes cannot hold the " +
                                std::to_string(MD2Header::kSize) + "-byte header");
        }
        MD2Header header = at(0, [](LittleEndianDataInputStream& in) { return MD2Header(in); });
        const std::int64_t vertices = header.getVertCount();
        // Vertices have no section of their own but set the size of a frame record, so they are
        // checked before that size is used: -10 vertices would make it 40 - 40 = 0, a division by
        // zero in checkSection.
        if (vertices < 0) {
            throw util::IoError("negative count of vertices: " + std::to_string(vertices));
        }
        checkSection("texture coordinates", header.getTexCount(), kTexcoordSize,
                     header.getTexOffset(), length);
        checkSection("triangles", header.getFaceCount(), kTriangleSize, header.getFacesOffset(),
                     length);
        // With 100 vertices a frame record is 40 + 4 * 100 = 440 bytes.
        checkSection("frames", header.getFrameCount(), kFrameHeaderSize + kVertexSize * vertices,
                     header.getFrameOffset(), length);
        // Every frame counts, selected or not: reading each one walks every triangle.
        PointBudget().add("", header.getFaceCount(), header.getFrameCount());
        return header;
    }

    MD2Faces readFaces(const MD2Header& header) const {
        return at(header.getFacesOffset(), [&](LittleEndianDataInputStream& in) {
            return MD2Faces(in, header.getFaceCount());
        });
    }

    MD2TextureCoordinates readTex(const MD2Header& header) const {
        return at(header.getTexOffset(), [&](LittleEndianDataInputStream& in) {
            return MD2TextureCoordinates(in, header.getTexCount(), header.getTextureWidth(),
                                         header.getTextureHeight());
        });
    }

private:
    std::span<const std::byte> bytes_;
};

// Reads the resource, logs `what`, the path and the length, and builds the model from the
// frame section; read failures name the resource.
template <typename Model, typename Build>
std::unique_ptr<Model> loadWith(std::string_view ref, std::string_view what, Build build) {
    // Fetched outside the try block, so only failures in parsing and building get the "Unable to
    // load" message.
    const std::span<const std::byte> bytes = util::ResourceLoader::getResource(ref).bytes();
    util::Log::log(std::string(what) + std::string(ref) + " (" + std::to_string(bytes.size()) +
                   ")");
    try {
        const MD2Bytes file(bytes);
        const MD2Header header = file.readHeader();
        const MD2Faces faces = file.readFaces(header);
        const MD2TextureCoordinates tex = file.readTex(header);
        // Comes last because the build step needs the decoded faces and texture coordinates; the
        // model has to take all it wants from `in` during this call.
        return file.at(header.getFrameOffset(), [&](LittleEndianDataInputStream& in) {
            return build(in, header, faces, tex);
        });
    } catch (const util::IoError& failure) {
        std::throw_with_nested(
            util::IoError("Unable to load " + std::string(ref) + ": " + failure.what()));
    }
}

// An absent list and an empty one differ: std::nullopt selects every frame, an empty span selects
// none.
std::unique_ptr<MD2Model> loadModel(std::string_view ref,
                                    std::optional<std::span<const std::string>> prefixes,
                                    const BufferSource& buffers) {
    return loadWith<MD2Model>(ref, "Loading MD2 ",
                              [&](LittleEndianDataInputStream& in, const MD2Header& header,
                                  const MD2Faces& faces, const MD2TextureCoordinates& tex) {
                                  return std::make_unique<MD2Model>(in, header, faces, tex,
                                                                    prefixes, buffers);
                              });
}

}  // namespace

std::unique_ptr<MD2Model> MD2Loader::load(std::string_view ref, const BufferSource& buffers) {
    return loadModel(ref, std::nullopt, buffers);
}

std::unique_ptr<MD2Model> MD2Loader::load(std::string_view ref,
                                          std::span<const std::string> prefixes,
                                          const BufferSource& buffers) {
    return loadModel(ref, prefixes, buffers);
}

std::unique_ptr<MD2InterpolatedModel> MD2Loader::loadInterpolated(std::string_view ref,
                                                                  std::span<const MD2Anim> anims,
                                                                  std::span<const int> animSteps,
                                                                  const BufferSource& buffers) {
    // The lambda's captured references are used only while the model is being built; the finished
    // model keeps neither the animations nor the step counts.
    return loadWith<MD2InterpolatedModel>(
        ref, "Loading Interpolated MD2 ",
        [&](LittleEndianDataInputStream& in, const MD2Header& header, const MD2Faces& faces,
            const MD2TextureCoordinates& tex) {
            return std::make_unique<MD2InterpolatedModel>(in, header, faces, tex, anims, animSteps,
                                                          buffers);
        });
}

}  // namespace lumenfell::render
