/*
 * Checks a drawbridge that stands at 90 degrees behind a hinge block and goes down when a ball
 * strikes that block hard enough. The level's create() brings the hinge into the level's items; a
 * contact reaches the bridge through the hinge's hit(), whose depth decides between a wobble that
 * settles upright and a fall that is final. Once it falls, the hinge is taken out and the plank
 * serves as floor. Course drives this with a rolling ball, while later tests call hit() themselves
 * to choose the depth exactly.
 */
#include "marbolix/floors/FallingBridge.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/LevelFixture.h"
#include "support/RecordingSound.h"

namespace lumenfell::marbolix {
namespace {

using test::LevelFixture;

// A run-up floor and a drawbridge beyond it, hinged on the edge the ball comes to:
// along x for a drawbridge wider than high, along y otherwise.
struct Approach {
    const char* what;
    bool horizontal;
};

// Each approach gets a level of its own. The bridge and ball pointers lead into the level held by
// f, so they are good only as long as the Course is.
struct Course {
    explicit Course(const Approach& a) : along(a.horizontal) {
        if (along) {
            f.floor(0, 0, 4, 2);
            bridge = &add(4, 0, 4, 2);
            ball = &f.ball(3.4F, 1.0F);
        } else {
            f.floor(0, 0, 2, 4);
            // Equal sides count as not wider than high, so this square one is hinged on the edge
            // at y = 4. The ball starts 0.6 short of the hinge in both approaches.
            bridge = &add(0, 4, 2, 2);
            ball = &f.ball(1.0F, 3.4F);
        }
        f.create();
    }
    FallingBridge& add(float x, float y, float w, float h) {
        return static_cast<FallingBridge&>(f.level->addFloor(
            std::make_unique<FallingBridge>(std::nullopt, *f.level, x, y, w, h, 0.3F)));
    }
    // Speed towards the hinge, and the lean that way.
    void push(float speed) {
        ball->getPhysicsBody().setVelocity(along ? speed : 0.0F, along ? 0.0F : speed);
    }
    float towards() const { return along ? ball->getVelocityX() : ball->getVelocityY(); }
    float position() const { return along ? ball->getX() : ball->getY(); }
    // Rolling towards greater x takes 10 as the second lean, towards greater y takes -10 as the
    // first; the signs differ between the axes.
    void lean(int count) { f.steps(count, along ? 0.0F : -10.0F, along ? 10.0F : 0.0F); }

