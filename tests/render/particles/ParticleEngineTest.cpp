/*
 * Checks how an engine hands out, ages, moves and frees particles from a pool of fixed size, and
 * how two emitters feed it. The engine initialises its emitter on construction, then in an update
 * first ages the particles and runs the registered affects on the survivors, and last lets the
 * emitter act. A counting emitter and a logging affect sit at those two places, so the tests can
 * read the order of calls. Time is passed in by hand in milliseconds, so the expected numbers can
 * be worked out.
 */
#include "render/particles/ParticleEngine.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "render/particles/FireEmitter.h"
#include "render/particles/StandardEmitter.h"

namespace lumenfell::render {
namespace {

// An emitter that only counts its calls (or runs a step given by the test).
struct CountingEmitter : Emitter {
    int inits = 0;
    int updates = 0;
    std::function<void(ParticleEngine&)> onUpdate;
    void init(ParticleEngine&) override { ++inits; }
    void update(int, ParticleEngine& engine) override {
        ++updates;
        if (onUpdate) {
            onUpdate(engine);
        }
    }
};

// An affect that writes "name:id:life" for each call into a shared log.
struct LoggingAffect : Affect {
    LoggingAffect(std::string name, std::vector<std::string>& log)
        : name(std::move(name)), log(&log) {}
    std::string name;
    // Held by pointer, so the log must outlive the affect; two affects sharing one log make their
    // relative order visible.
    std::vector<std::string>* log;
    std::function<void(ParticleEngine&)> onCall;
    void updateParticle(int id, int, ParticleEngine& engine, int life) override {
        // The life is what is left after the current step: a particle with 30 ms logs 10 in an
        // update of 20.
        log->push_back(name + ":" + std::to_string(id) + ":" + std::to_string(life));
        if (onCall) {
            onCall(engine);
        }
    }
};

// GoogleTest builds a new fixture for each test, so the counts start at zero and a step set on the
// emitter does not reach the next test.
class ParticleEngineTest : public ::testing::Test {
protected:
    Texture texture{"test/particle.tga", GL_TEXTURE_2D, 0};
    CountingEmitter emitter;
};

TEST_F(ParticleEngineTest, APoolHandsOutFreeParticlesInTheOrderTheyWereFreed) {
    ParticleEngine engine(3, &texture, emitter, true, false, 1);
    EXPECT_EQ(emitter.inits, 1);
    EXPECT_EQ(engine.getParticle(100), 0);
    EXPECT_EQ(engine.getParticle(30), 1);
    EXPECT_EQ(engine.getParticle(60), 2);
    EXPECT_EQ(engine.getParticle(100), -1);
    EXPECT_EQ(engine.getParticleCount(), 3);

    engine.update(30);  // particle 1 dies
    EXPECT_EQ(engine.getParticleCount(), 2);
    EXPECT_EQ(emitter.updates, 1);
    // Two steps of 30 bring particle 2 from 60 to exactly 0, which already counts as dead.
    // Particle 1 went a step earlier and so is handed out first.
    engine.update(30);  // then particle 2
    EXPECT_EQ(engine.getParticle(10), 1) << "freed longest ago";
    EXPECT_EQ(engine.getParticle(10), 2);
    EXPECT_EQ(engine.getParticle(10), -1);
    EXPECT_EQ(engine.getParticleCount(), 3);
    EXPECT_FLOAT_EQ(engine.getLife(0), 40.0F);
}

TEST_F(ParticleEngineTest, AgesMovesAndFreesEachLiveParticleOnce) {
    std::vector<std::string> log;
    LoggingAffect affect("a", log);
    ParticleEngine engine(4, &texture, emitter, true, false, 1);
    engine.addAffect(&affect);
    // The ids come out as 0 to 3 in this order. The walk runs from the newest live particle to the
    // oldest, so 3 and 2 die before 1 and 0 are logged.
    const int mover = engine.getParticle(1000);
    const int early = engine.getParticle(30);
    const int twinA = engine.getParticle(20);
    const int twinB = engine.getParticle(20);
    // Velocities are in units per second: after 20 + 10 + 470 = 500 ms the mover has gone half of
    // (1, -2, 0.5) from the origin.
    engine.setVelocity(mover, 1, -2, 0.5F);
    engine.setVelocity(early, 1, 1, 1);

    engine.update(20);  // the twins die together, the walk going on past them
    EXPECT_EQ(log, (std::vector<std::string>{"a:1:10", "a:0:980"}));
    EXPECT_EQ(engine.getParticleCount(), 2);
    engine.update(10);  // life 30 over 30 ms: freed, neither affected nor moved
    EXPECT_EQ(log.size(), 3U);
    EXPECT_EQ(log.back(), "a:0:970");
    EXPECT_FLOAT_EQ(engine.getX(early), 0.02F);
    engine.update(470);
    EXPECT_FLOAT_EQ(engine.getX(mover), 0.5F);
    EXPECT_FLOAT_EQ(engine.getY(mover), -1.0F);
    EXPECT_FLOAT_EQ(engine.getZ(mover), 0.25F);
    EXPECT_EQ(engine.getParticleCount(), 1);

    // Freed in walk order, last handed out first; a reused particle keeps
    // everything of its last life but its life.
    engine.setColor(twinA, 0.1F, 0.2F, 0.3F, 0.4F);
    engine.setSize(twinA, 2.0F);
    // The free particles now queue as 3, 2, 1: both twins from the first update, then the early
    // one from the second.
    EXPECT_EQ(engine.getParticle(50), twinB);
    EXPECT_EQ(engine.getParticle(50), twinA);
    EXPECT_FLOAT_EQ(engine.getParticleState(twinA).col[3], 0.4F);
    EXPECT_FLOAT_EQ(engine.getParticleState(twinA).size, 2.0F);
    EXPECT_EQ(engine.getParticle(50), early);
    EXPECT_FLOAT_EQ(engine.getX(early), 0.02F);
    EXPECT_FLOAT_EQ(engine.getLife(early), 50.0F);
}

TEST_F(ParticleEngineTest, AffectsRunLastRegisteredFirstOncePerRegistration) {
    std::vector<std::string> log;
    LoggingAffect first("first", log);
    LoggingAffect second("second", log);
    ParticleEngine engine(4, &texture, emitter, false, false, 1);
    engine.addAffect(&first);
    engine.addAffect(&second);
    engine.addAffect(&first);
    engine.getParticle(100);
    engine.update(10);
    EXPECT_EQ(log, (std::vector<std::string>{"first:0:90", "second:0:90", "first:0:90"}));

    log.clear();
    // What stays is second, first, which runs from the back as first, second. Had the latest
    // registration gone instead, second would be logged before first.
    engine.removeAffect(&first);  // the first registration goes
    engine.update(10);
    EXPECT_EQ(log, (std::vector<std::string>{"first:0:80", "second:0:80"}));

    // Particles taken inside an update (by an affect or the emitter) age from the next.
    log.clear();
    engine.removeAffect(&first);
    second.onCall = [](ParticleEngine& e) { e.getParticle(500); };
    emitter.onUpdate = [](ParticleEngine& e) { e.getParticle(600); };
    engine.update(10);
    EXPECT_EQ(log, (std::vector<std::string>{"second:0:70"}));
    EXPECT_EQ(engine.getParticleCount(), 3);
    // The ids show the order inside an update: the affect took 1 during the walk and the emitter
    // took 2 after it. Both still have their full lives.
    EXPECT_FLOAT_EQ(engine.getLife(1), 500.0F);
    EXPECT_FLOAT_EQ(engine.getLife(2), 600.0F);
}

TEST_F(ParticleEngineTest, IdsOutsideThePoolAreRunTimeFailures) {
    ParticleEngine engine(2, &texture, emitter, true, false, 1);
    const std::function<void(int)> uses[] = {
        [&](int id) { engine.adjustVelocity(id, 1, 1, 1); },
        [&](int id) { engine.scaleVelocity(id, 1, 1, 1); },
        [&](int id) { engine.setVelocity(id, 1, 1, 1); },
        [&](int id) { engine.setPos(id, 1, 1, 1); },
        [&](int id) { engine.setSize(id, 1); },
        [&](int id) { engine.adjustSize(id, 1); },
        [&](int id) { engine.adjustColor(id, 1, 1, 1, 1); },
        [&](int id) { engine.setColor(id, 1, 1, 1, 1); },
        [&](int id) { engine.getX(id); },
        [&](int id) { engine.getY(id); },
        [&](int id) { engine.getZ(id); },
        [&](int id) { engine.getLife(id); },
    };
    for (const auto& use : uses) {
        EXPECT_THROW(use(-1), std::runtime_error) << "the id of an exhausted pool";
        EXPECT_THROW(use(2), std::runtime_error);
        EXPECT_NO_THROW(use(1)) << "a free particle may be set up";
    }
    EXPECT_THROW(ParticleEngine(-1, &texture, emitter, true, false, 1), std::runtime_error);
}

TEST_F(ParticleEngineTest, LivesAtTheEndsOfTheIntRangeAgeSafely) {
    ParticleEngine engine(2, &texture, emitter, true, false, 1);
    // Plain int arithmetic would overflow here: -2147483647 - 2147483647 wrapped to 32 bits is 2,
    // which would leave a dead particle alive. The other particle comes to exactly 0.
    engine.getParticle(INT_MIN + 1);
    engine.getParticle(INT_MAX);
    engine.update(INT_MAX);
    EXPECT_EQ(engine.getParticleCount(), 0);
    const int id = engine.getParticle(100);
    // A negative step adds life, and 100 + 2147483647 is beyond int; the result must stay at the
    // top of the range and not turn negative.
    engine.update(-INT_MAX);
    EXPECT_FLOAT_EQ(engine.getLife(id), static_cast<float>(INT_MAX));
}

TEST(FireEmitter, EmitsEveryTwentyFiveMillisecondsAndFadesItsParticles) {
    std::mt19937 random(7);
    Texture texture("test/particle.tga", GL_TEXTURE_2D, 0);
    FireEmitter fire(random);
    ParticleEngine engine(100, &texture, fire, true, false, 1);
    // The countdown goes from 0 to -60, and each particle adds 25 while it is below zero: -35,
    // -10, 15, so three particles.
    engine.update(60);
    EXPECT_EQ(engine.getParticleCount(), 3);
    EXPECT_EQ(fire.getCountDown(), 15);
    // 15 - 15 = 0 is not below zero, so nothing is emitted yet. The next millisecond gives -1, one
    // more particle and 24 left.
    engine.update(15);
    EXPECT_EQ(engine.getParticleCount(), 3);
    EXPECT_EQ(fire.getCountDown(), 0);
    engine.update(1);
    EXPECT_EQ(engine.getParticleCount(), 4);
    EXPECT_EQ(fire.getCountDown(), 24);

    // Particle 0 has aged 16 ms of its 1000: its colour follows what is left.
    const auto& p = engine.getParticleState(0);
    EXPECT_FLOAT_EQ(p.col[0], 1.0F);
    // 984 / 3000 is 0.328, so green is 0.628 and blue 0.328.
    EXPECT_FLOAT_EQ(p.col[1], 984.0F / 3000 + 0.3F);
    EXPECT_FLOAT_EQ(p.col[2], 984.0F / 3000);
    EXPECT_FLOAT_EQ(p.col[3], 0.984F);
    EXPECT_NEAR(p.size, 0.05F + 0.01F * 0.016F, 1e-6F);
    EXPECT_GE(p.vel[1], 0.0F);
    EXPECT_LT(p.vel[1], 0.25F);
}

TEST(StandardEmitter, AnIntervalThatNeverEndsIsRefused) {
    std::mt19937 random(7);
    EXPECT_THROW(StandardEmitter(0, random), std::runtime_error);
    StandardEmitter drizzle(10, random);
    Texture texture("test/particle.tga", GL_TEXTURE_2D, 0);
    ParticleEngine engine(2, &texture, drizzle, false, false, 1);
    // At one particle per 10 ms this step asks for more than the two the pool has. The emitter
    // must stop at an id of -1, since the engine's setters throw on it.
    engine.update(100);
    EXPECT_EQ(engine.getParticleCount(), 2) << "a full pool is no failure";
    EXPECT_LE(engine.getParticleState(0).vel[1], 0.0F);
}

}  // namespace
}  // namespace lumenfell::render
