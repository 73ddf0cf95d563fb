#pragma once

#include <string>

#include "render/models/cio/LittleEndianDataInputStream.h"

namespace lumenfell::render {

// Fixed-length text fields of the model files.
class Util {
public:
    Util() = delete;

    // Reads a field of `length` bytes (bytes the data cannot supply count as zero) and
    // answers its bytes before the first zero byte, unchanged. A negative length is
    // std::invalid_argument.
    static std::string readString(LittleEndianDataInputStream& in, int length);
};

}  // namespace lumenfell::render
