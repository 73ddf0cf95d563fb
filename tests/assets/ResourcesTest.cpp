// Every resource the game names is embedded and is what the code reading it
// expects: textures decode with the game's TGA reader at the sizes the screens
// are laid out for, the font tables fit their sheets, the version file reads 1.9.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "ResourceList.h"
#include "render/texture/TGALoader.h"
#include "util/ResourceLoader.h"

namespace lumenfell::test {
namespace {

using util::ResourceLoader;

// The copy lets callers index the resource as raw bytes and take size() as its length.
std::string bytesOf(std::string_view path) {
    return std::string(ResourceLoader::getResource(path).text());
}

bool isPowerOfTwo(int n) {
    // Subtracting one flips the lowest set bit and the zeros below it, so the AND is zero only if
    // that was the sole bit: 64 & 63 is 0, but 96 & 95 is 64. Zero would pass that test too, hence
    // the first condition.
    return n > 0 && (n & (n - 1)) == 0;
}

TEST(Resources, EveryNamedResourceIsEmbedded) {
    std::set<std::string_view> seen;
    for (const ResourceSpec& r : allResources()) {
        EXPECT_TRUE(seen.insert(r.path).second) << "listed twice: " << r.path;
        EXPECT_TRUE(ResourceLoader::exists(r.path)) << "missing: " << r.path;
    }
    // The set holds distinct paths, so a duplicate cannot make up for a lost entry. Adding or
    // removing a resource in the list means changing this number as well.
    EXPECT_EQ(seen.size(), 138u);
}

// Whatever the game's code names must be embedded too, so a resource added to
// the code without its asset fails here rather than at start-up.
TEST(Resources, EveryPathInTheSourcesIsEmbedded) {
    // The fallback strips the file name, assets and tests from __FILE__, which leaves the
    // repository root. If the compiler was given a relative path, it is resolved against the
    // directory the test runs in.
    const char* env = std::getenv("MARBOLIX_SOURCE_DIR");
    // Without the variable, the repository is the one this file was built from.
    const std::filesystem::path root =
        env ? std::filesystem::path(env)
            : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    // A test binary run away from its source tree skips this check instead of failing.
    if (!std::filesystem::is_directory(root / "src"))
        GTEST_SKIP() << "no sources at " << root;
    // Only complete string literals match, quotes included; group 1 is the path without them. A
    // path joined from pieces at run time is not found. The raw string needs its own delimiter
    // because the pattern itself contains a parenthesis followed by a quote.
    const std::regex literal(R"re("(res/[A-Za-z0-9_./-]+\.(tga|obj|ogg|mod|dat)|res/version)")re");
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        // The iterator keeps references into the text and the regex, so both must be named objects
        // that outlive the loop.
        for (std::sregex_iterator it(s.begin(), s.end(), literal), end; it != end; ++it) {
            ++found;
            EXPECT_TRUE(ResourceLoader::exists((*it)[1].str()))
                << (*it)[1].str() << " named in " << entry.path();
        }
    }
    RecordProperty("paths_in_sources", found);
}

TEST(Resources, TexturesAreUncompressedTrueColourAtTheirSizes) {
    for (const ResourceSpec& r : allResources()) {
        if (r.kind != ResourceKind::Texture)
            continue;
        SCOPED_TRACE(std::string(r.path));
        const std::string file = bytesOf(r.path);
        // The TGA header is 18 bytes, and the reads below go up to index 17. A failed ASSERT
        // leaves the whole test, so textures later in the list are then not examined.
        ASSERT_GE(file.size(), 18u);
        const auto u8 = [&](std::size_t i) { return static_cast<unsigned char>(file[i]); };
        EXPECT_EQ(u8(0), 0) << "image ID";
        EXPECT_EQ(u8(1), 0) << "colour map";
        EXPECT_EQ(u8(2), 2) << "image type";
        const int depth = u8(16);
        ASSERT_TRUE(depth == 24 || depth == 32);
        // The low four bits give the alpha depth and 0x20 would mean a top-left origin, so exact
        // values of 8 or 0 rule that origin out.
        EXPECT_EQ(u8(17), depth == 32 ? 8 : 0) << "descriptor: alpha bits, bottom-left origin";

        auto stream = ResourceLoader::getResourceAsStream(r.path);
        const std::vector<std::uint8_t> block = render::TGALoader::loadImage(*stream, true, r.path);
        // The loader keeps the sizes of the last picture it read, so they must be fetched before
        // another loadImage call.
        const int w = render::TGALoader::getLastWidth(), h = render::TGALoader::getLastHeight();
        // Header, pixels and the 26-byte TGA 2.0 footer must fill the file exactly: a 64 by 64
        // picture at 32 bits takes 18 + 16384 + 26 = 16428 bytes.
        EXPECT_EQ(int(file.size()), 18 + w * h * depth / 8 + 26) << "pixels and footer";
        EXPECT_EQ(block.size(), std::size_t(render::TGALoader::getLastTexWidth()) *
                                    render::TGALoader::getLastTexHeight() * (depth / 8));
        EXPECT_LE(std::max(w, h), 1024);
        // A width of zero in the list means that no size is required, and the height is then not
        // compared either.
        if (r.width) {
            EXPECT_EQ(w, r.width);
            EXPECT_EQ(h, r.height);
        }
        if (r.powerOfTwo) {
            EXPECT_TRUE(isPowerOfTwo(w) && isPowerOfTwo(h)) << w << " by " << h;
        }
        if (r.alpha) {
            ASSERT_EQ(depth, 32) << "needs alpha";
            // The alpha is used: some of the picture is see-through.
            bool clear = false;
            // Alpha is the fourth byte of each pixel, which is why the depth had to be 32 first.
            // The scan stops at the first value below 255.
            for (std::size_t i = 3; i < block.size() && !clear; i += 4)
                clear = block[i] < 255;
            EXPECT_TRUE(clear);
        }
    }
}

TEST(Resources, CursorTipIsAtTheHotSpot) {
    auto stream = ResourceLoader::getResourceAsStream("res/cursor.tga");
    const auto block = render::TGALoader::loadImage(*stream, true, "res/cursor.tga");
    // Rows are 64 pixels of four bytes, so (3, 2) reads index (2 * 64 + 3) * 4 + 3 = 527. Row 0 is
    // the top here, and row 2 is therefore 63 - 2 = 61 from the bottom.
    const auto alpha = [&](int x, int y) { return block[(std::size_t(y) * 64 + x) * 4 + 3]; };
    EXPECT_GT(alpha(3, 2), 100) << "the tip, (3, 61) counted from the bottom";
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (x < 3 || y < 2) {
                ASSERT_EQ(alpha(x, y), 0) << "drawn beyond the tip at " << x << ", " << y;
            }
        }
    }
}

