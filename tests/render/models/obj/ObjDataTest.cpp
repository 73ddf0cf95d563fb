/*
 * Feeds OBJ text to the parser from strings and checks what it accepts, how it resolves face
 * corners and how it fails. One table lists accepted spellings with the expected counts, a
 * separate test follows corner indices to the stored values, and another table lists malformed
 * lines with the kind of exception and the text its message must hold. No GL context is needed.
 * Most rows start from the same six-line triangle, and the indices and the line number they expect
 * depend on its contents.
 */
#include "render/models/obj/ObjData.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "util/Errors.h"

namespace lumenfell::render {
namespace {

// The constructor reads the stream, so a parse failure leaves this helper as an exception.
ObjData parse(const std::string& text) {
    std::istringstream in(text);
    return ObjData(in);
}

const std::string kTriangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0.25 0.75\nvt 1 1\nvn 0 0 1\n";

TEST(ObjData, ReadsTheSubsetTheModelsUse) {
    struct Case {
        const char* what;
        std::string text;
        int vertices;
        int faces;
    };
    // The numbers are the expected vertex and face counts. In the row of skipped lines two lines
    // do hold a v, but behind a blank or a tab, and the expected count is 0.
    const Case cases[] = {
        {"LF", kTriangle + "f 1/1/1 2/2/1 3/1/1\n", 3, 1},
        {"CR LF and the trailing blank of every face line",
         "v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\nvt 0 0\r\nvn 0 0 1\r\nf 1/1/1 2/1/1 3/1/1 \r\n", 3, 1},
        {"CR alone", "v 0 0 0\rv 1 0 0\rv 0 1 0\rvt 0 0\rvn 0 0 1\rf 1/1/1 2/1/1 3/1/1", 3, 1},
        {"runs of blanks", kTriangle + "f  1/1/1   2/2/1 3/1/1  \n", 3, 1},
        {"a fourth coordinate and a third texture coordinate",
         "v 0 0 0 1\nv 1 0 0 1\nv 0 1 0 1\nvt 0 0 0\nvn 0 0 1\nf 1/1/1 2/1/1 3/1/1\n", 3, 1},
        {"a corner with more parts", kTriangle + "f 1/1/1/9 2/2/1 3/1/1\n", 3, 1},
        {"normals and texture coordinates are not vertices; vp is", "vn 1 0 0\nvt 0 0\nvp 1 2 3\n",
         1, 0},
        {"skipped lines",
         "# a comment\nmtllib a.mtl\nusemtl b\ng group\no object\ns 1\n\n v 1 2 3\n\tv 1 2 3\n", 0,
         0},
        {"signs and exponents", "v -1 +2 3e-1\nv .5 1. -0\n", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ObjData data = parse(c.text);
        EXPECT_EQ(data.getVertexCount(), c.vertices);
        EXPECT_EQ(data.getFaceCount(), c.faces);
    }
}

TEST(ObjData, CornersNameWhatStandsAboveThemAcrossGroups) {
    std::string text = kTriangle + "f 1/1/1 2/2/1 3/1/1\n";
    // Indices go on counting through the whole file: vertex 4 is the first one added here, and
    // texture coordinate 3 follows the two of kTriangle.
    text += "v 5 6 7\nv 8 9 10\nv 11 12 13\nvt 0.5 0.5\nvn 1 0 0\nf 4/3/2 5/3/2 6/1/1\n";
    const ObjData data = parse(text);
    ASSERT_EQ(data.getFaceCount(), 2);
    const Face& first = data.getFace(0);
    EXPECT_EQ(first.getVertex(1), Tuple3(1, 0, 0));
    EXPECT_FLOAT_EQ(first.getTexCoord(0).x, 0.25F);
    EXPECT_FLOAT_EQ(first.getTexCoord(0).y, 0.75F) << "v is used as written";
    EXPECT_FLOAT_EQ(first.getTexCoord(1).x, 1.0F);
    const Face& second = data.getFace(1);
    EXPECT_EQ(second.getVertex(0), Tuple3(5, 6, 7)) << "index 4 is the first of the second group";
    EXPECT_EQ(second.getVertex(2), Tuple3(11, 12, 13));
    EXPECT_EQ(second.getNormal(0), Tuple3(1, 0, 0));
    // The last corner is 6/1/1, so its texture coordinate reaches back to the first one in the
    // file.
    EXPECT_FLOAT_EQ(second.getTexCoord(2).x, 0.25F);
    // Faces and corners are counted from 0 here, unlike the indices in the text, so 2 is one past
    // the last face and 3 one past the last corner.
    EXPECT_THROW(data.getFace(2), std::runtime_error);
    EXPECT_THROW(second.getVertex(3), std::runtime_error);
}

TEST(ObjData, MalformedLinesFailWithAClearMessage) {
    struct Case {
        const char* what;
        std::string line;
        bool ioError;  // else a run-time failure
        std::string message;
    };
    // Rows with `true` hold number text that cannot be converted, such as 1e39, above the largest
    // float of about 3.4e38. Rows with `false` are wrong in shape or in range. The forward index
    // fails although vertex 4 follows on the next line, so a face may use only what has been read
    // before it.
    const Case cases[] = {
        {"four corners", "f 1/1/1 2/1/1 3/1/1 1/1/1 ", false,
         "Only triangles are supported: f 1/1/1 2/1/1 3/1/1 1/1/1 "},
        {"two corners", "f 1/1/1 2/1/1", false, "Only triangles are supported: f 1/1/1 2/1/1"},
        {"a tab is no separator", "f 1/1/1\t2/1/1 3/1/1", false,
         "Only triangles are supported: f 1/1/1\t2/1/1 3/1/1"},
        {"an empty texture index", "f 1//1 2//1 3//1", false, "1//1"},
        {"a forward index", "f 1/1/1 2/1/1 4/1/1\nv 1 1 1", false, "vertex index 4"},
        {"index 0", "f 0/1/1 2/1/1 3/1/1", false, "vertex index 0"},
        {"a negative index", "f 1/1/1 2/-1/1 3/1/1", false, "texture coordinate index -1"},
        {"a normal beyond those read", "f 1/1/1 2/1/1 3/1/2", false, "normal index 2"},
        {"an index that is not an integer", "f 1/1/1 2/1.5/1 3/1/1", true, "1.5"},
        {"an index beyond every integer", "f 99999999999999999999/1/1 2/1/1 3/1/1", true,
         "99999999999999999999"},
        {"a vertex short of a number", "v 1 2", false, "line 7"},
        {"a texture coordinate short of a number", "vt 1", false, "texture coordinate"},
        {"a coordinate that is not a number", "v 1 abc 3", true, "abc"},
        {"a coordinate that is not finite", "vn NaN 0 1", true, "NaN"},
        {"a coordinate too large for a float", "v 1e39 0 0", true, "1e39"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Handlers are tried in order, so IoError is named ahead of the general run-time failure.
        // Each handler then checks that the row expected its kind.
        try {
            parse(kTriangle + c.line + "\n");
            // Without this a malformed line that parses would pass unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const util::IoError& failure) {
            EXPECT_TRUE(c.ioError) << failure.what();
            EXPECT_NE(std::string(failure.what()).find(c.message), std::string::npos)
                << failure.what();
        } catch (const std::runtime_error& failure) {
            EXPECT_FALSE(c.ioError) << failure.what();
            EXPECT_NE(std::string(failure.what()).find(c.message), std::string::npos)
                << failure.what();
        }
    }
}

}  // namespace
}  // namespace lumenfell::render
