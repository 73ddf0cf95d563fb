#include "marbolix/level/Map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "marbolix/items/CubitItem.h"
#include "marbolix/items/ExitItem.h"
#include "marbolix/items/Stud.h"
#include "marbolix/items/Teleport.h"
#include "support/LevelFixture.h"
#include "support/RecordingSound.h"

namespace lumenfell::marbolix {
namespace {

using test::LevelFixture;
using test::TestCollider;
using test::TestWall;

// A floor of another class, to show that class lookups are exact; it writes down
// every ball it is told of.
class RaisedFloor : public Floor {
public:
    RaisedFloor(float x, float y, float z) : Floor(std::nullopt) {
        box.set(x, y, 1.0F, 1.0F);
        zoffset = z;
    }
    void update(GlobalEmitter&, int, float, float) override {}
    bool hit(Ball* ball, float depth) override {
        told.push_back({ball, depth});
        return Floor::hit(ball, depth);
    }
    struct Told {
        Ball* ball;
        float depth;
    };
    std::vector<Told> told;
    std::unique_ptr<MapElement> copy(Map&) const override {
        return std::make_unique<RaisedFloor>(box.getX(), box.getY(), zoffset);
    }
};

TEST(MapTest, ABallRollsDownhillWhereverTheBoardLeans) {
    struct Case {
        float rx;
        float ry;
        float dx;  // sign of the expected travel
        float dy;
    };
    for (const Case c :
         {Case{0, 10, 1, 0}, Case{0, -10, -1, 0}, Case{10, 0, 0, -1}, Case{-10, 0, 0, 1}}) {
        LevelFixture f;
        f.floor(0, 0, 10, 10);
        Ball& ball = f.ball(5, 5);
        f.create();
        f.steps(100, c.rx, c.ry);
        const float moveX = ball.getX() - 5.0F;
        const float moveY = ball.getY() - 5.0F;
        EXPECT_GT(moveX * c.dx + moveY * c.dy, 0.5F) << c.rx << "," << c.ry;
        EXPECT_NEAR(moveX * c.dy + moveY * c.dx, 0.0F, 1e-4F);
        EXPECT_FALSE(ball.isDead());
        EXPECT_EQ(ball.getZ(), 0.0F);
    }
}

TEST(MapTest, GravityIsLinearInTheAnglesAndScaledToTheStep) {
    LevelFixture f;
    f.create();
    f.level->update(f.hub, 5, 10.0F, -5.0F);
    EXPECT_FLOAT_EQ(f.level->getSpace().getGravityX(), -1.0F);
    EXPECT_FLOAT_EQ(f.level->getSpace().getGravityY(), -2.0F);
    f.level->update(f.hub, 10, 20.0F, 20.0F);
    EXPECT_FLOAT_EQ(f.level->getSpace().getGravityX(), 2.0F);
    EXPECT_FLOAT_EQ(f.level->getSpace().getGravityY(), -2.0F);
}

TEST(MapTest, AStepOfNoTimeOrLessChangesNothing) {
    LevelFixture f;
    f.floor(0, 0, 10, 10);
    Floor& moving = f.floor(10, 0, 2, 2, "right,2,wait,1,left,2,wait,1");
    Ball& ball = f.ball(5, 5);
    TestWall& wall = f.item<TestWall>(8, 8, 1, 1);
    f.create();
    f.steps(20, 10.0F, 10.0F);
    const float gravityX = f.level->getSpace().getGravityX();
    const float gravityY = f.level->getSpace().getGravityY();
    const float x = ball.getX();
    const float y = ball.getY();
    const float vx = ball.getVelocityX();
    const float floorX = moving.getBox().getX();
    const int updates = wall.updates;
    for (const int delta : {0, -5, INT_MIN}) {
        f.level->update(f.hub, delta, 20.0F, -20.0F);
        EXPECT_EQ(f.level->getSpace().getGravityX(), gravityX) << delta;
        EXPECT_EQ(f.level->getSpace().getGravityY(), gravityY) << delta;
        EXPECT_EQ(ball.getX(), x) << delta;
        EXPECT_EQ(ball.getY(), y) << delta;
        EXPECT_EQ(ball.getVelocityX(), vx) << delta;
        EXPECT_EQ(moving.getBox().getX(), floorX) << delta;
        EXPECT_EQ(wall.updates, updates) << delta;
    }
    // Play goes on from there as if those steps had not been.
    f.steps(20, 10.0F, 10.0F);
    EXPECT_TRUE(std::isfinite(ball.getX()) && std::isfinite(ball.getY()));
    EXPECT_GT(ball.getX(), x);
    EXPECT_FALSE(ball.isDead());
}

TEST(MapTest, ABallRolledOffTheEdgeFallsAndIsLost) {
    test::SoundSlot fall(Ball::fallSound);
    LevelFixture f;
    f.floor(0, 0, 2, 2);
    Ball& ball = f.ball(1, 1);
    f.create();
    const int lost = f.stepUntil([&] { return ball.isDead(); }, 2000, 0, 20);
    ASSERT_GT(lost, 0);
    // Lost once its centre circle (radius 0.2) no longer overlaps the floor, while the
    // outline still does.
    EXPECT_GT(ball.getX(), 2.2F - 0.05F);
    EXPECT_LT(ball.getX() - 0.4F, 2.0F);
    EXPECT_EQ(fall.count(), 1U);
    EXPECT_FALSE(f.level->ballsFallComplete());
    EXPECT_TRUE(f.level->ballsDead());
    // With 5 ms steps the fall ends on the 182nd step after the one that lost it.
    EXPECT_EQ(f.stepUntil([&] { return f.level->ballsFallComplete(); }, 1000, 0, 20), 182);
    EXPECT_EQ(fall.count(), 1U);
}

TEST(MapTest, AFallingFloorDropsAwayOnceABallHasReachedIt) {
    test::SoundSlot snap(Floor::snap);
    for (const bool ballStays : {false, true}) {
        LevelFixture f;
        Floor& falling = f.floor(0, 0, 2, 2, "fall");
        f.floor(2, 0, 6, 2);
        Ball& ball = f.ball(1, 1);
        f.create();
        // The ball arms it in the first step, after the floors have moved; it shakes
        // 500 ms from the next, snaps, then empties its rectangle within about 80 ms.
        const float ry = ballStays ? 0.0F : 6.0F;
        f.steps(100, 0, ry);
        EXPECT_EQ(snap.count(), 0U);
        EXPECT_LE(falling.getFallOffset(), 0.0F);
        EXPECT_GE(falling.getFallOffset(), -0.5F);
        f.step(0, ry);
        EXPECT_EQ(snap.count(), 1U);
        const int emptied =
            f.stepUntil([&] { return falling.getBox().getWidth() == 0.0F; }, 100, 0, ry);
        EXPECT_GE(emptied, 14);
        EXPECT_LE(emptied, 17);
        f.steps(5, 0, ry);
        EXPECT_EQ(ball.isDead(), ballStays);
        snap.reset();
    }
}

TEST(MapTest, AFadingFloorCarriesTheBallOnlyWhileItIsThere) {
    LevelFixture f;
    Floor& fading = f.floor(0, 0, 4, 4, "fade,600");
    Ball& ball = f.ball(2, 2);
    f.create();
    f.steps(119);
    EXPECT_FALSE(fading.isFaded());
    EXPECT_FALSE(ball.isDead());
    f.step();
    EXPECT_TRUE(fading.isFaded());
    f.step();
    EXPECT_TRUE(ball.isDead());
}

TEST(MapTest, AMovingFloorTravelsUnderTheBallWithoutCarryingIt) {
    LevelFixture f;
    Floor& moving = f.floor(0, 0, 4, 4, "right,2,wait,1,left,2,wait,1");
    Ball& ball = f.ball(1, 2);
    f.create();
    f.steps(50);
    EXPECT_NEAR(moving.getBox().getX(), 0.5F, 1e-4F);
    // The ball stays where it was, turning as if it rolled back over the floor.
    EXPECT_FLOAT_EQ(ball.getX(), 1.0F);
    EXPECT_FLOAT_EQ(ball.getY(), 2.0F);
    EXPECT_LT(ball.getRotation().w, 0.9999F);
    EXPECT_FALSE(ball.isDead());
    // Once the floor's edge has passed the ball's centre circle the ball falls.
    const int lost = f.stepUntil([&] { return ball.isDead(); }, 200);
    EXPECT_GT(lost, 0);
    EXPECT_NEAR(moving.getBox().getX(), 1.2F, 0.02F);
}

TEST(MapTest, ContactsAreDecidedByTheTouchedElementAfterTheBallsOwnSound) {
    struct Case {
        const char* what;
        bool passThrough;
        bool bounces;
    };
    test::SoundSlot tip(Ball::hitSound);
    for (const Case c : {Case{"solid wall", false, true}, Case{"open wall", true, false}}) {
        tip.reset();
        LevelFixture f;
        f.floor(0, 0, 10, 4);
        Ball& ball = f.ball(2, 2);
        TestWall& wall = f.item<TestWall>(6, 0, 1, 4, c.passThrough);
        std::size_t soundsBeforeFirstHit = 99;
        wall.onHit = [&](Ball*) {
            if (soundsBeforeFirstHit == 99) {
                soundsBeforeFirstHit = tip.count();
            }
        };
        f.create();
        f.stepUntil([&] { return !wall.hits.empty(); }, 2000, 0, 20);
        ASSERT_FALSE(wall.hits.empty()) << c.what;
        EXPECT_EQ(wall.hits[0].ball, &ball);
        EXPECT_GT(wall.hits[0].depth, 0.0F);
        // The ball's own contact sound comes before the wall is asked, loud in
        // proportion to the depth.
        EXPECT_EQ(soundsBeforeFirstHit, wall.hits[0].depth > 0.02F ? 1U : 0U) << c.what;
        f.step(0, 0);
        EXPECT_EQ(ball.getVelocityX() < 0.0F, c.bounces) << c.what;
        if (!c.passThrough) {
            EXPECT_LT(ball.getX() + 0.4F, 6.0F + 0.02F);
        }
    }
    Ball::initTypes();
}

TEST(MapTest, AStudStopsTheBallWithoutItsContactSound) {
    test::SoundSlot tip(Ball::hitSound);
    LevelFixture f;
    f.floor(0, 0, 10, 4);
    Ball& ball = f.ball(2, 2);
    f.item<Stud>(*f.level, 5.0F, 2.0F, std::nullopt);
    f.create();
    f.steps(300, 0, 20);
    EXPECT_LT(ball.getX(), 5.0F - 0.8F + 0.02F);
    EXPECT_EQ(tip.count(), 0U);
    Ball::initTypes();
}

TEST(MapTest, CollidersAreToldOfEveryOverlappingBallAfterTheStep) {
    LevelFixture f;
    f.floor(0, 0, 10, 4);
    Ball& ball = f.ball(2, 2);
    TestCollider& pad = f.item<TestCollider>(4, 1, 2, 2);
    f.create();
    f.steps(400, 0, 8);
    ASSERT_FALSE(pad.depths.empty());
    EXPECT_EQ(pad.lastBall, &ball);
    // Depth grows as the ball comes in over an edge; with its centre inside the box the
    // overlap has depth 0.
    EXPECT_GT(*std::max_element(pad.depths.begin(), pad.depths.end()), 0.1F);
    EXPECT_GE(*std::min_element(pad.depths.begin(), pad.depths.end()), 0.0F);
    // Never solid: the ball rolled on past it.
    EXPECT_GT(ball.getX(), 6.5F);
}

TEST(MapTest, OtherMoversMeetEverythingSolidly) {
    LevelFixture f;
    TestWall& other = f.item<TestWall>(0.5F, 0, 1, 1, true);
    TestWall& mover = f.item<TestWall>(5, 5, 1, 1, true);
    DynamicBody moving(mover.box);
    f.level->addBody(moving, mover);
    EXPECT_FALSE(f.level->hit(moving, other.body, 0.5F));
    EXPECT_TRUE(other.hits.empty());
    f.level->removeBody(moving);
}

TEST(MapTest, ElementsMayLeaveTheLevelFromInsideTheirContact) {
    LevelFixture f;
    f.floor(0, 0, 10, 4);
    Ball& ball = f.ball(2, 2);
    TestWall& gate = f.item<TestWall>(5, 0, 1, 4);
    TestWall& after = f.item<TestWall>(9, 0, 1, 4);
    gate.onHit = [&](Ball*) { f.level->removeItem(gate); };
    f.create();
    f.steps(400, 0, 10);
    // The removed wall was hit once and is gone: the ball went on to the next one.
    EXPECT_EQ(gate.hits.size(), 1U);
    EXPECT_FALSE(after.hits.empty());
    EXPECT_GT(ball.getX(), 6.0F);
    // It is still alive, and its place still counts as taken.
    EXPECT_FALSE(f.level->clear(nullptr, gate.box));
}

TEST(MapTest, CollectingTheLastCubitOpensEveryExitOnce) {
    LevelFixture f;
    CubitItem& first = f.item<CubitItem>(*f.level, 1.0F, 1.0F);
    CubitItem& second = f.item<CubitItem>(*f.level, 3.0F, 1.0F);
    ExitItem& exitA = f.item<ExitItem>(*f.level, 5.0F, 1.0F, std::nullopt);
    ExitItem& exitB = f.item<ExitItem>(*f.level, 7.0F, 1.0F, std::nullopt);
    f.create();
    EXPECT_EQ(f.level->getCubitCount(), 2);
    f.level->removeItem(first);
    EXPECT_FALSE(exitA.isShown());
    f.level->removeItem(second);
    EXPECT_TRUE(exitA.isShown());
    EXPECT_TRUE(exitB.isShown());
    // A collected cubit still takes up its place.
    EXPECT_FALSE(f.level->clear(nullptr, *first.getShape()));
}

TEST(MapTest, ALevelWithoutCubitsOpensItsExitsWhenAPlayedCopyIsCreated) {
    LevelFixture f;
    f.item<ExitItem>(*f.level, 5.0F, 1.0F, std::nullopt);
    f.level->setBounds(10, 10, 0, 0);
    // The template shows nothing: it is never played.
    auto* templateExit = dynamic_cast<ExitItem*>(f.level->getItems()[0]);
    EXPECT_FALSE(templateExit->isShown());
    std::unique_ptr<Map> played = f.level->copy();
    auto* exit = dynamic_cast<ExitItem*>(played->getItems()[0]);
    EXPECT_FALSE(exit->isShown());
    played->create();
    EXPECT_TRUE(exit->isShown());
}

TEST(MapTest, TheHighestFloorIsTheFirstOfTheGreatestHeightAndEveryFloorIsTold) {
    LevelFixture f;
    Ball& ball = f.ball(0.6F, 0.5F);
    const auto raised = [&](float x, float y, float z) -> RaisedFloor& {
        return static_cast<RaisedFloor&>(f.level->addFloor(std::make_unique<RaisedFloor>(x, y, z)));
    };
    RaisedFloor& low = raised(0.0F, 0.0F, 0.0F);
    RaisedFloor& highA = raised(0.5F, 0.0F, 0.5F);
    RaisedFloor& highB = raised(0.2F, 0.0F, 0.5F);
    // The highest of all, but away from the shape.
    RaisedFloor& apart = raised(5.0F, 5.0F, 2.0F);
    const std::vector<RaisedFloor*> all = {&low, &highA, &highB, &apart};
    const auto toldOf = [&](const Ball* expected) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (const RaisedFloor::Told& t : all[i]->told) {
                out.push_back(std::to_string(i) + (t.ball == expected ? "" : " another ball") +
                              (t.depth == 0.0F ? "" : " depth " + std::to_string(t.depth)));
            }
            all[i]->told.clear();
        }
        return out;
    };

