/*
 * Pins the binary layout of DataWriter and DataReader and the UTF-8 to UTF-16 conversions to
 * hand-written bytes. Values go through a writer, its bytes are compared, and the same bytes are
 * read back through a string stream, so a mistake shared by both directions still shows. Malformed
 * or oversized data has to surface as IoError.
 */
#include "util/DataStreams.h"

#include <gtest/gtest.h>

#include <sstream>

#include "util/Errors.h"

namespace lumenfell::util {
namespace {

std::string bytesOf(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values) {
        out += static_cast<char>(v);
    }
    return out;
}

TEST(DataStreams, ModifiedUtf8EncodesEachUnitOnItsOwn) {
    // The leading two bytes count encoded bytes, not characters: U+2A17 is one unit but gives 0,
    // 3. A NUL becomes C0 80, and half a surrogate pair is encoded alone in three bytes.
    const struct {
        std::u16string text;
        std::string encoded;
    } cases[] = {
        {u"", bytesOf({0, 0})},
        {u"A", bytesOf({0, 1, 'A'})},
        {std::u16string(1, u'\0'), bytesOf({0, 2, 0xC0, 0x80})},
        {u"\u00e9", bytesOf({0, 2, 0xC3, 0xA9})},
        {u"\u2a17", bytesOf({0, 3, 0xE2, 0xA8, 0x97})},
        {std::u16string(1, static_cast<char16_t>(0xD83D)), bytesOf({0, 3, 0xED, 0xA0, 0xBD})},
    };
    for (const auto& c : cases) {
        DataWriter writer;
        writer.writeUTF(c.text);
        EXPECT_EQ(writer.bytes(), c.encoded);
        // utfLength leaves out the two count bytes: for "A" it is 1, and 1 + 2 matches the three
        // bytes written.
        EXPECT_EQ(DataWriter::utfLength(c.text) + 2, c.encoded.size());
        std::istringstream in(c.encoded);
        DataReader reader(in);
        EXPECT_EQ(reader.readUTF(), c.text);
    }
}

TEST(DataStreams, IntegersAreBigEndian) {
    DataWriter writer;
    writer.writeInt(-2);
    writer.writeInt(0x01020304);
    EXPECT_EQ(writer.bytes(), bytesOf({0xFF, 0xFF, 0xFF, 0xFE, 1, 2, 3, 4}));
    std::istringstream in(writer.bytes());
    DataReader reader(in);
    EXPECT_EQ(reader.readInt(), -2);
    EXPECT_EQ(reader.readInt(), 0x01020304);
    // The two reads above used up all eight bytes, so a third meets the end of the stream.
    EXPECT_THROW(reader.readInt(), IoError);
}

TEST(DataStreams, BadInputIsAnIoError) {
    const std::string bad[] = {
        bytesOf({0, 3, 'a'}),                     // shorter than its count
        bytesOf({0, 1, 0x80}),                    // a lone continuation byte
        bytesOf({0, 2, 0xC3, 'a'}),               // a broken two-byte unit
        bytesOf({0, 2, 0xE2, 0xA8}),              // a three-byte unit cut short
        bytesOf({0, 4, 0xF0, 0x9F, 0x98, 0x80}),  // four-byte forms are not modified UTF-8
        bytesOf({0}),
    };
    for (const std::string& bytes : bad) {
        std::istringstream in(bytes);
        DataReader reader(in);
        EXPECT_THROW(reader.readUTF(), IoError);
    }
    DataWriter writer;
    // The count has 16 bits: 21846 units of three bytes make 65538, over the limit of 65535, while
    // 21845 units make exactly 65535.
    EXPECT_THROW(writer.writeUTF(std::u16string(21846, u'\u2a17')), IoError);
    EXPECT_NO_THROW(writer.writeUTF(std::u16string(21845, u'\u2a17')));
}

TEST(DataStreams, Utf8AndUtf16ConvertWithoutLosingUnits) {
    const std::string text = "caf\xC3\xA9 \xF0\x9F\x98\x80 \xE2\x82\xAC";
    EXPECT_EQ(toUtf16(text), u"caf\u00e9 \U0001F600 \u20ac");
    EXPECT_EQ(toUtf8(toUtf16(text)), text);
    const std::u16string lone(1, static_cast<char16_t>(0xDC00));
    EXPECT_EQ(toUtf16(toUtf8(lone)), lone);
    // The literal is split because "\xFFb" would take the b as another hex digit.
    EXPECT_EQ(toUtf16("a\xFF"
                      "b"),
              u"a\uFFFDb");
    EXPECT_EQ(toUtf16("\xC0\x80"), u"\uFFFD\uFFFD") << "overlong forms are not accepted";
}

}  // namespace
}  // namespace lumenfell::util
