/*
 * Runs the smoke, spiral, trail and splash effects through a real hub and reads the particles they
 * make out of its engine. Time passes only through the hub's update, so the step lengths decide
 * how many particles appear and how old they are. Slots are filled from 0 upward in a fresh hub,
 * and the tests use a slot number to pick out a given particle. The last two tests fill the pool
 * first to see what an effect does when it is refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "marbolix/effect/GlobalEmitter.h"
#include "marbolix/effect/PoolHog.h"
#include "marbolix/effect/Position.h"
#include "marbolix/effect/SmokeParticleEffect.h"
#include "marbolix/effect/SpiralParticleEffect.h"
#include "marbolix/effect/SplashParticleEffect.h"
#include "marbolix/effect/TrailParticleEffect.h"
#include "marbolix/play/Ball.h"

namespace lumenfell::marbolix {
namespace {

using test::PoolHog;

// A followed object whose height and end a test can change while the trail runs; its x stays at 3.
class Thing : public Position {
public:
    int getX() const override { return 3; }
    int getY() const override { return y; }
    bool done() const override { return gone; }
    int y = 7;
    bool gone = false;
};

int live(GlobalEmitter& hub) {
    return hub.getEngine().getParticleCount();
}

TEST(ParticleEffectKitTest, SmokeAndSpiralMakeOneParticleAnUpdateAtMostHoweverLongTheStep) {
    Ball::seedRandom(3);
    struct Case {
        const char* name;
        // A factory, because each case needs two fresh effects: one for the single long step and
        // one for the short ones.
        std::function<std::unique_ptr<ParticleEffect>()> make;
        int madeInASecondOf5msSteps;
    };
    const std::vector<Case> cases = {
        {"smoke", [] { return std::make_unique<SmokeParticleEffect>(2, 4); }, 5},
        {"spiral", [] { return std::make_unique<SpiralParticleEffect>(2, 4); }, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalEmitter hub(nullptr);
        auto effect = c.make();
        hub.addEffect(*effect);
        // The same 1000 ms as the 200 short steps below, yet only one particle comes of it.
        hub.update(1000);
        EXPECT_EQ(live(hub), 1);

        GlobalEmitter stepped(nullptr);
        auto again = c.make();
        stepped.addEffect(*again);
        for (int i = 0; i < 200; ++i) {
            stepped.update(5);
        }
        // Both kinds live 3000 ms, so none has died and the live count is the number made. The
        // spiral's 23 is one on the first step and one on each ninth step after it, up to step
        // 199.
        EXPECT_EQ(live(stepped), c.madeInASecondOf5msSteps);
        EXPECT_FALSE(again->finished());
    }
}

TEST(ParticleEffectKitTest, ASmokePuffRisesFromTheCellsMiddleAndFadesFromYellowToRed) {
    GlobalEmitter hub(nullptr);
    SmokeParticleEffect smoke(2, 4);
    hub.addEffect(smoke);
    hub.update(5);
    ASSERT_EQ(live(hub), 1);
    // The reference is kept across the next update and then shows the aged values; the puff made
    // meanwhile goes into another slot, as this one is still alive.
    const auto& puff = hub.getEngine().getParticleState(0);
    EXPECT_NEAR(puff.pos[0], 2.5F, 0.05F);
    EXPECT_EQ(puff.pos[1], 0.25F);
    EXPECT_NEAR(puff.pos[2], 4.5F, 0.05F);
    EXPECT_GE(puff.vel[2], 0.2F);
    EXPECT_GE(puff.size, 0.15F);
    hub.update(2000);
    // 1000 ms left: red from 10 to 10.2, green about a third, alpha a third.
    EXPECT_GT(puff.col[0], 1.0F);
    EXPECT_NEAR(puff.col[1], 1000.0F / 3500.0F, 0.01F);
    EXPECT_EQ(puff.col[2], 0.0F);
    EXPECT_NEAR(puff.col[3], 1.0F / 3.0F, 1e-5F);
}

TEST(ParticleEffectKitTest, SpiralSparksGoRoundAndRiseFasterAsTheyAge) {
    GlobalEmitter hub(nullptr);
    SpiralParticleEffect spiral(0, 0);
    hub.addEffect(spiral);
    hub.update(5);
    // A spark is not aged in the update that makes it, so the first has lost 45 of its 3000 ms.
    // Its speed is then 1 - 0.8865 = 0.1135.
    hub.update(45);
    const render::ParticleEngine& engine = hub.getEngine();
    ASSERT_EQ(live(hub), 2);
    // Sparks start 0.3 from the cell's middle: at angle 0 that is 0.5 + 0.3 = 0.8, and the next
    // spark is 0.6 radians further round.
    EXPECT_NEAR(engine.getX(0), 0.8F, 1e-6F);
    EXPECT_NEAR(engine.getZ(0), 0.5F, 1e-6F);
    EXPECT_NEAR(engine.getX(1), 0.5F + 0.3F * std::cos(0.6F), 1e-6F);
    EXPECT_NEAR(engine.getZ(1), 0.5F + 0.3F * std::sin(0.6F), 1e-6F);
    // 2955 ms left after the second update: rising at 1 - 0.0003 x life.
    EXPECT_NEAR(engine.getParticleState(0).vel[1], 1.0F - 0.0003F * 2955.0F, 1e-5F);
    EXPECT_EQ(engine.getParticleState(0).col[2], 0.0F);
}

TEST(ParticleEffectKitTest, ATrailMakesAParticleForEvery5msAndStopsWhenItsThingIsDone) {
    GlobalEmitter hub(nullptr);
    Thing thing;
    TrailParticleEffect trail(thing);
    hub.addEffect(trail);
    // The count goes from 0 to -12 and each particle adds 5: -7, -2, 3. The next 5 ms take it to
    // -2, so one more is made.
    hub.update(12);
    EXPECT_EQ(live(hub), 3) << "from a count of 0, 12 ms make three and leave 3";
    hub.update(5);
    EXPECT_EQ(live(hub), 4);
    thing.y = 9;
    hub.update(5);
    // Around the cell taken at construction, at the thing's height now.
    const render::ParticleEngine& engine = hub.getEngine();
    EXPECT_EQ(engine.getY(4), 9.0F);
    // Slot 4 holds the fifth particle, four turns of 0.4 radians on from angle 0.
    EXPECT_NEAR(engine.getX(4), 3.5F + 0.2F * std::cos(1.6F), 1e-5F);

    thing.gone = true;
    // Enough time for ten more particles, so an unchanged count shows that the trail has stopped.
    // It still does not report itself finished, and so it keeps its place in the hub.
    hub.update(50);
    EXPECT_EQ(live(hub), 5);
    EXPECT_FALSE(trail.finished());
    EXPECT_EQ(hub.getEffectCount(), 1U);
}

TEST(ParticleEffectKitTest, ASplashThrowsItsTwoRingsOnceAndIsDoneAfter1200ms) {
    GlobalEmitter hub(nullptr);
    SplashParticleEffect splash(5, 5);
    hub.addEffect(splash);
    hub.update(5);
    EXPECT_EQ(live(hub), 24);
    const render::ParticleEngine& engine = hub.getEngine();
    // Thrown upward, the inner ring faster.
    EXPECT_GE(engine.getParticleState(0).vel[1], 3.0F);
    EXPECT_GE(engine.getParticleState(1).vel[1], 3.4F);
    // Starts at 2 because one update has already run. The last check that it is unfinished comes
    // at 240 * 5 = 1200 ms, so the splash ends only beyond that.
    for (int update = 2; update <= 241; ++update) {
        EXPECT_FALSE(splash.finished()) << update;
        hub.update(5);
    }
    EXPECT_TRUE(splash.finished()) << "1205 ms counted";
    EXPECT_EQ(hub.getEffectCount(), 1U);
    hub.update(5);
    EXPECT_EQ(hub.getEffectCount(), 0U) << "dropped at the next engine update";
}

TEST(ParticleEffectKitTest, WithThePoolFullASplashMakesFewerAndNeverTriesAgain) {
    GlobalEmitter hub(nullptr);
    PoolHog hog;
    hub.addEffect(hog);
    hub.update(5);
    ASSERT_EQ(live(hub), GlobalEmitter::kParticles);
    hog.hungry = false;
    SplashParticleEffect splash(0, 0);
    hub.addEffect(splash);
    // The splash uses up its only throw here, with no particle free to make.
    hub.update(5);
    EXPECT_EQ(live(hub), GlobalEmitter::kParticles);
    hub.reset();
    // The pool is now empty and the splash is stepped again, so a count of 0 shows that the throw
    // is not repeated.
    hub.addEffect(splash);
    hub.update(5);
    EXPECT_EQ(live(hub), 0);
}

TEST(ParticleEffectKitTest, WithNoFreeParticleTheSpiralAndTheTrailKeepTheirAngle) {
    GlobalEmitter hub(nullptr);
    PoolHog hog;
    Thing thing;
    SpiralParticleEffect spiral(0, 0);
    TrailParticleEffect trail(thing);
    // Added first so that in each update it drains the pool before the spiral and the trail ask.
    hub.addEffect(hog);
    hub.addEffect(spiral);
    hub.addEffect(trail);
    for (int i = 0; i < 20; ++i) {
        hub.update(50);
    }
    // Let the pool go and the first free particles fall to the two effects.
    hog.hungry = false;
    hub.reset();
    // The order fixes the slots: the spiral makes one spark an update and gets slot 0, so slot 1
    // is the trail's first.
    hub.addEffect(spiral);
    hub.addEffect(trail);
    hub.update(50);
    const render::ParticleEngine& engine = hub.getEngine();
    EXPECT_NEAR(engine.getX(0), 0.8F, 1e-6F) << "the spiral's first spark, at angle 0";
    // The cell's middle plus the trail's radius, 3.5 + 0.2; an angle moved on by the refused
    // attempts would give another x.
    EXPECT_NEAR(engine.getX(1), 3.7F, 1e-6F) << "the trail's first particle, at angle 0";
}

}  // namespace
}  // namespace lumenfell::marbolix
