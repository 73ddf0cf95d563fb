/*
 * Reads and writes big-endian integers and length-prefixed modified UTF-8, and converts between
 * standard UTF-8 and UTF-16. DataReader's reads all go through readFully, so input that ends early
 * becomes an IoError, while DataWriter gathers its bytes in memory. The two string codings are not
 * interchangeable: readUTF and writeUTF treat each UTF-16 unit alone, and readUTF throws on
 * malformed bytes, whereas toUtf16 and toUtf8 use four-byte forms for surrogate pairs and toUtf16
 * replaces bad bytes.
 */
#include "util/DataStreams.h"

#include "util/Errors.h"

namespace lumenfell::util {

void DataReader::readFully(char* into, std::size_t count) {
    in_.read(into, static_cast<std::streamsize>(count));
    // A partial read throws too; the bytes that did arrive are gone from the stream by then.
    if (static_cast<std::size_t>(in_.gcount()) != count) {
        throw IoError("Unexpected end of file");
    }
}

std::int32_t DataReader::readInt() {
    unsigned char b[4];
    readFully(reinterpret_cast<char*>(b), 4);
    // The bytes are unsigned and widened before the shift, so a high byte does not spread a sign:
    // FF FF FF FE gives -2.
    const std::uint32_t value = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
                                (std::uint32_t{b[2]} << 8) | std::uint32_t{b[3]};
    return static_cast<std::int32_t>(value);
}

std::uint16_t DataReader::readUnsignedShort() {
    unsigned char b[2];
    readFully(reinterpret_cast<char*>(b), 2);
    return static_cast<std::uint16_t>((b[0] << 8) | b[1]);
}

std::u16string DataReader::readUTF() {
    const std::size_t length = readUnsignedShort();
    std::string bytes(length, '\0');
    // The whole text leaves the stream before decoding starts, so a malformed string throws with
    // the stream already past it.
    readFully(bytes.data(), length);

    std::u16string out;
    out.reserve(length);
    std::size_t i = 0;
    const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const auto malformed = [&](std::size_t at) {
        return IoError("Malformed input around byte " + std::to_string(at));
    };
    while (i < length) {
        const unsigned char c = byteAt(i);
        // A bare zero byte is accepted as U+0000 too, although writeUTF writes that unit as C0 80.
        if (c < 0x80) {
            out += static_cast<char16_t>(c);
            i += 1;
        } else if ((c & 0xE0) == 0xC0) {
            if (i + 1 >= length || (byteAt(i + 1) & 0xC0) != 0x80) {
                throw malformed(i);
            }
            // C3 A9 gives (3 << 6) | 0x29 = 0xE9.
            out += static_cast<char16_t>(((c & 0x1F) << 6) | (byteAt(i + 1) & 0x3F));
            i += 2;
        } else if ((c & 0xF0) == 0xE0) {
            // Both following bytes must lie within the counted length. Each half of a surrogate
            // pair arrives here as its own unit, so appending them in turn restores the pair.
            if (i + 2 >= length || (byteAt(i + 1) & 0xC0) != 0x80 ||
                (byteAt(i + 2) & 0xC0) != 0x80) {
                throw malformed(i);
            }
            out += static_cast<char16_t>(((c & 0x0F) << 12) | ((byteAt(i + 1) & 0x3F) << 6) |
                                         (byteAt(i + 2) & 0x3F));
            i += 3;
        } else {
            // Stray continuation bytes end here, and so do the four-byte forms of standard UTF-8,
            // which the modified form does not use.
            throw malformed(i);
        }
    }
    return out;
}

void DataWriter::writeInt(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    bytes_ += static_cast<char>((u >> 24) & 0xFF);
    bytes_ += static_cast<char>((u >> 16) & 0xFF);
    bytes_ += static_cast<char>((u >> 8) & 0xFF);
    bytes_ += static_cast<char>(u & 0xFF);
}

void DataWriter::writeShort(std::uint16_t value) {
    bytes_ += static_cast<char>((value >> 8) & 0xFF);
    bytes_ += static_cast<char>(value & 0xFF);
}

std::size_t DataWriter::utfLength(std::u16string_view text) {
    std::size_t length = 0;
    for (const char16_t unit : text) {
        // The size classes must match writeUTF's branches. U+0000 fails the first test and counts
        // 2, so "A", U+0000 and U+20AC together take 1 + 2 + 3 = 6 bytes.
        length += (unit >= 0x0001 && unit <= 0x007F) ? 1 : (unit <= 0x07FF ? 2 : 3);
    }
    return length;
}

void DataWriter::writeUTF(std::u16string_view text) {
    // Encoded aside because the byte count goes in front, and a text that is too long must throw
    // before bytes_ has changed.
    std::string encoded;
    for (const char16_t unit : text) {
        if (unit >= 0x0001 && unit <= 0x007F) {
            encoded += static_cast<char>(unit);
        } else if (unit <= 0x07FF) {
            encoded += static_cast<char>(0xC0 | ((unit >> 6) & 0x1F));
            encoded += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            encoded += static_cast<char>(0xE0 | ((unit >> 12) & 0x0F));
            encoded += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            encoded += static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    if (encoded.size() > kMaxUtfLength) {
        throw IoError("Encoded string too long: " + std::to_string(encoded.size()) + " bytes");
    }
    writeShort(static_cast<std::uint16_t>(encoded.size()));
    bytes_ += encoded;
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(utf8[at]); };
    // False past the end as well, so a sequence cut short fails its branch and its lead byte
    // becomes U+FFFD.
    const auto continuation = [&](std::size_t at) {
        return at < utf8.size() && (byteAt(at) & 0xC0) == 0x80;
    };
    while (i < utf8.size()) {
        const unsigned char c = byteAt(i);
        // The outcome when no branch below fits: one replacement character and one byte consumed,
        // so the loop always moves on and tries again at the next byte.
        char32_t code = 0xFFFD;
        std::size_t used = 1;
        if (c < 0x80) {
            code = c;
        } else if ((c & 0xE0) == 0xC0 && continuation(i + 1)) {
            code = ((c & 0x1F) << 6) | (byteAt(i + 1) & 0x3F);
            // Refuses overlong forms: C0 80 would decode to 0, below 0x80, so each of the two
            // bytes becomes its own U+FFFD.
            used = code >= 0x80 ? 2 : 1;
            code = code >= 0x80 ? code : 0xFFFD;
        } else if ((c & 0xF0) == 0xE0 && continuation(i + 1) && continuation(i + 2)) {
            code = ((c & 0x0F) << 12) | ((byteAt(i + 1) & 0x3F) << 6) | (byteAt(i + 2) & 0x3F);
            // Surrogate values are let through: ED A0 80 gives 0xD800, which toUtf8 turns back
            // into the same three bytes.
            used = code >= 0x800 ? 3 : 1;
            code = code >= 0x800 ? code : 0xFFFD;
        } else if ((c & 0xF8) == 0xF0 && continuation(i + 1) && continuation(i + 2) &&
                   continuation(i + 3)) {
            code = ((c & 0x07) << 18) | ((byteAt(i + 1) & 0x3F) << 12) |
                   ((byteAt(i + 2) & 0x3F) << 6) | (byteAt(i + 3) & 0x3F);
            // UTF-16 pairs reach no further than 0x10FFFF, so F4 90 80 80 (0x110000) is refused.
            used = code >= 0x10000 && code <= 0x10FFFF ? 4 : 1;
            code = used == 4 ? code : 0xFFFD;
        }
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper ten bits 0x3D give D83D and lower ten 0x200 give
            // DE00.
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
        i += used;
    }
    return out;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        const bool high = code >= 0xD800 && code <= 0xDBFF;
        // Only a high surrogate directly followed by a low one is joined: D83D DE00 gives 0x10000
        // + 0xF400 + 0x200 = 0x1F600. An unpaired one keeps its value and takes the three-byte
        // branch.
        if (high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

}  // namespace lumenfell::util
