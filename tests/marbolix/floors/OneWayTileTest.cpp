#include "marbolix/floors/OneWayTile.h"

#include <gtest/gtest.h>

#include "support/LevelFixture.h"

namespace lumenfell::marbolix {
namespace {

using test::LevelFixture;
using Type = OneWayTile::Type;

TEST(OneWayTileTest, AgainstItsWayOrStillTheTilePushesTheBallItsWay) {
    struct Case {
        std::optional<std::string> id;
        Type type;
        float vx;
        float vy;
        float outX;
        float outY;
    };
    const std::vector<Case> cases = {
        {"up", Type::UP, 0.0F, 0.0F, 0.0F, 0.2F},
        {"up", Type::UP, 0.0F, -0.1F, 0.0F, 0.15F},
        {"up", Type::UP, 0.3F, -1.0F, 0.3F, 1.0F},
        // The push is held at 2, so a fast ball is pushed again next step.
        {"up", Type::UP, 0.0F, -3.0F, 0.0F, -1.0F},
        {"up", Type::UP, 0.0F, 0.5F, 0.0F, 0.5F},
        {"down", Type::DOWN, 0.0F, 0.5F, 0.0F, -0.75F},
        {"down", Type::DOWN, 0.0F, -0.5F, 0.0F, -0.5F},
        {"left", Type::LEFT, 0.4F, 0.1F, -0.6F, 0.1F},
        {"left", Type::LEFT, -0.4F, 0.0F, -0.4F, 0.0F},
        {"right", Type::RIGHT, -0.4F, 0.0F, 0.6F, 0.0F},
        {"right", Type::RIGHT, 0.0F, 0.0F, 0.2F, 0.0F},
        // Anything else is an up tile.
        {"UP", Type::UP, 0.0F, 0.0F, 0.0F, 0.2F},
        {"", Type::UP, 0.0F, 0.0F, 0.0F, 0.2F},
        {std::nullopt, Type::UP, 0.0F, 0.0F, 0.0F, 0.2F},
    };
    for (const Case& c : cases) {
        LevelFixture f;
        auto& tile = f.item<OneWayTile>(*f.level, 0.0F, 0.0F, 2.0F, 2.0F, c.id);
        Ball& ball = f.ball(1.0F, 1.0F);
        EXPECT_EQ(tile.getType(), c.type) << c.id.value_or("none");
        ball.getPhysicsBody().setVelocity(c.vx, c.vy);
        EXPECT_FALSE(tile.hit(&ball, 0.0F));
        EXPECT_NEAR(ball.getVelocityX(), c.outX, 1e-6F) << c.id.value_or("none") << c.vx;
        EXPECT_NEAR(ball.getVelocityY(), c.outY, 1e-6F) << c.id.value_or("none") << c.vy;
    }
}

TEST(OneWayTileTest, ARollingBallCrossesOneWayAndIsTurnedBackTheOther) {
    struct Case {
        const char* id;
        float rx;  // the lean that sends the ball across the tile
        bool crosses;
    };
    // The ball starts below the tile (smaller y) for a lean towards +y, above it for -y.
    for (const Case c : {Case{"up", -10.0F, true}, Case{"up", 10.0F, false},
                         Case{"down", 10.0F, true}, Case{"down", -10.0F, false}}) {
        LevelFixture f;
        f.floor(0, 0, 4, 12);
        f.item<OneWayTile>(*f.level, 0.0F, 5.0F, 4.0F, 2.0F, std::string(c.id));
        const bool towardsY = c.rx < 0.0F;
        Ball& ball = f.ball(2.0F, towardsY ? 2.0F : 10.0F);
        f.create();
        f.steps(600, c.rx, 0.0F);
        const bool across = towardsY ? ball.getY() > 7.0F : ball.getY() < 5.0F;
        EXPECT_EQ(across, c.crosses) << c.id << " " << c.rx;
    }
}

TEST(OneWayTileTest, TheEdgeOfTheTilePushesNothingAndACopyKeepsItsDirection) {
    LevelFixture f;
    auto& tile = f.item<OneWayTile>(*f.level, 0.0F, 0.0F, 2.0F, 2.0F, std::string("left"));
    // The ball lies over the drawn tile but only touches its outer tenth.
    Ball& ball = f.ball(2.35F, 1.0F);
    f.floor(0, 0, 4, 4);
    f.create();
    f.step();
    EXPECT_EQ(ball.getVelocityX(), 0.0F);
    EXPECT_FALSE(tile.hit(nullptr, 0.0F));
    const std::unique_ptr<MapElement> copied = tile.copy(*f.level);
    EXPECT_EQ(dynamic_cast<OneWayTile&>(*copied).getType(), Type::LEFT);
    EXPECT_EQ(copied->getShape()->toString(), tile.getShape()->toString());
}

}  // namespace
}  // namespace lumenfell::marbolix
