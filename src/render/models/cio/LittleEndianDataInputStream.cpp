/*
 * Decodes binary values from a stream by working on its buffer directly, so the stream's own state
 * flags are mostly left out of it. buffer() is the gate that turns away a closed stream. Single
 * bytes come through read(), and the number readers build on two wrappers around it: strictByte()
 * throws at the end of the data, while looseByte() carries on with a filler value. Which wrapper a
 * reader uses decides how it treats a truncated file.
 */
#include "render/models/cio/LittleEndianDataInputStream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

#include "util/DataStreams.h"
#include "util/Errors.h"

namespace lumenfell::render {

namespace {

[[noreturn]] void endOfFile() {
    throw util::IoError("Unexpected end of file");
}

// Compares len with the room left after off, so no sum can overflow. In an array of 10, off 8 with
// len 3 is refused because only 2 bytes remain, while off 10 with len 0 gives an empty span.
std::span<std::byte> part(std::span<std::byte> into, int off, int len) {
    if (off < 0 || len < 0 || static_cast<std::size_t>(off) > into.size() ||
        static_cast<std::size_t>(len) > into.size() - static_cast<std::size_t>(off)) {
        throw std::out_of_range("Range " + std::to_string(off) + "+" + std::to_string(len) +
                                " outside an array of " + std::to_string(into.size()));
    }
    return into.subspan(static_cast<std::size_t>(off), static_cast<std::size_t>(len));
}

}  // namespace

LittleEndianDataInputStream::LittleEndianDataInputStream(std::istream& in) : in_(in) {}

std::streambuf& LittleEndianDataInputStream::buffer() const {
    if (closed_ || in_.rdbuf() == nullptr) {
        throw util::IoError("Stream closed");
    }
    return *in_.rdbuf();
}

int LittleEndianDataInputStream::available() {
    const std::streamsize left = buffer().in_avail();
    return left <= 0
               ? 0
               : static_cast<int>(std::min<std::streamsize>(left, std::numeric_limits<int>::max()));
}

void LittleEndianDataInputStream::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    // Other kinds of buffer have nothing to close here; closed_ alone shuts off later reads.
    if (auto* file = dynamic_cast<std::filebuf*>(in_.rdbuf())) {
        file->close();
    }
}

void LittleEndianDataInputStream::mark(int /*readLimit*/) {
    const std::streampos at = buffer().pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    // If the stream cannot tell its position, an earlier mark stays in force.
    if (at != std::streampos(-1)) {
        mark_ = at;
    }
}

bool LittleEndianDataInputStream::markSupported() const {
    return !closed_ && in_.rdbuf() != nullptr &&
           in_.rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in) != std::streampos(-1);
}

int LittleEndianDataInputStream::read() {
    // sbumpc gives a byte as 0 to 255.
    const std::char_traits<char>::int_type c = buffer().sbumpc();
    return c == std::char_traits<char>::eof() ? -1 : static_cast<int>(c);
}

int LittleEndianDataInputStream::read(std::span<std::byte> into) {
    // Fetched before the empty check, so a closed stream throws even for an empty span.
    std::streambuf& from = buffer();
    if (into.empty()) {
        return 0;
    }
    const auto want = static_cast<std::streamsize>(
        std::min<std::size_t>(into.size(), std::numeric_limits<int>::max()));
    const std::streamsize got = from.sgetn(reinterpret_cast<char*>(into.data()), want);
    return got <= 0 ? -1 : static_cast<int>(got);
}

int LittleEndianDataInputStream::read(std::span<std::byte> into, int off, int len) {
    return read(part(into, off, len));
}

void LittleEndianDataInputStream::reset() {
    std::streambuf& from = buffer();
    if (!mark_ || from.pubseekpos(*mark_, std::ios_base::in) == std::streampos(-1)) {
        throw util::IoError("Resetting to invalid mark");
    }
}

