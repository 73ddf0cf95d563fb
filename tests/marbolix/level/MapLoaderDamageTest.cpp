// Damaged level drawings: whatever is done to a drawing, reading it gives a level or an
// input error, never a crash, a hang or memory out of proportion to the file.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "LevelDrawings.h"
#include "marbolix/Configuration.h"
#include "marbolix/play/Ball.h"
#include "support/TempDir.h"
#include "util/Errors.h"

namespace lumenfell::marbolix {
namespace {

// Reads the drawing; false when it was refused with an input error. Any other outcome
// fails the test.
bool readsOrRefuses(const std::string& svg) {
    try {
        test::readDrawing(svg);
        return true;
    } catch (const util::IoError&) {
        return false;
    }
}

TEST(MapLoaderDamageTest, DamagedDrawingsGiveALevelOrAnInputError) {
    lumenfell::test::TempDir settings;
    Configuration::openAt(settings.path());
    Ball::initTypes();
    std::mt19937 random(20261221);
    int read = 0;
    int refused = 0;
    for (const char* name : {"floors.svg", "walls.svg", "items.svg"}) {
        const std::string original = test::drawing(name);
        ASSERT_FALSE(original.empty()) << name;
        for (int round = 0; round < 120; ++round) {
            std::string svg = original;
            switch (round % 4) {
                case 0:  // cut short
                    svg.resize(random() % svg.size());
                    break;
                case 1:  // bytes overwritten with anything
                    for (int i = 0; i < 1 + static_cast<int>(random() % 20); ++i) {
                        svg[random() % svg.size()] = static_cast<char>(random() % 256);
                    }
                    break;
                case 2: {  // one tag repeated thousands of times
                    const std::size_t start = svg.find('<', random() % svg.size());
                    const std::size_t end = svg.find('>', start);
                    if (start != std::string::npos && end != std::string::npos) {
                        const std::string tag = svg.substr(start, end - start + 1);
                        std::string many;
                        for (int i = 0; i < 3000; ++i) {
                            many += tag;
                        }
                        svg.insert(start, many);
                    }
                    break;
                }
                default:  // a run of bytes lost from the middle
                    svg.erase(random() % svg.size(), random() % 200);
                    break;
            }
            (readsOrRefuses(svg) ? read : refused) += 1;
        }
    }
    // Both outcomes occur; the counts show the damage was not all of one kind.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace lumenfell::marbolix
