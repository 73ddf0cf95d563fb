/*
 * Drives the particle hub with effects that count their steps and note which particles they took
 * and which were routed back to them. An update steps the effects in the order they were added and
 * routes live particles to their owners, so the tests compare those notes after a few updates. The
 * hub refers to the effects rather than copying them, which lets a test change an effect's fields
 * between updates.
 */
#include "marbolix/effect/GlobalEmitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace lumenfell::marbolix {
namespace {

// An effect that takes `perStep` particles each step until told it is finished, and
// remembers what reached it.
class CountingEffect : public ParticleEffect {
public:
    explicit CountingEffect(int perStep = 0) : perStep(perStep) {}

    void update(ParticleProvider& provider, render::ParticleEngine&, int) override {
        ++steps;
        for (int i = 0; i < perStep; ++i) {
            const int index = provider.getParticle(*this, life);
            // A negative index means that no particle was free, so a refused request leaves no
            // entry in taken.
            if (index >= 0) {
                taken.push_back(index);
            }
        }
    }
    void updateParticle(int index, int, render::ParticleEngine&, int) override {
        routed.push_back(index);
    }
    bool finished() const override { return done; }

    int perStep;
    int life = 100;
    bool done = false;
    int steps = 0;
    std::vector<int> taken;
    std::vector<int> routed;
};

TEST(GlobalEmitterTest, EffectsAreSteppedInOrderUntilTheySayTheyAreFinished) {
    GlobalEmitter hub(nullptr);
    CountingEffect first;
    CountingEffect twice;
    CountingEffect last;
    hub.addEffect(first);
    hub.addEffect(twice);
    // The same effect may be added twice; it then holds two entries and is stepped once for each.
    hub.addEffect(twice);
    hub.addEffect(last);
    hub.update(5);
    EXPECT_EQ(first.steps, 1);
    EXPECT_EQ(twice.steps, 2);
    EXPECT_EQ(last.steps, 1);

    // Dropped in the update in which it first says so, before it is stepped; the one
    // after it is still stepped.
    first.done = true;
    hub.update(5);
    EXPECT_EQ(first.steps, 1);
    EXPECT_EQ(twice.steps, 4);
    EXPECT_EQ(last.steps, 2);
    // What remains is two entries for twice and one for last.
    EXPECT_EQ(hub.getEffectCount(), 3U);
}

TEST(GlobalEmitterTest, EachParticleIsRoutedToTheEffectThatLastTookIt) {
    GlobalEmitter hub(nullptr);
    CountingEffect early(1);
    early.life = 10;
    hub.addEffect(early);
    hub.update(5);
    ASSERT_EQ(early.taken.size(), 1U);
    const int particle = early.taken[0];
    hub.update(5);
    EXPECT_EQ(std::count(early.routed.begin(), early.routed.end(), particle), 1);

    // Once it has died and been handed to another effect, only that one hears of it.
    early.done = true;
    // Asks for as many particles as the pool holds, so the slots that early gave up are among
    // those it takes.
    CountingEffect later(GlobalEmitter::kParticles);
    hub.addEffect(later);
    // Longer than the 10 ms that early's particles were given, so they run out here.
    hub.update(20);
    // Calls from before the handover do not count; only the next update shows who owns the slots
    // now.
    early.routed.clear();
    hub.update(5);
    EXPECT_TRUE(early.routed.empty());
    EXPECT_FALSE(later.routed.empty());
}

TEST(GlobalEmitterTest, AFullPoolAnswersNoParticleAndChangesNoOwner) {
    GlobalEmitter hub(nullptr);
    // Ten requests more than the pool can meet, so taken stops at the pool's size only if the
    // extra ones are refused.
    CountingEffect greedy(GlobalEmitter::kParticles + 10);
    // Long enough that no particle dies and frees a slot during the two updates.
    greedy.life = 1000;
    hub.addEffect(greedy);
    hub.update(5);
    EXPECT_EQ(greedy.taken.size(), static_cast<std::size_t>(GlobalEmitter::kParticles));
    CountingEffect late;
    EXPECT_EQ(hub.getParticle(late, 100), -1);
    greedy.routed.clear();
    hub.update(5);
    // A full count again means that the refused request from late took over no slot.
    EXPECT_EQ(greedy.routed.size(), static_cast<std::size_t>(GlobalEmitter::kParticles));
    EXPECT_TRUE(late.routed.empty());
}

TEST(GlobalEmitterTest, AResetForgetsTheLastLevelsEffectsAndParticles) {
    GlobalEmitter hub(nullptr);
    CountingEffect old(5);
    old.life = 1000;
    hub.addEffect(old);
    hub.update(5);
    hub.reset();
    old.routed.clear();
    hub.update(5);
    // The one step is from before the reset. The effect never says it is finished, so only the
    // reset can have removed it.
    EXPECT_EQ(old.steps, 1);
    EXPECT_TRUE(old.routed.empty());
    EXPECT_EQ(hub.getEngine().getParticleCount(), 0);
}

}  // namespace
}  // namespace lumenfell::marbolix
