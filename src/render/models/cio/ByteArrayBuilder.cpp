/*
 * Drains a stream's buffer into one growing array, chunk by chunk.
 */
#include "render/models/cio/ByteArrayBuilder.h"

namespace lumenfell::render {

std::vector<std::byte> ByteArrayBuilder::fromStream(std::istream& in) {
    std::vector<std::byte> bytes;
    std::streambuf* from = in.rdbuf();
    while (from != nullptr) {
        const std::streamsize ready = from->in_avail();
        if (ready <= 0) {
            break;
        }
        const std::size_t at = bytes.size();
        bytes.resize(at + static_cast<std::size_t>(ready));
        const std::streamsize got = from->sgetn(reinterpret_cast<char*>(bytes.data() + at), ready);
        // Cuts off the part sgetn did not fill: with 100 bytes announced and 60 delivered, the
        // array ends at at + 60.
        bytes.resize(at + static_cast<std::size_t>(got > 0 ? got : 0));
        if (got <= 0) {
            break;
        }
    }
    return bytes;
}

}  // namespace lumenfell::render
