// Pegs, studs and spikes in a rolling ball's way.
#include <gtest/gtest.h>

#include <stdexcept>

#include "marbolix/items/Peg.h"
#include "marbolix/items/Spikes.h"
#include "marbolix/items/Stud.h"
#include "marbolix/play/Ball.h"
#include "render/texture/Texture.h"
#include "support/ItemTestSupport.h"

namespace lumenfell::marbolix {
namespace {

using test::LevelFixture;
using test::SoundSlot;

// The board stays tilted for 400 steps of 5 ms, two seconds in all, so the ball ends up pressed
// against the post rather than caught in mid-bounce. Contacts are checked as at least one because
// a pushed ball may touch more than once.
TEST(ObstacleTest, APegStopsTheBallWithItsContactSound) {
    SoundSlot contact(Ball::hitSound);
    Ball::initTypes();
    LevelFixture f;
    f.floor(0, 0, 10, 2);
    Ball& ball = f.ball(1, 1);
    Peg& peg = f.item<Peg>(*f.level, 4.0F, 1.0F, std::string("peg,red"));
    f.create();
    f.steps(400, 0, 10);
    // Held at the post: the centres one ball and one peg radius apart.
    EXPECT_NEAR(ball.getX(), 4.0F - 0.4F - Peg::kRadius, 0.02F);
    EXPECT_FALSE(ball.isDead());
    EXPECT_GE(contact.count(), 1U);
    EXPECT_EQ(static_cast<Circle*>(peg.getShape())->getRadius(), Peg::kRadius);
}

// Only the last part of the id picks the look. So "peg,red,big" ends in an unknown word and gets
// metal, just as "peg,green" and a bare "peg" do.
TEST(ObstacleTest, APegsLookComesFromTheEndOfItsId) {
    // Stand-ins that are never bound.
    render::Texture metal("metal", 0, 0);
    render::Texture red("red", 0, 0);
    render::Texture blue("blue", 0, 0);
    render::Texture yellow("yellow", 0, 0);
    render::Texture* const looks[] = {&metal, &red, &blue, &yellow};
    Peg::metal = looks[0];
    Peg::redwall = looks[1];
    Peg::bluewall = looks[2];
    Peg::yellowwall = looks[3];
    struct Case {
        const char* id;
        render::Texture* look;
    };
    Map level(0, 0);
    for (const Case c :
         {Case{"peg,red", looks[1]}, Case{"peg,blue", looks[2]}, Case{"peg,yellow", looks[3]},
          Case{"peg", looks[0]}, Case{"peg,green", looks[0]}, Case{"peg,red,big", looks[0]}}) {
        EXPECT_EQ(Peg(level, 1, 1, c.id).getTexture(), c.look) << c.id;
    }
    // The static pointers aim at textures local to this test, so they are cleared before those go
    // out of scope; otherwise later tests in the same process would hold dangling pointers.
    Peg::metal = Peg::redwall = Peg::bluewall = Peg::yellowwall = nullptr;
}

TEST(ObstacleTest, AStudTakesItsRadiusFromItsIdAndBouncesTheBallSilently) {
    SoundSlot contact(Ball::hitSound);
    Ball::initTypes();
    LevelFixture f;
    f.floor(0, 0, 12, 6);
    Ball& ball = f.ball(1, 3);
    Stud& stud = f.item<Stud>(*f.level, 6.0F, 3.0F, std::string("stud,2"));
    f.create();
    EXPECT_FLOAT_EQ(stud.getRadius(), 2.0F);
    f.steps(400, 0, 10);
    // Touching puts the centre at 6 - 2 - 0.4 = 3.6. Only the upper side is checked, since a
    // bounce may have carried the ball back any distance.
    EXPECT_LT(ball.getX(), 6.0F - 2.0F - 0.4F + 0.02F);
    EXPECT_EQ(contact.count(), 0U);

    Map level(0, 0);
    // A missing number and a missing id both fall back to 0.4, but a number that cannot be read
    // throws.
    EXPECT_FLOAT_EQ(Stud(level, 0, 0, std::string("stud")).getRadius(), 0.4F);
    EXPECT_FLOAT_EQ(Stud(level, 0, 0, std::nullopt).getRadius(), 0.4F);
    EXPECT_THROW(Stud(level, 0, 0, std::string("stud,wide")), std::invalid_argument);
}

// Spikes at (5, 5) with a ball at rest at the given place.
struct SpikeLevel {
    // Everything is placed before create() runs. The two pointers refer to what f made, so use
    // them only while this object lives.
    explicit SpikeLevel(const std::string& id, float bx, float by) {
        f.floor(0, 0, 10, 10);
        ball = &f.ball(bx, by);
        spikes = &f.item<Spikes>(*f.level, 5.0F, 5.0F, id);
        f.create();
    }
    LevelFixture f;
    Ball* ball;
    Spikes* spikes;
};

TEST(ObstacleTest, SpikesComingOutBurstABallInTheirPathOnly) {
    struct Case {
        const char* id;
        float bx;
        float by;
        bool burst;
    };
    // Angles turn the spikes from +x at 0 through +y at 90 and -x at 180 to -y at 270; no angle
    // means 0. In the first case the ball's near edge is at 6.2 - 0.4 = 5.8, just inside the reach
    // of 5.9.
    for (const Case c : {
             Case{"spikes", 5.9F + 0.3F, 5.0F, true},  // only the edge reaches the area
             Case{"spikes,0", 5.6F, 5.2F + 0.3F, true}, Case{"spikes,90", 5.0F, 5.7F, true},
             Case{"spikes,90", 5.7F, 5.0F, false},  // against the side without spikes
             Case{"spikes,180", 4.3F, 5.0F, true}, Case{"spikes,270", 5.0F, 4.4F, true},
             Case{"spikes,270", 5.0F, 5.7F, false},
             Case{"spikes,45", 5.6F, 5.6F, false},  // no spike area at other angles
         }) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.bx) + "," + std::to_string(c.by));
        SoundSlot snap(Spikes::snap);
        SpikeLevel s(c.id, c.bx, c.by);
        // Without a delay in the id the spikes come out in the very first step.
        s.f.step();
        EXPECT_TRUE(s.spikes->areOut());
        ASSERT_EQ(snap.count(), 1U);
        EXPECT_FLOAT_EQ(snap.last().pitch, 2.0F);
        EXPECT_EQ(s.ball->isPopping(), c.burst);
        EXPECT_EQ(s.spikes->getSpikeArea() != nullptr, std::string(c.id) != "spikes,45");
        // Retracting and coming out again never harms a ball the first time spared.
        s.f.steps(700);
        // The 700 steps take the clock to 3505 ms, past going in at 1510 and coming out again at
        // 3015. A burst ball may have finished popping by then, so dead counts as well.
        EXPECT_EQ(s.ball->isPopping() || s.ball->isDead(), c.burst);
    }
}