// On a seekable stream this measures what is left and moves by no more than that: at 90 of 100
// bytes, skip(25) moves 10. Otherwise it reads and discards up to 4096 bytes at a time.
std::int64_t LittleEndianDataInputStream::skip(std::int64_t n) {
    std::streambuf& from = buffer();
    if (n <= 0) {
        return 0;
    }
    const std::streampos at = from.pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    if (at != std::streampos(-1)) {
        const std::streampos end = from.pubseekoff(0, std::ios_base::end, std::ios_base::in);
        if (end != std::streampos(-1)) {
            const std::int64_t left = std::max<std::int64_t>(0, end - at);
            const std::int64_t step = std::min(n, left);
            // Needed even for a step of 0, since finding the end has moved the position there.
            from.pubseekpos(at + std::streamoff(step), std::ios_base::in);
            return step;
        }
    }
    std::int64_t skipped = 0;
    std::array<char, 4096> scratch{};
    while (skipped < n) {
        const auto want = static_cast<std::streamsize>(
            std::min<std::int64_t>(n - skipped, static_cast<std::int64_t>(scratch.size())));
        const std::streamsize got = from.sgetn(scratch.data(), want);
        if (got <= 0) {
            break;
        }
        skipped += got;
    }
    return skipped;
}

void LittleEndianDataInputStream::readFully(std::span<std::byte> into) {
    std::size_t done = 0;
    while (done < into.size()) {
        // The span is never empty here, so read() gives either progress or -1 and the loop ends.
        const int got = read(into.subspan(done));
        if (got < 0) {
            endOfFile();
        }
        done += static_cast<std::size_t>(got);
    }
}

void LittleEndianDataInputStream::readFully(std::span<std::byte> into, int off, int len) {
    readFully(part(into, off, len));
}

// Running out of data is no error here: the count comes back short, and a negative n gives 0.
int LittleEndianDataInputStream::skipBytes(int n) {
    int total = 0;
    while (total < n) {
        const std::int64_t step = skip(n - total);
        if (step <= 0) {
            break;
        }
        total += static_cast<int>(step);
    }
    return total;
}

int LittleEndianDataInputStream::strictByte() {
    const int b = read();
    if (b < 0) {
        endOfFile();
    }
    return b;
}

std::uint32_t LittleEndianDataInputStream::looseByte() {
    // The -1 for end of data becomes 0xFFFFFFFF and is masked to 0xFF, so callers cannot tell it
    // from a real 0xFF byte.
    return static_cast<std::uint32_t>(read()) & 0xFFU;
}

bool LittleEndianDataInputStream::readBoolean() {
    return strictByte() != 0;
}

std::int8_t LittleEndianDataInputStream::readByte() {
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(strictByte()));
}

int LittleEndianDataInputStream::readUnsignedByte() {
    return strictByte();
}

std::int16_t LittleEndianDataInputStream::readShort() {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(readUnsignedShort()));
}

int LittleEndianDataInputStream::readUnsignedShort() {
    // Two statements fix the order of the reads, which one expression would leave open. Bytes 34
    // 12 give 0x1234; if only 34 is left, the result is 0xFF34.
    const std::uint32_t low = looseByte();
    const std::uint32_t high = looseByte();
    return static_cast<int>(low | (high << 8));
}

char16_t LittleEndianDataInputStream::readChar() {
    const int high = strictByte();
    const int low = strictByte();
    return static_cast<char16_t>((high << 8) | low);
}

std::int32_t LittleEndianDataInputStream::readInt() {
    // Built unsigned so that the top byte can be shifted into the sign bit. Bytes 01 02 00 00 give
    // 513, and no data at all gives -1.
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        value |= looseByte() << shift;
    }
    return static_cast<std::int32_t>(value);
}

std::int64_t LittleEndianDataInputStream::readLong() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 8) {
        // Widened before shifting, because a 32-bit value cannot be shifted by 32 or more.
        value |= std::uint64_t{looseByte()} << shift;
    }
    return static_cast<std::int64_t>(value);
}

float LittleEndianDataInputStream::readFloat() {
    // Reinterprets the bits without converting the number: bytes 00 00 80 3F give 1.0. Past the
    // end of the data all bits are set, which is a NaN.
    return std::bit_cast<float>(readInt());
}

double LittleEndianDataInputStream::readDouble() {
    return std::bit_cast<double>(readLong());
}

std::string LittleEndianDataInputStream::readLine() {
    // Called only for its closed check.
    buffer();
    return {};
}

std::u16string LittleEndianDataInputStream::readUTF() {
    buffer();
    // An end or fail flag left on the stream would make istream's own reads fail, though the
    // buffer may still hold data.
    in_.clear();
    return util::DataReader(in_).readUTF();
}

}  // namespace lumenfell::render
