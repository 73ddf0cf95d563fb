#include "marbolix/level/MapStore.h"

#include <gtest/gtest.h>

#include <memory>

#include "marbolix/Configuration.h"
#include "support/TempDir.h"
#include "util/Errors.h"
#include "util/ResourceLoader.h"

namespace lumenfell::marbolix {
namespace {

// The shipped grid: rows 0 to 8 widen from one level to nine, rows 9 and 10 narrow to
// eight and seven, and the four bonus levels stand beside the first rows. Each level
// has a target of 20 s and version 1.
class MapStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings_ = std::make_unique<test::TempDir>();
        Configuration::openAt(settings_->path());
        MapStore::clear();
        for (int y = 0; y <= 10; ++y) {
            const int places = y < 9 ? y + 1 : (y == 9 ? 8 : 7);
            for (int x = 0; x < places; ++x) {
                put(x, y);
            }
        }
        put(3, 0);
        put(3, 1);
        put(4, 1);
        put(4, 2);
    }
    void TearDown() override { MapStore::clear(); }

    static void put(int x, int y, float target = 20.0F, int version = 1) {
        auto level = std::make_unique<Map>(x, y);
        level->setTargetTime(target);
        level->setVersion(version);
        MapStore::putMap(MapStore::getMapName(x, y), std::move(level));
    }
    static void finish(int x, int y, std::int64_t ms = 15000) {
        Configuration::setBestTime(MapStore::getMapName(x, y), ms);
    }
    // Stars on the first `count` ordinary levels, row by row; levels already on target
    // are not stored again.
    static void earnStars(int count) {
        for (int y = 0; y <= 10 && count > 0; ++y) {
            for (int x = 0; x <= y && x < 8 && count > 0; ++x, --count) {
                if (!MapStore::isOnTarget(x, y)) {
                    finish(x, y);
                }
            }
        }
    }

    std::unique_ptr<test::TempDir> settings_;
};

TEST_F(MapStoreTest, LevelsOpenBelowTheCompletedOnesInTheWideningAndNarrowingRows) {
    EXPECT_TRUE(MapStore::isAccessible(0, 0));
    EXPECT_FALSE(MapStore::isAccessible(0, 1));
    EXPECT_FALSE(MapStore::isAccessible(1, 1));

    finish(0, 0);
    EXPECT_TRUE(MapStore::isComplete(0, 0));
    EXPECT_TRUE(MapStore::isAccessible(0, 1));
    EXPECT_TRUE(MapStore::isAccessible(1, 1));
    EXPECT_FALSE(MapStore::isAccessible(1, 2));

    // In the widening rows the two levels above (x, y) are (x - 1, y - 1) and (x, y - 1);
    // from row 9 on they are (x, y - 1) and (x + 1, y - 1).
    finish(3, 8);
    EXPECT_TRUE(MapStore::isAccessible(3, 9));
    EXPECT_TRUE(MapStore::isAccessible(2, 9));
    EXPECT_FALSE(MapStore::isAccessible(4, 9));
    finish(3, 9);
    EXPECT_TRUE(MapStore::isAccessible(3, 10));
    EXPECT_TRUE(MapStore::isAccessible(2, 10));
    EXPECT_FALSE(MapStore::isAccessible(4, 10));

    // No left neighbour is needed at the edge, nor any place outside the grid.
    EXPECT_FALSE(MapStore::isComplete(-1, 4));
    EXPECT_FALSE(MapStore::isAccessible(0, 5));
    EXPECT_EQ(MapStore::getMap(-1, 3), nullptr);
    EXPECT_NE(MapStore::getMap(2, 3), nullptr);
    EXPECT_FALSE(MapStore::exists(9, 9));
    EXPECT_TRUE(MapStore::exists(7, 9));
}

