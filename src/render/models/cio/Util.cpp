/*
 * Reads a fixed-width text field and cuts it at its first zero byte.
 */
#include "render/models/cio/Util.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace lumenfell::render {

std::string Util::readString(LittleEndianDataInputStream& in, int length) {
    if (length < 0) {
        throw std::invalid_argument("Negative text field length: " + std::to_string(length));
    }
    std::vector<std::byte> field(static_cast<std::size_t>(length));
    std::size_t done = 0;
    while (done < field.size()) {
        const int got = in.read(std::span(field).subspan(done));
        if (got <= 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    // The whole field has been consumed by now, whatever the text's length. Without a zero byte,
    // all of it is the text: 5 bytes "ab", 0, "cd" give "ab".
    const auto end = std::find(field.begin(), field.end(), std::byte{0});
    return {reinterpret_cast<const char*>(field.data()),
            static_cast<std::size_t>(end - field.begin())};
}

}  // namespace lumenfell::render
