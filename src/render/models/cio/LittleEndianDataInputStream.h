#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <string>

namespace lumenfell::render {

// Reads little-endian numbers from a stream it wraps but does not own, beside the
// wrapped stream's own operations. It holds no buffer of its own, so it shares the
// stream's position with any other reader of that stream.
//
// The little-endian reads (readShort, readUnsignedShort, readInt, readLong and so
// readFloat and readDouble) fetch one byte at a time and raise no end-of-data error: a
// byte missing at the end of the data reads as 0xFF. readBoolean, readByte,
// readUnsignedByte, readChar, readFully and readUTF throw util::IoError "Unexpected end
// of file" there. Every operation after close() throws util::IoError "Stream closed".
class LittleEndianDataInputStream {
public:
    explicit LittleEndianDataInputStream(std::istream& in);
    LittleEndianDataInputStream(const LittleEndianDataInputStream&) = delete;
    LittleEndianDataInputStream& operator=(const LittleEndianDataInputStream&) = delete;

    // Bytes the stream can give without waiting.
    int available();
    // Closes the wrapped stream when it is a file.
    void close();
    // Remembers the position for reset(); the limit is not needed, as nothing is buffered.
    void mark(int readLimit);
    // Whether the wrapped stream can go back to a mark.
    bool markSupported() const;
    // One byte as 0 to 255, or -1 at the end of the data.
    int read();
    // Bytes read into `into` (0 for an empty span), or -1 at the end of the data.
    int read(std::span<std::byte> into);
    // The same for `len` bytes at `off`; a range outside `into` is std::out_of_range.
    int read(std::span<std::byte> into, int off, int len);
    void reset();
    // Skips up to `n` bytes, answering how many were skipped.
    std::int64_t skip(std::int64_t n);

    void readFully(std::span<std::byte> into);
    void readFully(std::span<std::byte> into, int off, int len);
    int skipBytes(int n);
    bool readBoolean();
    std::int8_t readByte();
    int readUnsignedByte();
    std::int16_t readShort();
    int readUnsignedShort();
    // Big-endian, as the standard data streams store a character.
    char16_t readChar();
    std::int32_t readInt();
    std::int64_t readLong();
    float readFloat();
    double readDouble();
    // Reads nothing: these files hold no lines.
    std::string readLine();
    // A big-endian 16-bit byte count, then that many bytes of modified UTF-8.
    std::u16string readUTF();

private:
    std::streambuf& buffer() const;
    // One byte for the little-endian reads: 0xFF past the end of the data.
    std::uint32_t looseByte();
    int strictByte();

    std::istream& in_;
    std::optional<std::streampos> mark_;
    bool closed_ = false;
};

}  // namespace lumenfell::render
