#include "marbolix/Configuration.h"

#include <gtest/gtest.h>

#include "marbolix/level/MapStore.h"
#include "support/TempDir.h"

namespace lumenfell::marbolix {
namespace {

std::unique_ptr<Map> testLevel(int x, int y, std::int32_t version) {
    auto level = std::make_unique<Map>(x, y);
    level->setVersion(version);
    return level;
}

class ConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::testing::internal::CaptureStderr();
        Configuration::openAt(dir_.path());
        ::testing::internal::GetCapturedStderr();
        MapStore::clear();
    }
    void TearDown() override { MapStore::clear(); }

    // Reads the settings again from the file, as the next start would.
    Prefs& reopen() {
        Configuration::openAt(dir_.path());
        return Configuration::prefs();
    }

    test::TempDir dir_;
};

TEST_F(ConfigurationTest, GlobalValuesAreStoredUnderTheirPrefixedName) {
    EXPECT_EQ(Configuration::getGlobalValue("screensize", 600.0F), 600.0F);
    Configuration::setGlobalValue("screensize", 800.0F);
    EXPECT_EQ(reopen().getString("global_screensize", ""), "800.0");
    EXPECT_EQ(Configuration::getGlobalValue("screensize", 600.0F), 800.0F);
}

TEST_F(ConfigurationTest, TheStandardBallIsAlwaysAvailable) {
    EXPECT_TRUE(Configuration::isBallAvailable(3));
    EXPECT_FALSE(Configuration::isBallAvailable(5));
    EXPECT_EQ(Configuration::getBallInUse(), 3);

    Configuration::setBallAvailable(5);
    EXPECT_EQ(reopen().getString("ball5", ""), "1");
    Configuration::setBallInUse(5);
    EXPECT_EQ(Configuration::getBallInUse(), 5);

    // A ball in use that is not unlocked falls back to the standard one, stored.
    Configuration::setBallInUse(6);
    EXPECT_EQ(Configuration::getBallInUse(), 3);
    EXPECT_EQ(reopen().getInt("ball", -1), 3);
}

TEST_F(ConfigurationTest, ABallNumberNoBallHasReadsAsTheStandardBall) {
    // Numbers past the seven types, or below them, with their "ball<n>" flag set, as a
    // hand-edited or damaged settings file may hold them.
    for (const int number : {7, 12, -1}) {
        Configuration::prefs().putInt("ball" + std::to_string(number), 1);
        Configuration::prefs().putInt("ball", number);
        EXPECT_EQ(Configuration::getBallInUse(), 3) << number;
        EXPECT_EQ(reopen().getInt("ball", -1), 3) << number;
    }
}

TEST_F(ConfigurationTest, BestTimesBelongToTheLevelsVersion) {
    const std::string path = "maps/level-2-3.svg";
    MapStore::putMap(path, testLevel(2, 3, 2));

    // Never timed: 0, and the read itself records the current version.
    EXPECT_EQ(Configuration::getBestTime(path), 0);
    EXPECT_EQ(reopen().getInt(path + "/version", -1), 2);
    EXPECT_EQ(reopen().getLong(path + "/best", -1), 0);

    Configuration::setBestTime(path, 41250);
    EXPECT_EQ(Configuration::getBestTime(path), 41250);
    EXPECT_EQ(reopen().getLong(path + "/best", 0), 41250);
    EXPECT_EQ(Configuration::getBestTime(path), 41250);

    // The level file changed: the old time is dropped and the new version kept.
    MapStore::putMap(path, testLevel(2, 3, 3));
    EXPECT_EQ(Configuration::getBestTime(path), 0);
    Prefs& stored = reopen();
    EXPECT_EQ(stored.getInt(path + "/version", -1), 3);
    EXPECT_EQ(stored.getLong(path + "/best", -1), 0);
}

TEST_F(ConfigurationTest, APathThatNamesNoLevelHasNoTimeAndStoresNothing) {
    Configuration::setBestTime("maps/level-9-9.svg", 1000);
    EXPECT_EQ(Configuration::getBestTime("maps/level-9-9.svg"), 0);
    EXPECT_EQ(reopen().getString("maps/level-9-9.svg/best", "none"), "none");
}

}  // namespace
}  // namespace lumenfell::marbolix
