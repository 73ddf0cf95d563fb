/*
 * Serves a fixed span of bytes through std::istream without copying them. The whole span is the
 * get area from the start, so reads only move gptr() and seeks reset it within the same bounds.
 */
#include "util/MemoryStream.h"

namespace lumenfell::util {

MemoryStreamBuf::MemoryStreamBuf(std::span<const std::byte> bytes) {
    // The get area is never written through; std::streambuf just wants char*.
    char* begin = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
    setg(begin, begin, begin + bytes.size());
}

MemoryStreamBuf::pos_type MemoryStreamBuf::seekoff(off_type off, std::ios_base::seekdir dir,
                                                   std::ios_base::openmode which) {
    if ((which & std::ios_base::in) == 0) {
        return pos_type(off_type(-1));
    }
    off_type base = 0;
    if (dir == std::ios_base::cur) {
        base = gptr() - eback();
    } else if (dir == std::ios_base::end) {
        base = egptr() - eback();
    }
    const off_type target = base + off;
    // The end itself is a valid target: with 10 bytes, -3 from the end gives 7, while 11 from the
    // start fails and leaves the position alone.
    if (target < 0 || target > egptr() - eback()) {
        return pos_type(off_type(-1));
    }
    setg(eback(), eback() + target, egptr());
    return pos_type(target);
}

MemoryStreamBuf::pos_type MemoryStreamBuf::seekpos(pos_type pos, std::ios_base::openmode which) {
    return seekoff(off_type(pos), std::ios_base::beg, which);
}

std::streamsize MemoryStreamBuf::showmanyc() {
    const std::streamsize left = egptr() - gptr();
    return left > 0 ? left : -1;
}

MemoryInputStream::MemoryInputStream(std::span<const std::byte> bytes)
    : std::istream(nullptr), buffer_(bytes) {
    // The base is built before buffer_, so the buffer is attached here; rdbuf() also clears the
    // badbit set by the null buffer.
    rdbuf(&buffer_);
}

}  // namespace lumenfell::util
