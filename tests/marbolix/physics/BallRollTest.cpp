#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "marbolix/geom/AABox.h"
#include "marbolix/geom/Capsule.h"
#include "marbolix/geom/Circle.h"
#include "marbolix/physics/Body.h"
#include "marbolix/physics/DynamicBody.h"
#include "marbolix/physics/Space.h"
#include "marbolix/physics/SpaceListener.h"

namespace lumenfell::marbolix {
namespace {

using render::Tuple2;

class SolidListener : public SpaceListener {
public:
    bool hit(DynamicBody&, Body&, float) override { return false; }
};

// A 10 by 10 room walled by boxes one unit thick, with a post by the bottom
// wall and a rail across the bottom-left corner.
class Room {
public:
    Room() : post_(5.0F, 9.0F, 0.5F), rail_(Tuple2(0.0F, 7.0F), Tuple2(3.0F, 10.0F), 0.1F) {
        addWall(-1.0F, -1.0F, 1.0F, 12.0F);
        addWall(10.0F, -1.0F, 1.0F, 12.0F);
        addWall(-1.0F, -1.0F, 12.0F, 1.0F);
        addWall(-1.0F, 10.0F, 12.0F, 1.0F);
        bodies_.push_back(std::make_unique<Body>(post_));
        space.add(*bodies_.back());
        bodies_.push_back(std::make_unique<Body>(rail_));
        space.add(*bodies_.back());
    }

    SolidListener listener;
    Space space{listener};

private:
    void addWall(float x, float y, float w, float h) {
        walls_.push_back(std::make_unique<AABox>(x, y, w, h));
        bodies_.push_back(std::make_unique<Body>(*walls_.back()));
        space.add(*bodies_.back());
    }

    std::vector<std::unique_ptr<AABox>> walls_;
    Circle post_;
    Capsule rail_;
    std::vector<std::unique_ptr<Body>> bodies_;
};

struct Start {
    const char* what;
    float x, y, vx, vy;  // where the ball starts and how fast it goes
    float gx, gy;        // the board's lean
    float bounce, friction;
    float restX, restY;  // where it should settle
};

// The ball types' bounce and friction, ball radius 0.4; a ball at rest against a
// wall lies 1.01 radii from it.
constexpr float kNear = 0.404F;
const Start kStarts[] = {
    {"into the right wall", 5, 5, 2, 0, 4, 0, 0.4F, 0.95F, 10 - kNear, 5},
    {"into the bottom-right corner", 5, 5, 1, -1, 4, 4, 0.5F, 1.0F, 10 - kNear, 10 - kNear},
    {"into the top-left corner", 5, 5, 0, 0, -4, -4, 0.3F, 0.95F, kNear, kNear},
    {"along the floor into the corner", 5, 5, 3, 0, 1, 4, 0.7F, 0.9F, 10 - kNear, 10 - kNear},
    {"fast into the top-right corner", 5, 5, 9, -7, 4, -4, 0.7F, 0.9F, 10 - kNear, kNear},
    {"into the rail's corner", 5, 5, 0, 0, -4, 4, 0.4F, 1.0F, 1.84F, 8.13F},
    {"onto the post's top", 5, 6, 0, 0, 0, 4, 0.4F, 1.0F, 5, 8.09F},
    {"between post and floor", 5, 5, 10, 7, 4, 4, 0.7F, 0.9F, 4.32F, 10 - kNear},
    {"sliding block, no bounce", 5, 5, -3, 2, -4, 1, 0.0F, 0.0F, kNear, 6.69F},
    {"along the floor to the rail", 5, 5, -8, 0, -0.5F, 3, 0.5F, 1.0F, 3.31F, 10 - kNear},
    // Starts that leave the ball overlapping something from the first step.
    {"centre inside the right wall", 10.3F, 5, 0, 0, 4, 0, 0.4F, 0.95F, 10 - kNear, 5},
    {"centre on the post's centre", 5, 9, 0, 0, 4, 4, 0.4F, 1.0F, 10 - kNear, 10 - kNear},
    // At rest on the rail there is no side it came from: it is pushed to the
    // corner side, the one the rail cuts off.
    {"centre on the rail", 1.5F, 8.5F, 0, 0, -4, 4, 0.4F, 1.0F, kNear, 10 - kNear},
    {"centre on the wall's face", 10, 5, 0, 0, 4, 0, 0.4F, 0.95F, 10 - kNear, 5},
};

bool finite(float v) {
    return std::isfinite(v);
}

TEST(BallRollTest, BallSettlesFromEveryStart) {
    constexpr int kSteps = 4000;  // 20 seconds of play
    constexpr int kWatched = 400;
    for (const Start& s : kStarts) {
        Room room;
        Circle shape(s.x, s.y, 0.4F);
        DynamicBody ball(shape, s.bounce, s.friction);
        ball.setVelocity(s.vx, s.vy);
        room.space.add(ball);
        room.space.setGravity(s.gx, s.gy);
        float minX = 1e9F, maxX = -1e9F, minY = 1e9F, maxY = -1e9F, maxSpeed = 0.0F;
        for (int step = 0; step < kSteps; ++step) {
            room.space.update(5);
            ASSERT_TRUE(finite(shape.getX()) && finite(shape.getY()) &&
                        finite(ball.getVelocityX()) && finite(ball.getVelocityY()))
                << s.what << " at step " << step;
            ASSERT_TRUE(shape.getX() > 0.0F && shape.getX() < 10.0F && shape.getY() > 0.0F &&
                        shape.getY() < 10.0F)
                << s.what << ": left the room at step " << step;
            if (step >= kSteps - kWatched) {
                minX = std::min(minX, shape.getX());
                maxX = std::max(maxX, shape.getX());
                minY = std::min(minY, shape.getY());
                maxY = std::max(maxY, shape.getY());
                maxSpeed = std::max(maxSpeed, ball.getSpeed());
            }
        }
        // At rest: it only shivers against what holds it.
        EXPECT_LT(maxX - minX, 0.05F) << s.what;
        EXPECT_LT(maxY - minY, 0.05F) << s.what;
        EXPECT_LT(maxSpeed, 0.1F) << s.what;
        EXPECT_NEAR(shape.getX(), s.restX, 0.05F) << s.what;
        EXPECT_NEAR(shape.getY(), s.restY, 0.05F) << s.what;
    }
}

}  // namespace
}  // namespace lumenfell::marbolix
