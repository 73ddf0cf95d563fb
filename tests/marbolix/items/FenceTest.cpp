// Electric fences: posts, their beams and the balls that touch them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "marbolix/items/Fence.h"
#include "marbolix/play/Ball.h"
#include "support/ItemTestSupport.h"

namespace lumenfell::marbolix {
namespace {

using test::LevelFixture;
using test::SoundSlot;

// The step (5 ms each) in which the post's beam first changes, or -1.
int firstSwitch(LevelFixture& f, const Fence& post, int limit) {
    const bool on = post.isOn();
    return f.stepUntil([&] { return post.isOn() != on; }, limit);
}

TEST(FenceTest, APostsBeamComesOnAfterItsOffsetThenEveryTwoSeconds) {
    SoundSlot spark(Fence::spark);
    LevelFixture f;
    Fence& one = f.item<Fence>(*f.level, 2.0F, 2.0F, std::string("fence,1,500"));
    Fence& two = f.item<Fence>(*f.level, 6.0F, 2.0F, std::string("fence,2,500"));
    f.create();
    EXPECT_TRUE(one.hasBeam());
    EXPECT_FALSE(two.hasBeam());
    EXPECT_EQ(one.getPartnerX(), 6.0F);

    EXPECT_EQ(firstSwitch(f, one, 1000), 300);
    ASSERT_EQ(spark.count(), 1U);
    EXPECT_FLOAT_EQ(spark.last().gain, 0.8F);
    EXPECT_EQ(firstSwitch(f, one, 1000), 400);
    EXPECT_EQ(firstSwitch(f, one, 1000), 400);
    EXPECT_EQ(spark.count(), 2U);
    // The post without a partner never switches, and makes no particles.
    EXPECT_FALSE(two.isOn());
    EXPECT_EQ(f.hub.getEffectCount(), 1U);
}

TEST(FenceTest, ABallAcrossTheBeamExplodesWhenItComesOnAndThePostThenStops) {
    SoundSlot spark(Fence::spark);
    LevelFixture f;
    f.floor(0, 0, 10, 10);
    Ball& first = f.ball(4.0F, 2.2F);
    Ball& second = f.ball(4.0F, 6.0F);
    Fence& post = f.item<Fence>(*f.level, 2.0F, 2.0F, std::string("fence,1"));
    f.item<Fence>(*f.level, 6.0F, 2.0F, std::string("fence,2"));
    f.create();
    // Safe while the beam is off.
    ASSERT_EQ(firstSwitch(f, post, 1000), 200);
    EXPECT_FALSE(first.isExploding());
    // The step after the switch tests the line.
    f.step();
    EXPECT_TRUE(first.isExploding());
    EXPECT_TRUE(post.hasStopped());
    ASSERT_EQ(spark.count(), 2U);
    EXPECT_FLOAT_EQ(spark.last().pitch, 1.0F);
    EXPECT_FLOAT_EQ(spark.last().gain, 1.0F);

    // The beam stays on but harms no one: a second ball crosses it.
    test::placeBall(second, 4.0F, 2.1F);
    f.steps(1000);
    EXPECT_TRUE(post.isOn());
    EXPECT_FALSE(second.isExploding());
    EXPECT_EQ(spark.count(), 2U);
}

TEST(FenceTest, ABallGrazingTheLineWithItsEdgeIsSafe) {
    LevelFixture f;
    f.floor(0, 0, 10, 10);
    Ball& ball = f.ball(4.0F, 2.5F);
    Fence& post = f.item<Fence>(*f.level, 2.0F, 2.1F, std::string("fence,1"));
    f.item<Fence>(*f.level, 6.0F, 2.1F, std::string("fence,2"));
    f.create();
    f.steps(300);
    ASSERT_TRUE(post.isOn());
    EXPECT_FALSE(ball.isExploding());
    EXPECT_FALSE(post.hasStopped());
}

TEST(FenceTest, EachPostTakesTheLastPostNumberedOneHigher) {
    LevelFixture f;
    std::vector<Fence*> ones;
    for (int i = 0; i < 8; ++i) {
        ones.push_back(
            &f.item<Fence>(*f.level, static_cast<float>(i), 0.0F, std::string("fence,1")));
    }
    f.item<Fence>(*f.level, 3.0F, 5.0F, std::string("fence,2"));
    Fence& later = f.item<Fence>(*f.level, 4.0F, 6.0F, std::string("fence,2"));
    Fence& three = f.item<Fence>(*f.level, 9.0F, 9.0F, std::string("fence,3"));
    f.create();
    for (const Fence* one : ones) {
        EXPECT_TRUE(one->hasBeam());
        EXPECT_EQ(one->getPartnerX(), 4.0F);
        EXPECT_EQ(one->getPartnerY(), 6.0F);
    }
    EXPECT_TRUE(later.hasBeam());
    EXPECT_EQ(later.getPartnerX(), 9.0F);
    EXPECT_FALSE(three.hasBeam());
}

TEST(FenceTest, ALongOffsetStillSwitchesTheBeamOn) {
    LevelFixture f;
    Fence& post = f.item<Fence>(*f.level, 2.0F, 2.0F, std::string("fence,1,9500"));
    f.item<Fence>(*f.level, 6.0F, 2.0F, std::string("fence,2"));
    f.create();
    EXPECT_EQ(firstSwitch(f, post, 4000), 2100);
}

TEST(FenceTest, TheBeamFlowsAsParticlesAndSparksBeforeItComesOn) {
    LevelFixture f;
    Fence& post = f.item<Fence>(*f.level, 2.0F, 2.0F, std::string("fence,1"));
    f.item<Fence>(*f.level, 6.0F, 2.0F, std::string("fence,2"));
    f.create();
    // Spark pairs every 105 ms in the last 700 ms of the first off phase, each living
    // 250 ms: the last two pairs are alive when the beam comes on.
    f.steps(59);
    EXPECT_EQ(f.hub.getEngine().getParticleCount(), 0);
    f.steps(140);
    EXPECT_EQ(f.hub.getEngine().getParticleCount(), 4);
    f.step();
    ASSERT_TRUE(post.isOn());
    // Filled end to end at once: twenty emissions of a core and a glow each.
    EXPECT_EQ(f.hub.getEngine().getParticleCount(), 4 + 40);
    f.steps(100);
    const int flowing = f.hub.getEngine().getParticleCount();
    EXPECT_GT(flowing, 20);
    // Every particle stays between the two posts, rippling about height 0.6.
    const auto& engine = f.hub.getEngine();
    for (int id = 0; id < GlobalEmitter::kParticles; ++id) {
        if (engine.getLife(id) > 0) {
            EXPECT_GE(engine.getX(id), 2.0F * 0.99F);
            EXPECT_LE(engine.getX(id), 6.0F * 1.01F);
            EXPECT_NEAR(engine.getZ(id), 0.6F, 0.21F);
        }
    }
}

TEST(FenceTest, TheCosineTableAnswersForAnyAngle) {
    for (const float a : {0.0F, 1.0F, 3.0F, 6.28F, 6.2831855F, 40.0F, 1000.5F, -2.0F}) {
        EXPECT_NEAR(Fence::quickCos(a), std::cos(a), 2e-3F) << a;
    }
}

TEST(FenceTest, APostIdNeedsItsNumber) {
    Map level(0, 0);
    EXPECT_THROW(Fence(level, 1, 1, "fence"), std::invalid_argument);
    EXPECT_THROW(Fence(level, 1, 1, "fence,a"), std::invalid_argument);
    EXPECT_THROW(Fence(level, 1, 1, "fence,1,later"), std::invalid_argument);
}

TEST(FenceTest, TheLongestOffsetIsReadWithoutOverflow) {
    LevelFixture f;
    Fence& post = f.item<Fence>(*f.level, 2.0F, 2.0F, std::string("fence,1,2147483647"));
    f.item<Fence>(*f.level, 6.0F, 2.0F, std::string("fence,2"));
    f.create();
    f.level->update(f.hub, 2'000'000'000, 0, 0);
    f.level->update(f.hub, 2'000'000'000, 0, 0);
    EXPECT_TRUE(post.isOn());
}

}  // namespace
}  // namespace lumenfell::marbolix
