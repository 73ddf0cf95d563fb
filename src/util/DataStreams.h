#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

namespace lumenfell::util {

// Big-endian binary reading and writing with strings in modified UTF-8: a 16-bit
// byte count, then each UTF-16 unit on its own (U+0000 as two bytes, surrogates
// as three bytes each). Failures are IoErrors.
class DataReader {
public:
    explicit DataReader(std::istream& in) : in_(in) {}

    std::int32_t readInt();
    std::uint16_t readUnsignedShort();
    std::u16string readUTF();

private:
    void readFully(char* into, std::size_t count);

    std::istream& in_;
};

class DataWriter {
public:
    // The most bytes a string's 16-bit byte count can give.
    static constexpr std::size_t kMaxUtfLength = 65535;

    void writeInt(std::int32_t value);
    void writeShort(std::uint16_t value);
    // Throws IoError when the encoded text would exceed kMaxUtfLength bytes.
    void writeUTF(std::u16string_view text);
    // The bytes writeUTF gives the text, its byte count not included.
    static std::size_t utfLength(std::u16string_view text);

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// UTF-8 and UTF-16 conversion that keeps every unit: a lone surrogate travels as
// its three-byte form, and malformed UTF-8 bytes become U+FFFD.
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

}  // namespace lumenfell::util