    Circle over(0.6F, 0.5F, 0.2F);
    EXPECT_EQ(f.level->getHighestFloor(&ball, over), &highA);
    // Every floor under the shape is told once, of the ball given and with depth 0, in
    // order: the lower one before the answer and the equal one after it too; the one
    // elsewhere is not.
    EXPECT_EQ(toldOf(&ball), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(f.level->getHighestFloor(nullptr, over), &highA);
    EXPECT_EQ(toldOf(nullptr), (std::vector<std::string>{"0", "1", "2"}));
    // Standing on a floor tells only the first one found.
    EXPECT_TRUE(f.level->onFloor(&ball, over));
    EXPECT_EQ(toldOf(&ball), (std::vector<std::string>{"0"}));

    Circle nowhere(50.0F, 50.0F, 0.2F);
    EXPECT_EQ(f.level->getHighestFloor(&ball, nowhere), nullptr);
    EXPECT_FALSE(f.level->onFloor(&ball, nowhere));
    EXPECT_TRUE(toldOf(&ball).empty());

    // An item is lifted to the highest floor under it; a floor never is.
    TestWall& onTop = f.item<TestWall>(0.5F, 0.4F, 0.2F, 0.2F);
    TestWall& offBoard = f.item<TestWall>(40.0F, 40.0F, 0.2F, 0.2F);
    f.create();
    EXPECT_FLOAT_EQ(onTop.lift(), 0.5F);
    EXPECT_FLOAT_EQ(offBoard.lift(), 0.0F);
    EXPECT_FLOAT_EQ(highA.getZ(), 0.5F);
    EXPECT_EQ(onTop.created, 1);
}

TEST(MapTest, PlacingAnElementArmsNoFallingFloor) {
    test::SoundSlot snap(Floor::snap);
    LevelFixture f;
    Floor& falling = f.floor(0, 0, 4, 4, "fall");
    f.item<TestWall>(1, 1, 1, 1);
    f.create();
    f.steps(200);
    EXPECT_EQ(snap.count(), 0U);
    EXPECT_EQ(falling.getBox().getWidth(), 4.0F);
}

TEST(MapTest, ElementsOfAClassAreFoundByTheirExactClass) {
    LevelFixture f;
    Floor& plain = f.floor(0, 0, 4, 4);
    f.level->addFloor(std::make_unique<RaisedFloor>(0.0F, 0.0F, 0.5F));
    TestWall& wall = f.item<TestWall>(1, 1, 1, 1);
    std::vector<Floor*> floors;
    f.level->getElements(floors);
    ASSERT_EQ(floors.size(), 1U);
    EXPECT_EQ(floors[0], &plain);
    std::vector<TestWall*> walls;
    f.level->getElements(walls);
    ASSERT_EQ(walls.size(), 1U);
    EXPECT_EQ(walls[0], &wall);
}

TEST(MapTest, ACopyRebuildsTheTemplateForPlay) {
    LevelFixture f;
    f.floor(0, 0, 12, 10);
    f.ball(3, 3);
    f.item<CubitItem>(*f.level, 1.0F, 1.0F);
    f.item<CubitItem>(*f.level, 2.0F, 1.0F);
    f.item<TestWall>(5, 5, 1, 1);
    f.level->setName("Two Cubits");
    f.level->setObjective("Take them both");
    f.level->setTargetTime(12.5F);
    f.level->setVersion(3);
    f.level->setBounds(12, 10, 0, 0);

    std::unique_ptr<Map> played = f.level->copy();
    EXPECT_EQ(played->getName(), "Two Cubits");
    EXPECT_EQ(played->getObjective(), "Take them both");
    EXPECT_FLOAT_EQ(played->getTargetTime(), 12.5F);
    EXPECT_EQ(played->getVersion(), 0);
    EXPECT_EQ(played->getCubitCount(), 2);
    EXPECT_EQ(played->getFloors().size(), 1U);
    EXPECT_EQ(played->getItems().size(), 4U);
    ASSERT_NE(played->getBall(), nullptr);
    EXPECT_NE(played->getBall(), f.level->getBall());
    EXPECT_FLOAT_EQ(played->getBall()->getX(), 3.0F);
    EXPECT_EQ(played->getMaxX(), 12.0F);
    const std::string text = played->toString();
    EXPECT_EQ(text.substr(text.find(')')), ") 0.0,0.0 -> 12.0,10.0]");
    EXPECT_EQ(text.rfind("[Map (", 0), 0U);
}

TEST(MapTest, ALevelWithoutBallsIsFinishedAndNeverLost) {
    Map level(0, 0);
    EXPECT_TRUE(level.ballsThroughExit());
    EXPECT_TRUE(level.ballsFinished());
    EXPECT_FALSE(level.ballsFallComplete());
    EXPECT_FALSE(level.ballsDead());
    EXPECT_EQ(level.getBall(), nullptr);
}

TEST(MapTest, ATeleportsPartnerIsNeverItselfAndTheSearchEnds) {
    LevelFixture f;
    Teleport& lone = f.item<Teleport>(*f.level, std::string("teleport,7"), 1.0F, 1.0F);
    Teleport& a = f.item<Teleport>(*f.level, std::string("teleport,1"), 2.0F, 1.0F);
    Teleport& b = f.item<Teleport>(*f.level, std::string("teleport,1"), 3.0F, 1.0F);
    Teleport& c = f.item<Teleport>(*f.level, std::string("teleport,1"), 4.0F, 1.0F);
    // Without a partner the ball stays where it is.
    EXPECT_EQ(&f.level->getOtherTeleport(lone), &lone);
    int toB = 0;
    int toC = 0;
    for (int i = 0; i < 400; ++i) {
        Teleport& other = f.level->getOtherTeleport(a);
        EXPECT_NE(&other, &a);
        toB += &other == &b ? 1 : 0;
        toC += &other == &c ? 1 : 0;
    }
    EXPECT_EQ(toB + toC, 400);
    // n from 1 to 10 split over two partners: each is chosen about half the time.
    EXPECT_GT(toB, 140);
    EXPECT_GT(toC, 140);
}

}  // namespace
}  // namespace lumenfell::marbolix
