/*
 * Assembles binary model files in memory for tests, appending each value to one string with the
 * low byte first, whatever the byte order of the host. Wider values all pass through byte(), while
 * putInt() and getInt() patch and read ints in a string already built.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumenfell::test {

// Little-endian bytes for the model files the tests write.
class ByteWriter {
public:
    void int32(std::int32_t value) { unsigned32(static_cast<std::uint32_t>(value)); }
    void int16(std::int16_t value) { unsigned16(static_cast<std::uint16_t>(value)); }
    void unsigned16(std::uint16_t value) {
        byte(value & 0xFF);
        byte(value >> 8);
    }
    void unsigned32(std::uint32_t value) {
        // 0x01020304 is written as 04 03 02 01.
        for (int shift = 0; shift < 32; shift += 8) {
            byte((value >> shift) & 0xFF);
        }
    }
    void float32(float value) { unsigned32(std::bit_cast<std::uint32_t>(value)); }
    void byte(unsigned value) { bytes_ += static_cast<char>(value & 0xFF); }
    // `text` in a zero-padded field of `length` bytes (cut to fit).
    void field(std::string_view text, std::size_t length) {
        // A text that fills the field gets no closing zero: "abcde" in 3 bytes gives "abc".
        std::string padded(text.substr(0, length));
        padded.resize(length, '\0');
        bytes_ += padded;
    }
    void raw(std::string_view bytes) { bytes_ += bytes; }

    std::size_t size() const { return bytes_.size(); }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Overwrites the little-endian int at `offset` of `bytes`.
inline void putInt(std::string& bytes, std::size_t offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        // at() throws std::out_of_range past the end, so the string never grows.
        bytes.at(offset + static_cast<std::size_t>(i)) =
            static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
}

inline std::int32_t getInt(const std::string& bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        // Without the unsigned char step, a byte such as 0xFF could be sign-extended and overwrite
        // the higher bits.
        bits |= std::uint32_t{static_cast<unsigned char>(
                    bytes.at(offset + static_cast<std::size_t>(i)))}
                << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

}  // namespace lumenfell::test
