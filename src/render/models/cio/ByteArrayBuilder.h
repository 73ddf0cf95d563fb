#pragma once

#include <cstddef>
#include <istream>
#include <vector>

namespace lumenfell::render {

// Collects a stream into memory.
class ByteArrayBuilder {
public:
    ByteArrayBuilder() = delete;

    // Reads, as often as the stream says bytes are ready, as many as it says, and stops at
    // the first read that delivers none: at the end of the data, or when the stream reports
    // nothing ready. Answers every byte read, in order.
    static std::vector<std::byte> fromStream(std::istream& in);
};

}  // namespace lumenfell::render
