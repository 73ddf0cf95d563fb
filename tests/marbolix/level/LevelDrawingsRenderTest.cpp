// Level drawings are plain SVG: a common renderer draws every fixture and every
// shipped level, so any vector editor opens them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace lumenfell::marbolix {
namespace {

// Looks at the folder itself, not at its subfolders. A folder that does not exist gives an empty
// list instead of an exception, and the order of the paths is unspecified.
std::vector<std::filesystem::path> drawingsIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".svg") {
                found.push_back(entry.path());
            }
        }
    }
    return found;
}

TEST(LevelDrawingsRenderTest, EveryDrawingRendersAsSvg) {
    const char* source = std::getenv("MARBOLIX_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    // Checked once up front, so a missing renderer gives one clear message instead of a failure
    // for each drawing.
    ASSERT_EQ(std::system("command -v rsvg-convert >/dev/null"), 0)
        << "rsvg-convert (Debian's librsvg2-bin) is needed; scripts/setup --test installs it";
    std::vector<std::filesystem::path> drawings =
        drawingsIn(std::filesystem::path(source) / "tests/marbolix/level/drawings");
    const std::vector<std::filesystem::path> shipped =
        drawingsIn(std::filesystem::path(source) / "data/maps");
    drawings.insert(drawings.end(), shipped.begin(), shipped.end());
    // Without a minimum, a wrong source folder would give no drawings and the loop would pass
    // without rendering anything.
    ASSERT_GE(drawings.size(), 3U);
    test::TempDir out;
    for (const auto& drawing : drawings) {
        const std::filesystem::path png = out.path() / (drawing.stem().string() + ".png");
        // The quotes keep paths with spaces together as single arguments for the shell.
        const std::string command =
            "rsvg-convert -o '" + png.string() + "' '" + drawing.string() + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << drawing;
        // A zero exit status alone does not prove a picture was written, so the file must also
        // exist and hold more than 100 bytes.
        EXPECT_TRUE(std::filesystem::exists(png) && std::filesystem::file_size(png) > 100)
            << drawing;
    }
}

}  // namespace
}  // namespace lumenfell::marbolix
