/*
 * Checks lookup, reading and failure of resources held under path names. A resource gives its
 * content either as text or as a seekable stream, and both have to agree. Entries added at run
 * time share one registry with the embedded files.
 */
#include "util/ResourceLoader.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace lumenfell::util {
namespace {

// Reads from the current position to the end, so after a seek it returns only the rest.
std::string readAll(std::istream& in) {
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ResourceLoader, FindsEmbeddedFilesByTheirExactPath) {
    ASSERT_TRUE(ResourceLoader::exists("res/version"));
    const Resource version = ResourceLoader::getResource("res/version");
    EXPECT_NE(version.text().find("major.number=1"), std::string::npos);
    auto stream = ResourceLoader::getResourceAsStream("res/version");
    EXPECT_EQ(readAll(*stream), version.text());
    EXPECT_EQ(version.length(), version.text().size());

    // Names are compared whole and by case: a leading slash, a prefix or a trailing slash makes
    // another name.
    EXPECT_FALSE(ResourceLoader::exists("/res/version"));
    EXPECT_FALSE(ResourceLoader::exists("RES/version"));
    EXPECT_FALSE(ResourceLoader::exists("res/versio"));
    EXPECT_FALSE(ResourceLoader::exists("res/version/"));
}

TEST(ResourceLoader, AddedResourcesStreamAndSeek) {
    // The explicit length of 7 keeps the part after the NUL, where a plain literal would stop at
    // "abc".
    ResourceLoader::addResource("test/fixture.bin", std::string("abc\0def", 7));
    const Resource fixture = ResourceLoader::getResource("test/fixture.bin");
    EXPECT_EQ(fixture.length(), 7U);
    auto stream = fixture.openStream();
    // Offset 4 skips a, b, c and the NUL.
    stream->seekg(4);
    EXPECT_EQ(readAll(*stream), "def");
    stream->clear();
    stream->seekg(0, std::ios::end);
    EXPECT_EQ(static_cast<int>(stream->tellg()), 7);
    // Removed again so that later tests in this process don't find it.
    ResourceLoader::removeResource("test/fixture.bin");
    EXPECT_FALSE(ResourceLoader::exists("test/fixture.bin"));
}

// EXPECT_EXIT runs the call in a child process, so the exit doesn't end the test run, and matches
// the child's standard error.
TEST(ResourceLoaderDeathTest, AMissingResourceIsLoggedAndEndsTheProcess) {
    EXPECT_EXIT(ResourceLoader::getResourceAsStream("res/nothing-here.tga"),
                ::testing::ExitedWithCode(1), "Resource not found: res/nothing-here.tga");
    EXPECT_EXIT(ResourceLoader::getResource("maps/level-9-19.svg"), ::testing::ExitedWithCode(1),
                "Resource not found: maps/level-9-19.svg");
}

}  // namespace
}  // namespace lumenfell::util
