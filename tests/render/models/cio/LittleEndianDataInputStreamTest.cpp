/*
 * Feeds short byte sequences, mostly held in memory, to a little-endian reader and checks the
 * values, the end-of-data behaviour and the position it leaves. Numbers, text fields, skips and
 * marks all consume one underlying stream, so the expectations in a test depend on the reads
 * before them. The last two tests cover a helper that reads fixed-length text through the same
 * reader, and another that gathers a whole stream into a byte vector.
 */
#include "render/models/cio/LittleEndianDataInputStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "render/models/cio/ByteArrayBuilder.h"
#include "render/models/cio/Util.h"
#include "support/TempDir.h"
#include "util/Errors.h"

namespace lumenfell::render {
namespace {

// Appending one char at a time keeps zero bytes, which a plain string literal would end at. The
// cast lets values from 0x80 to 0xFF be listed as ints.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values) {
        out += static_cast<char>(v);
    }
    return out;
}

TEST(LittleEndianDataInputStream, ReadsNumbersLowByteFirstAndToleratesAShortEnd) {
    struct Case {
        const char* what;
        std::string data;
        // Every result is widened to double so that one table can hold ints, floats, chars and
        // booleans. The 8-, 16- and 32-bit values all fit a double exactly.
        std::function<double(LittleEndianDataInputStream&)> read;
        double want;
    };
    const Case cases[] = {
        {"int", bytes({1, 0, 0, 0}), [](auto& in) { return in.readInt(); }, 1},
        {"negative int", bytes({0xFE, 0xFF, 0xFF, 0xFF}), [](auto& in) { return in.readInt(); },
         -2},
        {"short", bytes({0xFF, 0xFF}), [](auto& in) { return in.readShort(); }, -1},
        {"short, high byte second", bytes({0x00, 0x80}), [](auto& in) { return in.readShort(); },
         -32768},
        {"unsigned short", bytes({0xFF, 0xFF}), [](auto& in) { return in.readUnsignedShort(); },
         65535},
        {"long", bytes({1, 0, 0, 0, 0, 0, 0, 0x80}),
         [](auto& in) {
             // A double has 53 bits of precision and would lose the lowest bit of
             // 0x8000000000000001, so the comparison is made on 64-bit integers and its outcome is
             // reported as 1.
             return static_cast<double>(in.readLong() ==
                                        static_cast<std::int64_t>(0x8000000000000001ULL));
         },
         1},
        {"float", bytes({0x00, 0x00, 0xC0, 0x3F}), [](auto& in) { return in.readFloat(); }, 1.5},
        {"double", bytes({0, 0, 0, 0, 0, 0, 0xF8, 0xBF}), [](auto& in) { return in.readDouble(); },
         -1.5},
        {"big-endian char", bytes({0x00, 0x41}), [](auto& in) { return in.readChar(); }, 'A'},
        {"signed byte", bytes({0x80}), [](auto& in) { return in.readByte(); }, -128},
        {"unsigned byte", bytes({0x80}), [](auto& in) { return in.readUnsignedByte(); }, 128},
        {"boolean", bytes({0x02}), [](auto& in) { return in.readBoolean(); }, 1},
        // Missing bytes read as 0xFF: 01 02 FF FF.
        {"int past the end", bytes({1, 2}), [](auto& in) { return in.readInt(); }, -65023},
        {"short past the end", bytes({}), [](auto& in) { return in.readShort(); }, -1},
        {"float past the end", bytes({}), [](auto& in) { return std::isnan(in.readFloat()); }, 1},
    };
    for (const Case& c : cases) {
        std::istringstream stream(c.data);
        LittleEndianDataInputStream in(stream);
        // The comparison is exact. A NaN equals nothing, itself included, which is why the float
        // past the end is tested with isnan inside its reader.
        EXPECT_EQ(c.read(in), c.want) << c.what;
    }
}

// These reads throw at the end of the data, unlike readInt, readShort and readFloat, which fill
// the missing bytes.
TEST(LittleEndianDataInputStream, ByteReadsAndFullReadsFailAtTheEnd) {
    const std::function<void(LittleEndianDataInputStream&)> reads[] = {
        [](auto& in) { in.readByte(); },
        [](auto& in) { in.readUnsignedByte(); },
        [](auto& in) { in.readBoolean(); },
        [](auto& in) { in.readChar(); },
        [](auto& in) {
            std::vector<std::byte> two(2);
            in.readFully(two);
        },
        [](auto& in) { in.readUTF(); },
    };
    for (const auto& read : reads) {
        std::istringstream stream(bytes({0x00}));
        LittleEndianDataInputStream in(stream);
        // Uses up the only byte, so the read under test starts exactly at the end.
        in.read();
        EXPECT_THROW(read(in), util::IoError);
    }
}