TEST_F(MapStoreTest, AStarNeedsATimeWithinTheTarget) {
    put(2, 5, 21.5F);
    finish(2, 5, 21500);
    EXPECT_TRUE(MapStore::isOnTarget(2, 5));
    finish(2, 5, 21501);
    EXPECT_TRUE(MapStore::isComplete(2, 5));
    EXPECT_FALSE(MapStore::isOnTarget(2, 5));
    EXPECT_EQ(MapStore::getStarCount(), 0);
    finish(2, 5, 0);
    EXPECT_FALSE(MapStore::isComplete(2, 5));

    // A star on a bonus level counts like any other.
    finish(3, 0);
    finish(0, 0);
    EXPECT_EQ(MapStore::getStarCount(), 2);
}

TEST_F(MapStoreTest, ATimeStoredForAnOlderVersionOfTheLevelDoesNotCount) {
    finish(1, 1);
    EXPECT_TRUE(MapStore::isComplete(1, 1));
    put(1, 1, 20.0F, 2);
    EXPECT_FALSE(MapStore::isComplete(1, 1));
    EXPECT_FALSE(MapStore::isOnTarget(1, 1));
}

TEST_F(MapStoreTest, BonusLevelsAppearWithStarsAndOpenWithTheirSecretExit) {
    struct Cell {
        int x;
        int y;
        int stars;
        const char* setting;
    };
    // One growing star count passes each bonus level's threshold in turn.
    for (const Cell c : {Cell{3, 0, 20, "hidden1"}, Cell{3, 1, 30, "hidden2"},
                         Cell{4, 1, 40, "hidden3"}, Cell{4, 2, 50, "hidden4"}}) {
        EXPECT_TRUE(MapStore::isHidden(c.x, c.y));
        earnStars(c.stars - 1);
        ASSERT_EQ(MapStore::getStarCount(), c.stars - 1);
        EXPECT_FALSE(MapStore::exists(c.x, c.y)) << c.setting;
        EXPECT_FALSE(MapStore::hasEnoughStars(c.x, c.y));
        earnStars(c.stars);
        EXPECT_TRUE(MapStore::exists(c.x, c.y)) << c.setting;
        // Completing the levels around it opens nothing: only its secret exit does.
        EXPECT_FALSE(MapStore::isAccessible(c.x, c.y)) << c.setting;
        EXPECT_FALSE(MapStore::isDiscovered(c.x, c.y));
        Configuration::setGlobalValue(c.setting, 1.0F);
        EXPECT_TRUE(MapStore::isDiscovered(c.x, c.y));
        EXPECT_TRUE(MapStore::isAccessible(c.x, c.y)) << c.setting;
    }
    EXPECT_FALSE(MapStore::isHidden(2, 2));
    EXPECT_FALSE(MapStore::hasEnoughStars(2, 2));
}

TEST_F(MapStoreTest, WithTheOverrideClearedBonusCellsAreOrdinaryCells) {
    MapStore::override();
    EXPECT_FALSE(MapStore::isHidden(3, 0));
    EXPECT_TRUE(MapStore::exists(3, 0));
    Configuration::setGlobalValue("hidden1", 1.0F);
    // Its two levels above would be (2, -1) and (3, -1), which never exist.
    EXPECT_FALSE(MapStore::isAccessible(3, 0));
    finish(3, 0);
    EXPECT_TRUE(MapStore::isAccessible(3, 1));
}

TEST_F(MapStoreTest, ALevelThatCannotBeReadEndsTheStoresStartWithItsNameInTheLog) {
    const std::string name = "maps/level-9-19.svg";
    util::ResourceLoader::addResource(name, "<svg><rect x=\"1\" y=\"2\"");
    ::testing::internal::CaptureStderr();
    try {
        MapStore::init();
        ADD_FAILURE() << "a broken level was read";
    } catch (const util::IoError& failure) {
        EXPECT_NE(std::string(failure.what()).find(" near line 1"), std::string::npos)
            << failure.what();
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    util::ResourceLoader::removeResource(name);
    EXPECT_NE(log.find("Unable to read level " + name), std::string::npos) << log;
}

}  // namespace
}  // namespace lumenfell::marbolix
