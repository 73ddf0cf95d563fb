/*
 * Throws random shapes at the collision code and checks properties that must hold whatever comes
 * out, rather than exact results. Dice draws shapes, speeds and settings from a generator with a
 * fixed seed, so a given build repeats its cases; adding or reordering a draw changes the ones
 * after it. Two tests work on pairs of shapes, and a third steps small crowded worlds while
 * MixedListener decides which contacts are solid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "marbolix/geom/AABox.h"
#include "marbolix/geom/Capsule.h"
#include "marbolix/geom/Circle.h"
#include "marbolix/geom/CollisionResult.h"
#include "marbolix/geom/collide/BoundsCheck.h"
#include "marbolix/physics/Body.h"
#include "marbolix/physics/DynamicBody.h"
#include "marbolix/physics/Space.h"
#include "marbolix/physics/SpaceListener.h"

namespace lumenfell::marbolix {
namespace {

using render::Tuple2;

// Values on a coarse grid, so that centres land exactly on corners, edges,
// segments and each other, and sizes are often zero.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : rng_(seed) {}

    // Gives 0 to n - 1; n must be above zero, as it is the divisor.
    int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
    // Gives one of 2 * half + 1 multiples of step, zero among them: grid(0.25, 8) lies between -2
    // and 2, so two shapes often share a coordinate.
    float grid(float step, int half) {
        return step * static_cast<float>(pick(2 * half + 1) - half);
    }
    float size() { return 0.25F * static_cast<float>(pick(5)); }
    // About one draw in eight comes from the fast range, -20 to 20 in steps of 5; the rest lie
    // between -2 and 2 in steps of 0.5.
    float speed() { return pick(8) == 0 ? grid(5.0F, 4) : grid(0.5F, 4); }

    std::unique_ptr<Shape> shape() {
        switch (pick(3)) {
            case 0:
                return std::make_unique<AABox>(grid(0.25F, 8), grid(0.25F, 8), size(), size());
            case 1:
                return std::make_unique<Circle>(grid(0.25F, 8), grid(0.25F, 8), size());
            default: {
                const Tuple2 p1(grid(0.25F, 8), grid(0.25F, 8));
                // About a quarter of the capsules get two equal ends, a segment with no length and
                // so no direction to normalise.
                const Tuple2 p2 = pick(4) == 0 ? p1 : Tuple2(grid(0.25F, 8), grid(0.25F, 8));
                return std::make_unique<Capsule>(p1, p2, size());
            }
        }
    }

private:
    std::mt19937 rng_;
};

bool finite(const Shape& s) {
    return std::isfinite(s.getX()) && std::isfinite(s.getY());
}

std::string describe(const Shape& a, const Shape& b, float vx, float vy, bool move) {
    return a.toString() + " against " + b.toString() + " moving " + std::to_string(vx) + "," +
           std::to_string(vy) + (move ? " with push" : "");
}

TEST(RandomisedPhysicsTest, EveryPairGivesFiniteUnitNormals) {
    Dice dice(20240611);
    CollisionResult result;
    for (int i = 0; i < 20000; ++i) {
        const auto first = dice.shape();
        const auto second = dice.shape();
        const float vx = dice.speed();
        const float vy = dice.speed();
        const bool move = dice.pick(2) == 0;
        // Taken before the call, since a push can move the shapes and the message should show
        // where they started.
        const std::string what = describe(*first, *second, vx, vy, move);
        // The result is shared by the whole loop, so a hit from the pair before must not be read
        // as this one's.
        result.missed();
        first->collides(vx, vy, *second, move, result);
        ASSERT_TRUE(finite(*first) && finite(*second)) << what;
        if (result.collided()) {
            const Tuple2& n = result.getNormal();
            ASSERT_TRUE(std::isfinite(result.getPenDepth())) << what;
            ASSERT_NEAR(n.x * n.x + n.y * n.y, 1.0F, 1e-4F) << what;
        }
    }
}

// The searches skip pairs that the bounds check rules out; that must never skip
// a contact. Shapes on the grid meet exactly at edges and corners; circles put a
// hair's breadth either side of a capsule's reach test the margin, near the
// origin and far from it.
TEST(RandomisedPhysicsTest, BoundsCheckNeverHidesAContact) {
    Dice dice(99);
    std::mt19937 rng(4242);
    std::uniform_real_distribution<float> unit(0.0F, 1.0F);
    CollisionResult result;
    int skipped = 0;
    for (int i = 0; i < 50000; ++i) {
        std::unique_ptr<Shape> first;
        std::unique_ptr<Shape> second;
        if (i % 2 == 0) {
            first = dice.shape();
            second = dice.shape();
        } else {
            // The scale runs from 1 to 10000. At 10000 neighbouring floats are about 0.001 apart,
            // far more than the hair's breadth in reach, so rounding alone can decide whether the
            // pair touches.
            const float scale = std::pow(10.0F, static_cast<float>(dice.pick(5)));
            const Tuple2 p1(scale * unit(rng), scale * unit(rng));
            const Tuple2 p2(p1.x + unit(rng) - 0.5F, p1.y + unit(rng) - 0.5F);
            const float rk = 0.2F * unit(rng);
            const float rc = 0.5F * unit(rng);
            const float t = unit(rng);
            const float angle = 6.2831853F * unit(rng);
            // The factor is within 1e-5 of 1: with rk 0.2 and rc 0.5 the reach is 0.7 give or take
            // 0.000007.
            const float reach = (rk + rc) * (1.0F + (unit(rng) - 0.5F) * 2e-5F);
            // The centre lies at reach from a point on the segment, in a random direction; unless
            // that is square to the segment, another point of it may be nearer.
            const float cx = p1.x + t * (p2.x - p1.x) + reach * std::cos(angle);
            const float cy = p1.y + t * (p2.y - p1.y) + reach * std::sin(angle);
            auto capsule = std::make_unique<Capsule>(p1, p2, rk);
            auto circle = std::make_unique<Circle>(cx, cy, rc);
            if (dice.pick(2) == 0) {
                first = std::move(capsule);
                second = std::move(circle);
            } else {
                first = std::move(circle);
                second = std::move(capsule);
            }
        }
        // Pairs let through prove nothing here: the check may say yes to shapes that do not touch,
        // but not no to shapes that do.
        if (BoundsCheck::mayTouch(*first, *second)) {
            continue;
        }
        ++skipped;
        result.missed();
        first->collides(dice.speed(), dice.speed(), *second, false, result);
        ASSERT_FALSE(result.collided()) << describe(*first, *second, 0, 0, false);
    }
    // Without this, a check that ruled out next to nothing would pass with hardly a pair compared.
    EXPECT_GT(skipped, 10000);
}

// Some bodies let movers pass; some contacts switch the other body off, a few
// change the mover's velocity.
class MixedListener : public SpaceListener {
public:
    bool hit(DynamicBody& mover, Body& other, float depth) override {
        EXPECT_TRUE(std::isfinite(depth));
        ++calls;
        if (std::find(passing.begin(), passing.end(), &other) != passing.end()) {
            return true;
        }
        if (calls % 97 == 0) {
            mover.adjustVelocity(0.5F, -0.5F);
        }
        if (calls % 131 == 0) {
            other.setActive(false);
        }
        return false;
    }
    std::vector<const Body*> passing;
    long calls = 0;
};

TEST(RandomisedPhysicsTest, CrowdedSpacesStayFinite) {
    Dice dice(77);
    for (int world = 0; world < 200; ++world) {
        MixedListener listener;
        Space space(listener);
        // Declared after the space and in this order, so that at the end of a world the bodies go
        // before the shapes they are built on, and the space goes last of these. The pointers keep
        // shapes and bodies in place while the vectors grow.
        std::vector<std::unique_ptr<Shape>> shapes;
        std::vector<std::unique_ptr<Body>> statics;
        std::vector<std::unique_ptr<DynamicBody>> movers;
        const int staticCount = 5 + dice.pick(20);
        for (int i = 0; i < staticCount; ++i) {
            shapes.push_back(dice.shape());
            statics.push_back(std::make_unique<Body>(*shapes.back()));
            space.add(*statics.back());
            if (dice.pick(5) == 0) {
                listener.passing.push_back(statics.back().get());
            }
        }
        const int moverCount = 1 + dice.pick(5);
        for (int i = 0; i < moverCount; ++i) {
            shapes.push_back(dice.shape());
            const float bounce = 0.1F * static_cast<float>(dice.pick(11));
            const float friction = 0.1F * static_cast<float>(dice.pick(11));
            movers.push_back(std::make_unique<DynamicBody>(*shapes.back(), bounce, friction));
            movers.back()->setVelocity(dice.speed(), dice.speed());
            space.add(*movers.back());
        }
        for (int step = 0; step < 500; ++step) {
            // Step 0 counts too, so gravity is set before the first move and redrawn nine times
            // after it.
            if (step % 50 == 0) {
                space.setGravity(dice.grid(1.0F, 4), dice.grid(1.0F, 4));
            }
            space.update(5);
            for (const auto& m : movers) {
                ASSERT_TRUE(finite(m->getShape()) && std::isfinite(m->getVelocityX()) &&
                            std::isfinite(m->getVelocityY()))
                    << "world " << world << " step " << step << ": " << m->toString();
            }
        }
    }
}

}  // namespace
}  // namespace lumenfell::marbolix