TEST(Resources, SplashFitsTheTextureItIsDrawnFrom) {
    auto stream = ResourceLoader::getResourceAsStream("res/lmf-splash.tga");
    // The pixels are dropped; the call is made for the texture size it leaves in the loader.
    render::TGALoader::loadImage(*stream, true, "res/lmf-splash.tga");
    EXPECT_EQ(render::TGALoader::getLastTexWidth(), 256);
    EXPECT_EQ(render::TGALoader::getLastTexHeight(), 512);
}

TEST(Resources, FontWidthTablesMatchTheirSheets) {
    struct Table {
        const char* path;
        int cell;
        std::vector<std::pair<char, int>> widths;  // the widths the menus rely on
    };
    const Table tables[] = {
        {"res/font.dat", 32, {{' ', 9}, {'A', 19}, {'W', 27}, {'i', 7}, {'H', 20}}},
        {"res/font2.dat", 16, {{' ', 4}, {'A', 9}, {'W', 13}}},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.path);
        const std::string data = bytesOf(t.path);
        // The exact size also keeps the character lookups below in range.
        ASSERT_EQ(data.size(), 256u);
        for (std::size_t g = 0; g < data.size(); ++g) {
            // Widths are read as signed bytes, so a stored value above 127 turns negative and
            // fails the next check.
            const int w = static_cast<signed char>(data[g]);
            EXPECT_GT(w, 0) << "glyph " << g;
            EXPECT_LE(w, t.cell + 8) << "glyph " << g;
        }
        for (auto [c, w] : t.widths)
            EXPECT_EQ(static_cast<signed char>(data[c - 32]), w) << c;
        // Proportional: narrow and wide letters differ.
        EXPECT_LT(data['i' - 32], data['m' - 32]);
    }
}

TEST(Resources, VersionReadsOnePointNine) {
    const std::string text = bytesOf("res/version");
    std::map<std::string, std::string> values;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // back() needs a character to look at. A line holding only a carriage return passes here,
        // but is empty after pop_back and fails for want of an equals sign.
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), '\r') << "lines end in CR LF";
        line.pop_back();
        if (line[0] == '#')
            continue;
        const auto eq = line.find('=');
        ASSERT_NE(eq, std::string::npos) << line;
        values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    // A missing key yields an empty string, so it shows up as a mismatch and not as an exception.
    EXPECT_EQ(values["major.number"] + "." + values["minor.number"], "1.9");
}

}  // namespace
}  // namespace lumenfell::test
