#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "sound/Sound.h"
#include "support/TempDir.h"

namespace lumenfell::marbolix {
class PlayDriver;
}

namespace lumenfell::test::levels {

// A cell of the level grid: x the place in the row, y the row.
struct Cell {
    int x = 0;
    int y = 0;
};

// How the tests' names show a cell: "(2, 3)".
inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << "(" << cell.x << ", " << cell.y << ")";
}

// Every level the game carries, in the order the level store reads them. Read from the
// embedded resources, so the list is the same when the tests are listed and when run.
std::vector<Cell> shippedLevels();
// The cells whose level has a second route, through its secret exit.
std::vector<Cell> secretRoutes();
// "level_2_3": a test name for the cell.
std::string cellName(const testing::TestParamInfo<Cell>& info);

// The repository the tests were built from (MARBOLIX_SOURCE_DIR when set).
std::string sourceDir();
// tests/levels/routes/level-<x>-<y>.route, or level-<x>-<y>-secret.route.
std::string routePath(const Cell& cell, bool secret = false);
// data/maps/level-<x>-<y>.svg in the repository.
std::string drawingPath(const Cell& cell);

// The software pad in use, its range seen once as a player's stick would have been: the
// controller reads each side as a share of the largest deflection it has seen, and only a
// part deflection makes it read as analogue.
void useCalibratedPad(marbolix::PlayDriver& driver);

// A sound that plays nothing (the screens' select sound, which play reaches).
class SilentSound final : public sound::Sound {
public:
    void playAsSoundEffect(float /*pitch*/, float /*gain*/) override {}
};

// A test on the shipped levels as the game reads them: settings in a folder of the test's
// own, the ball types and the seeded random generator set up, and the level store holding
// every embedded level.
class ShippedLevelTest : public testing::TestWithParam<Cell> {
protected:
    ShippedLevelTest();
    ~ShippedLevelTest() override;

    // "maps/level-<x>-<y>.svg".
    static std::string key(const Cell& cell);

    TempDir settings;
    SilentSound select;
};

}  // namespace lumenfell::test::levels
