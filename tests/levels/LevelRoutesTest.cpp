// The proof that every shipped level can be finished on target: its route, a short plan of
// waypoints in tests/levels/routes/, is steered through the real play screen on the level
// the game reads, and every ball must be out within the level's target time (a star).
// Each level prints its route time against its target, which is how targets are set.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "levels/proof/Route.h"
#include "levels/proof/RoutePlayer.h"
#include "levels/proof/ShippedLevels.h"
#include "marbolix/Configuration.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/items/ExitItem.h"
#include "marbolix/level/Map.h"
#include "marbolix/level/MapStore.h"
#include "marbolix/play/Ball.h"
#include "marbolix/play/PlayDriver.h"

namespace lumenfell::test::levels {
namespace {

using marbolix::Configuration;
using marbolix::Map;
using marbolix::MapStore;
using marbolix::PlayDriver;

// The bonus level each secret exit opens, and the stars that make the exit appear.
struct Bonus {
    const char* target;
    Cell cell;
    int stars;
};
constexpr Bonus kBonuses[] = {
    {"hidden1", {3, 0}, 20},
    {"hidden2", {3, 1}, 30},
    {"hidden3", {4, 1}, 40},
    {"hidden4", {4, 2}, 50},
};

// Plays the route and checks the level came out complete on target.
void proveRoute(const Cell& cell, const std::string& key, bool secret) {
    const Map* level = MapStore::getMap(key);
    ASSERT_NE(level, nullptr);
    const Route route = readRoute(routePath(cell, secret));
    PlayDriver driver;
    driver.play(key);
    const RouteResult result = RoutePlayer(driver, route).run();
    const float target = level->getTargetTime();
    if (result.complete) {
        std::printf("%s \"%s\"%s: route %.2f s, target %.0f s (%.2f times the route)\n",
                    route.name.c_str(), level->getName().c_str(),
                    secret ? " by its secret exit" : "",
                    static_cast<double>(result.timeMs) / 1000.0, static_cast<double>(target),
                    static_cast<double>(target) * 1000.0 / static_cast<double>(result.timeMs));
    }
    testing::Test::RecordProperty("route_ms", static_cast<int>(result.timeMs));
    ASSERT_TRUE(result.complete) << result.failure;
    for (const marbolix::Ball* ball : driver.level()->getBalls()) {
        EXPECT_TRUE(ball->throughExit());
    }
    EXPECT_EQ(driver.storedBest(), result.timeMs);
    EXPECT_TRUE(MapStore::isOnTarget(cell.x, cell.y))
        << route.name << " took " << result.timeMs << " ms, the target is " << target << " s";
}

class LevelRoute : public ShippedLevelTest {};

TEST_P(LevelRoute, FinishesOnTarget) {
    proveRoute(GetParam(), key(GetParam()), false);
}

// The route steers rather than replays, so it holds with every ball a player may choose,
// each with its own bounce, grip and rolling friction; the target is for the ball the
// game starts with.
TEST_P(LevelRoute, FinishesWithEveryBall) {
    const Cell cell = GetParam();
    const Route route = readRoute(routePath(cell));
    for (int type = 0; type < marbolix::Ball::kTypeCount; ++type) {
        SCOPED_TRACE("ball type " + std::to_string(type));
        Configuration::setBallAvailable(type);
        Configuration::setBallInUse(type);
        ASSERT_EQ(Configuration::getBallInUse(), type);
        PlayDriver driver;
        driver.play(key(cell));
        const RouteResult result = RoutePlayer(driver, route).run();
        EXPECT_TRUE(result.complete) << result.failure;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelRoute, testing::ValuesIn(shippedLevels()), cellName);

// A secret exit is in play only once the player holds the stars for its bonus level; the
// route through it sets the setting that opens that level.
class SecretRoute : public ShippedLevelTest {
protected:
    // Stars on other cells (stand-in levels where the grid has none yet) up to `stars`.
    void earnStars(const Cell& besides, int stars) {
        for (int y = 0; y < MapStore::kGridSize && MapStore::getStarCount() < stars; ++y) {
            for (int x = 0; x <= y && x < MapStore::kLevelColumns; ++x) {
                if (x == besides.x && y == besides.y) {
                    continue;
                }
                const std::string name = MapStore::getMapName(x, y);
                if (MapStore::getMap(name) == nullptr) {
                    auto standIn = std::make_unique<Map>(x, y);
                    standIn->setTargetTime(60.0F);
                    standIn->setVersion(1);
                    MapStore::putMap(name, std::move(standIn));
                }
                Configuration::setBestTime(name, 1000);
                if (MapStore::getStarCount() >= stars) {
                    return;
                }
            }
        }
    }
};

TEST_P(SecretRoute, TheSecretExitOpensItsBonusLevel) {
    const Cell cell = GetParam();
    const std::string name = key(cell);
    std::vector<marbolix::ExitItem*> exits;
    MapStore::getMap(name)->getElements(exits);
    const Bonus* bonus = nullptr;
    for (const marbolix::ExitItem* e : exits) {
        for (const Bonus& b : kBonuses) {
            if (e->getTarget() == b.target) {
                bonus = &b;
            }
        }
    }
    ASSERT_NE(bonus, nullptr) << name << " has a secret route but no secret exit";
    earnStars(cell, bonus->stars);
    ASSERT_TRUE(MapStore::hasEnoughStars(bonus->cell.x, bonus->cell.y));
    ASSERT_FALSE(MapStore::isDiscovered(bonus->cell.x, bonus->cell.y));

    proveRoute(cell, name, true);
    EXPECT_TRUE(MapStore::isDiscovered(bonus->cell.x, bonus->cell.y));
    EXPECT_TRUE(MapStore::isAccessible(bonus->cell.x, bonus->cell.y));
}

INSTANTIATE_TEST_SUITE_P(Shipped, SecretRoute, testing::ValuesIn(secretRoutes()), cellName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SecretRoute);

}  // namespace
}  // namespace lumenfell::test::levels
