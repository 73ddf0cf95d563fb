#pragma once

#include <cstddef>
#include <istream>
#include <span>
#include <streambuf>

namespace lumenfell::util {

// A read-only stream buffer over bytes that outlive it.
class MemoryStreamBuf : public std::streambuf {
public:
    explicit MemoryStreamBuf(std::span<const std::byte> bytes);

protected:
    pos_type seekoff(off_type off, std::ios_base::seekdir dir,
                     std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;
    std::streamsize showmanyc() override;
};

// An input stream over bytes that outlive it.
class MemoryInputStream : public std::istream {
public:
    explicit MemoryInputStream(std::span<const std::byte> bytes);

private:
    MemoryStreamBuf buffer_;
};

}  // namespace lumenfell::util
