#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

#include "marbolix/Configuration.h"
#include "marbolix/play/Ball.h"
#include "support/LevelFixture.h"

namespace lumenfell::marbolix {
namespace {

using test::LevelFixture;
using test::TestWall;

// The fixture's settings are its own: the ball goes in after it is made.
void useBall(int number) {
    Configuration::setBallAvailable(number);
    Configuration::setBallInUse(number);
}

// What one roll shows of a ball: its speed kept a step on the open board, and what it
// keeps of each part of its velocity when it strikes a wall.
struct Roll {
    float radius;
    float keptPerStep;
    float keptAfterASecond;
    float rebound;  // of the part against the wall
    float slide;    // of the part along it
};

// Every type rolls the same way: from (5, 10) at (1, 0.5) on a flat board towards a
// wall at x = 12, which even the mine reaches, though only after a second.
Roll roll(int number) {
    LevelFixture f;
    useBall(number);
    f.floor(0, 0, 20, 20);
    Ball& ball = f.ball(5, 10);
    f.item<TestWall>(12.0F, 0.0F, 1.0F, 20.0F);
    f.create();
    f.step();
    DynamicBody& body = ball.getPhysicsBody();
    body.setVelocity(1.0F, 0.5F);
    Roll seen{};
    seen.radius = ball.getBounds().getRadius();
    f.step();
    seen.keptPerStep = body.getVelocityX();
    f.steps(199);
    seen.keptAfterASecond = body.getVelocityY() / 0.5F;
    float vx = 0.0F;
    float vy = 0.0F;
    while (body.getVelocityX() > 0.0F) {
        vx = body.getVelocityX();
        vy = body.getVelocityY();
        f.step();
    }
    seen.rebound = -body.getVelocityX() / vx;
    seen.slide = body.getVelocityY() / vy;
    return seen;
}

// What a ball keeps of its speed over a second on an open board while sped up.
float keptWhileSpedUp(int number) {
    LevelFixture f;
    useBall(number);
    f.floor(0, 0, 60, 20);
    Ball& ball = f.ball(5, 10);
    f.create();
    f.step();
    ball.speedUp(100000);
    ball.getPhysicsBody().setVelocity(1.0F, 0.0F);
    f.steps(200);
    return ball.getVelocityX();
}

TEST(BallTypesTest, EachTypeRollsBouncesAndSlidesByItsOwnNumbers) {
    struct Type {
        int number;
        const char* name;
        float scale;
        float bounce;
        float friction;
        float speedFriction;
    };
    const Type types[] = {
        {0, "Naval Mine", 1.0F, 0.3F, 0.95F, 0.993F},
        {1, "Gooey Eye Ball", 1.0F, 0.5F, 1.0F, 0.994F},
        {2, "Super Happy Fun Ball", 1.2F, 0.5F, 0.9F, 0.995F},
        {3, "Standad Ball", 1.0F, 0.4F, 0.95F, 0.995F},
        {4, "Footie Ball", 1.0F, 0.7F, 0.9F, 0.995F},
        {5, "Magic Eight Ball", 1.0F, 0.3F, 0.9F, 0.995F},
        {6, "Xmas Pudding", 1.0F, 0.4F, 1.0F, 0.995F},
    };
    float keptAfterASecond[std::size(types)] = {};
    for (const Type& t : types) {
        SCOPED_TRACE(t.name);
        {
            LevelFixture settings;
            useBall(t.number);
            ASSERT_EQ(Ball::typeInUse().getName(), t.name);
        }
        const Roll r = roll(t.number);
        keptAfterASecond[t.number] = r.keptAfterASecond;
        EXPECT_FLOAT_EQ(r.radius, 0.4F * t.scale);
        EXPECT_FLOAT_EQ(r.keptPerStep, t.speedFriction);
        EXPECT_NEAR(r.keptAfterASecond, std::pow(t.speedFriction, 200.0F), 1e-4F);
        // The step of the contact replaces the velocity, then the step's own friction acts.
        EXPECT_NEAR(r.rebound, t.bounce * t.speedFriction, 1e-4F);
        EXPECT_NEAR(r.slide, t.friction * t.speedFriction, 1e-4F);
    }
    // A second on the open board: the standard ball keeps 0.37 of its speed, the mine 0.25.
    EXPECT_NEAR(keptAfterASecond[3], 0.37F, 0.005F);
    EXPECT_NEAR(keptAfterASecond[0], 0.25F, 0.005F);
}

TEST(BallTypesTest, ASpedUpBallKeepsMoreOfItsSpeedWhateverItsType) {
    for (const int number : {0, 3}) {
        SCOPED_TRACE(number);
        const float kept = keptWhileSpedUp(number);
        EXPECT_NEAR(kept, std::pow(Ball::FRICTION2, 200.0F), 1e-4F);
        EXPECT_NEAR(kept, 0.82F, 0.005F);
    }
}

TEST(BallTypesTest, TheBigBallFallsOnlyWhenItsWiderCentreCircleLeavesTheFloor) {
    LevelFixture f;
    useBall(2);
    f.floor(0, 0, 4, 10);
    // Centre circle 0.24: at 4.23 it still reaches the floor, at 4.25 it does not.
    Ball& holds = f.ball(4.23F, 2.0F);
    Ball& falls = f.ball(4.25F, 8.0F);
    f.create();
    f.step();
    EXPECT_FALSE(holds.isDead());
    EXPECT_TRUE(falls.isDead());
}

TEST(BallTypesTest, ATypeIsChosenWhenTheBallIsBuiltAndALockedOneIsTheStandardBall) {
    LevelFixture f;
    Configuration::setBallInUse(4);
    EXPECT_EQ(f.ball(1, 1).getType().getName(), "Standad Ball") << "ball 4 is not unlocked";
    useBall(4);
    Ball& footie = f.ball(2, 2);
    useBall(0);
    EXPECT_EQ(footie.getType().getName(), "Footie Ball");
    EXPECT_EQ(footie.copy(*f.level)->asBall()->getType().getName(), "Naval Mine");
    // Room for ten in the table, seven of them filled.
    EXPECT_NE(Ball::renderers[6], nullptr);
    EXPECT_EQ(Ball::renderers[7], nullptr);
    EXPECT_TRUE(Ball::renderers[3]->finished()) << "a type is no particle effect of its own";
}

}  // namespace
}  // namespace lumenfell::marbolix
