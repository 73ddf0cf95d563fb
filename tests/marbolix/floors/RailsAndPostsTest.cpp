/*
 * Rolls a ball against rails and posts, and under a roof, on a small level stepped by the test
 * fixture. Each obstacle is reduced to a middle segment and a radius, so a single distance helper
 * can measure how deep the ball ever gets into a rail or a post, whose segment has no length. The
 * other tests read a copy's values back through the text form of its shape, and compare two whole
 * tracks to show that a roof has no effect. Floors, items and the ball are placed before the level
 * is created, and only then is it stepped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "marbolix/floors/CapsuleBlock.h"
#include "marbolix/floors/Cylinder.h"
#include "marbolix/floors/Roof.h"
#include "support/LevelFixture.h"

namespace lumenfell::marbolix {
namespace {

using test::LevelFixture;

// The distance from a point to the segment (x1, y1)-(x2, y2).
float distanceToSegment(float px, float py, float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    // Holds the squared length, so dividing the dot product by it gives the place along the
    // segment as a fraction, with no square root. A post's two ends coincide, which makes this 0;
    // t then stays 0 instead of becoming 0/0.
    const float length = dx * dx + dy * dy;
    float t = length > 0.0F ? ((px - x1) * dx + (py - y1) * dy) / length : 0.0F;
    // Past either end the nearest point is the end itself, which gives the rounded caps of a rail.
    t = std::fmax(0.0F, std::fmin(1.0F, t));
    return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

TEST(RailsAndPostsTest, TheBallNeverGetsIntoARailOrAPostAndSlidesRoundAnEndMetOffCentre) {
    struct Case {
        const char* what;
        bool rail;
        float x1;
        float y1;
        float x2;
        float y2;
        float radius;
        float ballY;
        bool passes;  // met off centre, the ball slides round and goes on
    };
    const std::vector<Case> cases = {
        {"rail across", true, 6.0F, 0.5F, 6.0F, 3.5F, 0.1F, 2.0F, false},
        {"rail end", true, 6.0F, -1.0F, 6.0F, 1.6F, 0.1F, 2.0F, true},
        {"slanted rail", true, 5.0F, -0.5F, 7.0F, 4.5F, 0.1F, 2.0F, false},
        {"post", false, 6.0F, 2.0F, 6.0F, 2.0F, 0.5F, 2.0F, false},
        {"post off centre", false, 6.0F, 2.5F, 6.0F, 2.5F, 0.5F, 2.0F, true},
    };
    // A blocked ball must stay short of x = 8 as surely as a passing one must get beyond it. The
    // rail ending at y = 1.6 is still met by a ball at y = 2, since 0.4 is less than the two radii
    // together, 0.1 + 0.4.
    for (const Case& c : cases) {
        LevelFixture f;
        f.floor(0, 0, 14, 4);
        if (c.rail) {
            f.item<CapsuleBlock>(c.x1, c.y1, c.x2, c.y2, c.radius);
        } else {
            f.item<Cylinder>(c.x1, c.y1, c.radius, 0.0F, 1.0F);
        }
        Ball& ball = f.ball(2.0F, c.ballY);
        f.create();
        // Starts far above any distance in the level, so the first step replaces it.
        float nearest = 100.0F;
        for (int i = 0; i < 500; ++i) {
            f.step(0.0F, 10.0F);
            nearest = std::fmin(
                nearest, distanceToSegment(ball.getX(), ball.getY(), c.x1, c.y1, c.x2, c.y2));
        }
        // 0.4 is the ball's radius and 0.02 the overlap tolerated while in contact: the centre
        // must stay more than 0.48 from a rail's middle line and more than 0.88 from a post's
        // centre.
        EXPECT_GT(nearest, c.radius + 0.4F - 0.02F) << c.what;
        EXPECT_EQ(ball.getX() > 8.0F, c.passes) << c.what;
    }
}

TEST(RailsAndPostsTest, RailsAndPostsAreCopiedFromTheirOwnValues) {
    LevelFixture f;
    const CapsuleBlock rail(1.0F, 2.0F, 3.0F, 4.0F, 0.1F);
    const Cylinder post(5.0F, 6.0F, 0.5F, 0.0F, 4.0F);
    const std::unique_ptr<MapElement> railCopy = rail.copy(*f.level);
    EXPECT_EQ(railCopy->getShape()->toString(), "[Capsule 1.0,2.0 3.0,4.0  0.1]");
    EXPECT_NE(railCopy->getBody(), nullptr);
    const std::unique_ptr<MapElement> postCopy = post.copy(*f.level);
    EXPECT_EQ(postCopy->getShape()->toString(), "[Circle 5.0,6.0  0.5]");
    EXPECT_EQ(dynamic_cast<Cylinder&>(*postCopy).getTop(), 4.0F);
    EXPECT_EQ(dynamic_cast<Cylinder&>(*postCopy).getBottom(), 0.0F);
}

TEST(RailsAndPostsTest, ABallUnderARoofRollsAsIfThereWereNone) {
    // The same roll with and without a roof over the ball's path, even over a raised
    // floor: the roof meets nothing and stays at height 0.
    std::vector<float> track[2];
    for (int withRoof = 0; withRoof < 2; ++withRoof) {
        LevelFixture f;
        f.floor(0, 0, 14, 4, std::nullopt, std::string("step,0.5"));
        Roof* roof = nullptr;
        if (withRoof == 1) {
            roof = &f.item<Roof>(*f.level, 4.0F, 0.0F, 4.0F, 4.0F, 0.1F);
        }
        Ball& ball = f.ball(2.0F, 2.0F);
        f.create();
        // The lean has a part along each axis, so a sideways nudge from the roof would show in the
        // track as well as a change of speed.
        for (int i = 0; i < 300; ++i) {
            f.step(3.0F, 10.0F);
            track[withRoof].push_back(ball.getX());
            track[withRoof].push_back(ball.getY());
        }
        if (roof != nullptr) {
            EXPECT_EQ(roof->getZOffset(), 0.0F);
            EXPECT_EQ(roof->getBody(), nullptr);
            // The roof spans x from 4 to 8, so the ball has gone the whole way beneath it and the
            // comparison below covers the full crossing.
            EXPECT_GT(ball.getX(), 8.0F);
            const std::unique_ptr<MapElement> copied = roof->copy(*f.level);
            EXPECT_EQ(dynamic_cast<Roof&>(*copied).getBox().toString(), "[Box 4.0,0.0 4.0,4.0]");
        }
    }
    // Compared exactly, without tolerance: the roof may not disturb even the rounding of the
    // ball's motion.
    EXPECT_EQ(track[0], track[1]);
}

}  // namespace
}  // namespace lumenfell::marbolix