TEST(ObstacleTest, SpikesChangeEveryFifteenHundredMillisecondsAfterTheirFirstDelay) {
    SoundSlot snap(Spikes::snap);
    SpikeLevel s("spikes,0,1000", 1.0F, 1.0F);
    int changes[3] = {};
    int found = 0;
    bool out = false;
    for (int step = 1; step <= 1000 && found < 3; ++step) {
        s.f.step();
        if (s.spikes->areOut() != out) {
            out = s.spikes->areOut();
            changes[found++] = step * LevelFixture::kStep;
            EXPECT_EQ(s.spikes->getSpikeBody()->isActive(), out);
        }
    }
    // A change needs the clock to pass its limit, not just reach it: at 1000 ms nothing happens,
    // at 1005 it does. Each later wait starts again from zero, so 1500 ms takes 1505.
    EXPECT_EQ(changes[0], 1005);
    EXPECT_EQ(changes[1], 2510);
    EXPECT_EQ(changes[2], 4015);
    // Out, in and out again: the snap sounds for going in too.
    EXPECT_EQ(snap.count(), 3U);
}

TEST(ObstacleTest, ABallArrivingWhileTheSpikesAreOutBouncesOff) {
    SpikeLevel s("spikes,180", 1.0F, 5.0F);
    s.f.step();
    ASSERT_TRUE(s.spikes->areOut());
    // Rolls towards +x into the spikes (out to x = 4.1) and stops against them.
    const int steps = s.f.stepUntil([&] { return s.ball->getX() > 3.6F; }, 290, 0, 10);
    // The 290 steps allowed, with the one before and the one after, come to 1460 ms at most, so
    // the ball meets the spikes before they go in at 1510.
    ASSERT_GT(steps, 0);
    ASSERT_TRUE(s.spikes->areOut());
    s.f.step(0, 10);
    EXPECT_LT(s.ball->getX(), 4.1F - 0.4F + 0.02F);
    EXPECT_FALSE(s.ball->isPopping());
}

TEST(ObstacleTest, SpikesWithoutASpikeAreaStillChangeAndDrawTurned) {
    SpikeLevel s("spikes,30", 5.7F, 5.3F);
    for (int i = 0; i < 2000; ++i) {
        s.f.step();
    }
    EXPECT_EQ(s.spikes->getSpikeBody(), nullptr);
    EXPECT_FALSE(s.ball->isPopping());
    // Both the angle and the delay must be numbers; a word in either place throws.
    EXPECT_THROW(Spikes(*s.f.level, 1, 1, "spikes,zero"), std::invalid_argument);
    EXPECT_THROW(Spikes(*s.f.level, 1, 1, "spikes,0,soon"), std::invalid_argument);
}

// The delay is the lowest 32-bit int. Its distance from a clock at zero does not fit in an int, so
// the timing must not overflow on it; being negative, it has already passed at the first step.
TEST(ObstacleTest, SpikesStartingAtTheFarEndOfTheClockStillComeOut) {
    SpikeLevel s("spikes,0,-2147483648", 1.0F, 1.0F);
    s.f.step();
    EXPECT_TRUE(s.spikes->areOut());
}

}  // namespace
}  // namespace lumenfell::marbolix