TEST(LittleEndianDataInputStream, StreamOperationsShareThePosition) {
    std::istringstream stream(bytes({1, 2, 3, 4, 5, 6, 7, 8, 0, 3, 'a', 'b', 'c'}));
    LittleEndianDataInputStream in(stream);
    EXPECT_EQ(in.readLine(), "");
    EXPECT_EQ(in.read(), 1) << "readLine reads nothing";
    EXPECT_TRUE(in.markSupported());
    // The mark is set after byte 1. Skipping 2 and 3 and reading 4 is then undone by reset, so the
    // next read gives 2 again.
    in.mark(100);
    EXPECT_EQ(in.skip(2), 2);
    EXPECT_EQ(in.read(), 4);
    in.reset();
    EXPECT_EQ(in.read(), 2);
    // 13 bytes less the two consumed, 1 and 2.
    EXPECT_EQ(in.available(), 11);
    std::vector<std::byte> four(4);
    EXPECT_EQ(in.read(four, 1, 2), 2);
    EXPECT_EQ(four[1], std::byte{3});
    EXPECT_EQ(four[2], std::byte{4});
    // Offset 3 plus length 2 ends at 5, past the four elements. The refusal consumes nothing: the
    // skip after it still passes 5, 6 and 7.
    EXPECT_THROW(in.read(four, 3, 2), std::out_of_range);
    EXPECT_EQ(in.skipBytes(3), 3);
    EXPECT_EQ(in.read(), 8);
    // The length 0, 3 is read high byte first, unlike the numbers; low byte first it would be 768.
    EXPECT_EQ(in.readUTF(), u"abc");
    EXPECT_EQ(in.read(), -1);
    EXPECT_EQ(in.read(four), -1);
    EXPECT_EQ(in.skip(10), 0);
    EXPECT_EQ(in.skipBytes(10), 0);
    EXPECT_EQ(in.available(), 0);
    in.close();
    EXPECT_THROW(in.read(), util::IoError);
    // A closed stream is an error even for readInt, which tolerates a mere end of data.
    EXPECT_THROW(in.readInt(), util::IoError);
}

TEST(LittleEndianDataInputStream, ClosingAFileClosesIt) {
    const test::TempDir dir;
    const auto path = dir.path() / "data.bin";
    // The temporary stream is destroyed at the end of this statement, which flushes the bytes
    // before the file is opened for reading.
    std::ofstream(path, std::ios::binary) << bytes({7, 0, 0, 0});
    std::ifstream file(path, std::ios::binary);
    LittleEndianDataInputStream in(file);
    EXPECT_EQ(in.readInt(), 7);
    in.close();
    EXPECT_FALSE(file.is_open());
}

TEST(Util, ReadStringTakesTheTextBeforeTheFirstZeroAndMovesPastTheField) {
    struct Case {
        const char* what;
        std::string data;
        int length;
        std::string want;
        int next;  // the byte read after the field, -1 for none
    };
    // The first string gets an explicit length of 16, since construction from a bare literal would
    // stop at the zero inside it.
    const Case cases[] = {
        {"a zero ends the text", std::string("abc\0defghijklmno", 16) + "!", 16, "abc", '!'},
        {"no zero", "abcdefghijklmnop!", 16, "abcdefghijklmnop", '!'},
        {"a field longer than the data", "abc", 16, "abc", -1},
        {"an empty field", "x", 0, "", 'x'},
        {"bytes kept as they are", "\xC3\xA9t\xE9", 4, "\xC3\xA9t\xE9", -1},
    };
    for (const Case& c : cases) {
        std::istringstream stream(c.data);
        LittleEndianDataInputStream in(stream);
        EXPECT_EQ(Util::readString(in, c.length), c.want) << c.what;
        // Shows that the whole field was consumed: in the first case the text is 3 characters
        // long, yet the next byte is the one after all 16.
        EXPECT_EQ(in.read(), c.next) << c.what;
    }
    std::istringstream stream("abc");
    LittleEndianDataInputStream in(stream);
    EXPECT_THROW(Util::readString(in, -1), std::invalid_argument);
}

TEST(ByteArrayBuilder, CollectsEverythingTheStreamHas) {
    std::string data(10000, '\0');
    for (std::size_t i = 0; i < data.size(); ++i) {
        // As 7 is odd, the pattern runs through all 256 byte values before it repeats, including 0
        // and 0xFF, which a faulty reader could take for an end.
        data[i] = static_cast<char>(i * 7);
    }
    std::istringstream stream(data);
    const std::vector<std::byte> got = ByteArrayBuilder::fromStream(stream);
    ASSERT_EQ(got.size(), data.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(got.data()), got.size()), data);
    std::istringstream empty;
    EXPECT_TRUE(ByteArrayBuilder::fromStream(empty).empty());
}

}  // namespace
}  // namespace lumenfell::render