    LevelFixture f;
    bool along;
    FallingBridge* bridge = nullptr;
    Ball* ball = nullptr;
};

TEST(FallingBridgeTest, ALightTouchWobblesTheDrawbridgeAndItSettlesUpright) {
    for (const Approach a : {Approach{"hinge along x", true}, Approach{"hinge along y", false}}) {
        Course c(a);
        EXPECT_EQ(c.bridge->isHorizontal(), a.horizontal);
        ASSERT_NE(c.bridge->getHinge(), nullptr);
        c.push(0.15F);
        ASSERT_GT(c.f.stepUntil([&] { return c.bridge->isWobbling(); }, 400), 0) << a.what;
        // Solid: the ball was turned back.
        EXPECT_LT(c.towards(), 0.0F);
        float least = 90.0F;
        float most = 90.0F;
        // The condition doubles as the sampler, noting the extremes whenever it is asked.
        const int settled = c.f.stepUntil(
            [&] {
                least = std::min(least, c.bridge->getAngle());
                most = std::max(most, c.bridge->getAngle());
                return !c.bridge->isWobbling();
            },
            400);
        // Seven degrees towards its fall, seven past upright and back, about 700 ms.
        EXPECT_NEAR(least, 83.0F, 0.25F) << a.what;
        EXPECT_NEAR(most, 97.0F, 0.25F) << a.what;
        // 7 + 14 + 7 degrees in 140 steps average 0.2 a step, so the 0.25 allowed on the extremes
        // is little more than one step of travel. The 20 ms allowed here are four steps.
        EXPECT_NEAR(settled * LevelFixture::kStep, 700, 20) << a.what;
        EXPECT_EQ(c.bridge->getAngle(), 90.0F);
        EXPECT_FALSE(c.bridge->isFalling());
        EXPECT_NE(c.bridge->getHinge(), nullptr);
    }
}

TEST(FallingBridgeTest, AHardHitKnocksTheDrawbridgeFlatAndItThenCarriesTheBall) {
    test::SoundSlot snap(FallingBridge::noise);
    for (const Approach a : {Approach{"hinge along x", true}, Approach{"hinge along y", false}}) {
        // The slot outlives each pass of the loop, so its count is cleared for the next approach.
        snap.reset();
        Course c(a);
        // Fetched before the hit, because getHinge() gives null once the bridge falls and the
        // checks below still need the block.
        FallingBridge::FlipBlock* hinge = c.bridge->getHinge();
        ASSERT_NE(hinge, nullptr);
        c.push(1.5F);
        ASSERT_GT(c.f.stepUntil([&] { return c.bridge->isFalling(); }, 400), 0) << a.what;
        // The knock-down contact is still solid; the strip is gone by the next step.
        EXPECT_LT(c.towards(), 0.0F) << a.what;
        EXPECT_EQ(c.bridge->getHinge(), nullptr);
        const auto& items = c.f.level->getItems();
        EXPECT_EQ(std::find(items.begin(), items.end(), hinge), items.end());
        EXPECT_FALSE(hinge->getBody()->isActive());

        // From 90 degrees it lands on the 73rd step, with one snap.
        c.f.steps(71);
        // The step that registered the hit is the first of the 73, so 71 more leave the fall one
        // step short.
        EXPECT_FALSE(c.bridge->isComplete());
        c.f.step();
        EXPECT_EQ(c.bridge->getAngle(), 0.0F);
        ASSERT_TRUE(c.bridge->isComplete()) << a.what;
        ASSERT_EQ(snap.count(), 1U);
        EXPECT_FLOAT_EQ(snap.recorder.plays[0].pitch, 0.2F);
        EXPECT_FLOAT_EQ(snap.recorder.plays[0].gain, 0.8F);

        // The ball rolls on over the plank and stays on it.
        c.ball->getPhysicsBody().stop();
        const float start = c.position();
        c.f.stepUntil([&] { return c.position() > start + 3.5F; }, 2000, a.horizontal ? 0 : -10,
                      a.horizontal ? 10 : 0);
        // Halted again at once: the square plank ends at y = 6, and a ball left rolling could drop
        // off the far edge.
        c.ball->getPhysicsBody().stop();
        c.f.steps(10);
        EXPECT_GT(c.position(), start + 3.5F) << a.what;
        EXPECT_FALSE(c.ball->isDead()) << a.what;
        EXPECT_EQ(snap.count(), 1U);
    }
}

TEST(FallingBridgeTest, AContactExactlyAtTheThresholdOnlyWobbles) {
    struct Case {
        bool horizontal;
        float depth;
        bool falls;
    };
    for (const Case c : {Case{true, 0.022F, false}, Case{true, 0.0221F, true},
                         Case{false, 0.02F, false}, Case{false, 0.0201F, true}}) {
        LevelFixture f;
        auto& bridge =
            static_cast<FallingBridge&>(f.level->addFloor(std::make_unique<FallingBridge>(
                std::nullopt, *f.level, 0, 0, c.horizontal ? 3.0F : 2.0F, 2.0F, 0.3F)));
        f.create();
        Ball& ball = f.ball(-1, -1);
        // The ball stands clear of the bridge and no step is run, so the depth passed here is the
        // only contact. The comparison is strict: 0.022 still wobbles along x where 0.0221 falls,
        // and along y the limit is 0.02. Even the hit that starts the fall returns false.
        EXPECT_FALSE(bridge.getHinge()->hit(&ball, c.depth));
        EXPECT_EQ(bridge.isFalling(), c.falls) << c.depth;
        EXPECT_EQ(bridge.isWobbling(), !c.falls) << c.depth;
    }
}

TEST(FallingBridgeTest, ContactsDuringAWobbleLeaveItRunningAndAHardOneFallsFromThere) {
    LevelFixture f;
    auto& bridge = static_cast<FallingBridge&>(f.level->addFloor(
        std::make_unique<FallingBridge>(std::nullopt, *f.level, 0, 0, 2, 2, 0.3F)));
    f.create();
    Ball& ball = f.ball(-1, -1);
    FallingBridge::FlipBlock& hinge = *bridge.getHinge();
    hinge.hit(&ball, 0.01F);
    f.steps(10);
    const float leaning = bridge.getAngle();
    EXPECT_LT(leaning, 90.0F);
    hinge.hit(&ball, 0.01F);
    EXPECT_EQ(bridge.getAngle(), leaning);
    // The limit for this square bridge is 0.02, so 0.05 is a hard hit. The fall goes on from the
    // present lean instead of starting again at 90.
    hinge.hit(&ball, 0.05F);
    f.step();
    EXPECT_FLOAT_EQ(bridge.getAngle(), leaning - 1.25F);
    EXPECT_FALSE(bridge.isWobbling());
    f.steps(100);
    EXPECT_TRUE(bridge.isComplete());
    // Down is final: contacts change nothing.
    hinge.hit(&ball, 0.05F);
    f.steps(10);
    EXPECT_EQ(bridge.getAngle(), 0.0F);
    EXPECT_TRUE(bridge.isComplete());
}

TEST(FallingBridgeTest, APlayedCopyStandsWithAHingeOfItsOwnAndTheTemplateHasNone) {
    test::SoundSlot snap(FallingBridge::noise);
    LevelFixture f;
    auto& bridge = static_cast<FallingBridge&>(f.level->addFloor(
        std::make_unique<FallingBridge>(std::nullopt, *f.level, 1, 2, 3, 1, 0.3F)));
    bridge.setPresent(false);
    EXPECT_EQ(snap.count(), 0U);
    // Being made present sounds through the same slot as the landing, but with a pitch and gain of
    // its own.
    bridge.setPresent(true);
    ASSERT_EQ(snap.count(), 1U);
    EXPECT_FLOAT_EQ(snap.recorder.plays[0].pitch, 2.0F);
    EXPECT_FLOAT_EQ(snap.recorder.plays[0].gain, 0.3F);
    EXPECT_TRUE(f.level->getItems().empty());

    for (int play = 0; play < 2; ++play) {
        const std::unique_ptr<Map> played = f.level->copy();
        // Only the copy is created. The template never is, so it holds no items, and the second
        // play shows that the first left no hinge behind.
        played->create();
        ASSERT_EQ(played->getItems().size(), 1U);
        const auto* hinge = dynamic_cast<FallingBridge::FlipBlock*>(played->getItems()[0]);
        ASSERT_NE(hinge, nullptr);
        EXPECT_EQ(hinge->getType(), Block::Type::INVISIBLE);
        // At 3 by 1 the bridge is wider than high, so the strip lies at its least x, 0.1 thick and
        // as long as the bridge is high.
        EXPECT_EQ(hinge->getBox().toString(), "[Box 1.0,2.0 0.1,1.0]");
        EXPECT_EQ(hinge->toString().rfind("[FLIP BLOCK: [Block (", 0), 0U);
        const auto& copy = static_cast<const FallingBridge&>(*played->getFloors()[0]);
        EXPECT_EQ(copy.getAngle(), 90.0F);
        EXPECT_EQ(copy.getHinge(), hinge);
        played->destroy();
    }
    EXPECT_TRUE(f.level->getItems().empty());
}

}  // namespace
}  // namespace lumenfell::marbolix
