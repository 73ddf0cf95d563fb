// The shipped level drawings as the level store reads them: each has its texts, a whole
// target, version 1 and a board the play camera keeps in view; each has its route, and a
// second route exactly when it holds a secret exit. (That every drawing is plain SVG that
// a renderer draws is LevelDrawingsRenderTest's.)
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "levels/proof/ShippedLevels.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/items/ExitItem.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapStore.h"

namespace lumenfell::test::levels {
namespace {

using marbolix::Map;
using marbolix::MapStore;

// The play camera keeps a board of this size whole in view, level units each way.
constexpr float kMostBoard = 18.0F;

class LevelFile : public ShippedLevelTest {};

TEST_P(LevelFile, HasItsTextsATargetAndABoardInView) {
    const Cell cell = GetParam();
    const Map* level = MapStore::getMap(cell.x, cell.y);
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->getName().empty());
    EXPECT_FALSE(level->getObjective().empty());
    EXPECT_GT(level->getTargetTime(), 0.0F);
    EXPECT_EQ(level->getTargetTime(), std::floor(level->getTargetTime()))
        << "targets are whole seconds";
    EXPECT_EQ(level->getVersion(), 1);
    EXPECT_LE(level->getMaxX() - level->getMinX(), kMostBoard);
    EXPECT_LE(level->getMaxY() - level->getMinY(), kMostBoard);
    EXPECT_FALSE(level->getBalls().empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(routePath(cell))) << routePath(cell);

    std::vector<marbolix::ExitItem*> exits;
    level->getElements(exits);
    bool secret = false;
    for (const marbolix::ExitItem* exit : exits) {
        secret = secret || exit->getTarget().has_value();
    }
    EXPECT_EQ(std::filesystem::is_regular_file(routePath(cell, true)), secret)
        << "a level with a secret exit has a second route through it, and only such a level";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelFile, testing::ValuesIn(shippedLevels()), cellName);

// A route for a level that is not shipped is left over from one that moved or went.
TEST(LevelRoutes, EveryRouteIsForAShippedLevel) {
    std::set<std::string> wanted;
    for (const Cell& cell : shippedLevels()) {
        wanted.insert(std::filesystem::path(routePath(cell)).filename().string());
        wanted.insert(std::filesystem::path(routePath(cell, true)).filename().string());
    }
    const std::filesystem::path routes = std::filesystem::path(sourceDir()) / "tests/levels/routes";
    ASSERT_TRUE(std::filesystem::is_directory(routes)) << routes;
    for (const auto& entry : std::filesystem::directory_iterator(routes)) {
        EXPECT_TRUE(wanted.count(entry.path().filename().string()) == 1)
            << entry.path() << " is the route of no shipped level";
    }
}

}  // namespace
}  // namespace lumenfell::test::levels
