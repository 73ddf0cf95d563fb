/*
 * Steps a Space over hand-placed shapes and compares positions, velocities and reported contacts
 * with worked figures. A mover first moves, then its search reports overlaps to the listener,
 * static bodies before dynamic ones; the deepest solid one pushes it out and turns its velocity,
 * and without one the step ends by adding gravity. Two scales recur: update(5) moves a body by
 * 0.05 of its velocity and adds 0.05 * 0.05 of gravity, and a circle's contact begins at 1.01
 * times its radius.
 */
#include "marbolix/physics/Space.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "marbolix/geom/AABox.h"
#include "marbolix/geom/Circle.h"
#include "marbolix/physics/Body.h"
#include "marbolix/physics/DynamicBody.h"
#include "marbolix/physics/DynamicBodyListener.h"
#include "marbolix/physics/SpaceListener.h"

namespace lumenfell::marbolix {
namespace {

using render::Tuple2;

constexpr float kTol = 1e-5F;

// Records every overlap the space reports and answers through `answer`
// (solid by default).
class RecordingListener : public SpaceListener {
public:
    // The pointers are kept for comparing addresses; some tests destroy a body while its record is
    // still held.
    struct Call {
        DynamicBody* mover;
        Body* other;
        float depth;
    };

    bool hit(DynamicBody& mover, Body& other, float depth) override {
        // Recorded before `answer` runs, because an answer may remove or even destroy the body it
        // is given.
        calls.push_back({&mover, &other, depth});
        return answer ? answer(mover, other, depth) : false;
    }

    std::vector<Body*> others() const {
        std::vector<Body*> out;
        for (const Call& c : calls) {
            out.push_back(c.other);
        }
        return out;
    }

    std::vector<Call> calls;
    std::function<bool(DynamicBody&, Body&, float)> answer;
};

class ImpactCounter : public DynamicBodyListener {
public:
    void hit(Body& other) override { impacts.push_back(&other); }
    std::vector<Body*> impacts;
};

// A shape with its body, owned together as a level element would own them.
template <typename S, typename B = Body>
struct Thing {
    template <typename... Args>
    explicit Thing(Args... args)
        : shape(std::make_unique<S>(args...)), body(std::make_unique<B>(*shape)) {}
    // The body is built on *shape, so shape must be declared first: members are initialised in
    // this order and destroyed in reverse.
    std::unique_ptr<S> shape;
    std::unique_ptr<B> body;
};
using Wall = Thing<AABox>;
using Post = Thing<Circle>;

struct Ball {
    // The body moves `shape` itself, so tests read a ball's position there. The default friction
    // of 1 keeps the whole speed along a surface.
    Ball(float x, float y, float r, float bounce = 0.4F, float friction = 1.0F)
        : shape(x, y, r), body(shape, bounce, friction) {}
    Circle shape;
    DynamicBody body;
};

class SpaceTest : public ::testing::Test {
protected:
    RecordingListener listener;
    Space space{listener};
};

TEST_F(SpaceTest, NewSpaceAndBodyLists) {
    EXPECT_EQ(space.getGravityX(), 0.0F);
    EXPECT_EQ(space.getGravityY(), 0.0F);
    Wall wall(0.0F, 0.0F, 1.0F, 1.0F);
    Ball ball(5.0F, 5.0F, 0.5F);
    Post post(9.0F, 9.0F, 0.5F);
    Body& asBody = ball.body;
    space.add(asBody);  // found to be dynamic
    space.add(*wall.body);
    space.add(*post.body);
    // The null entry shows that getBodies replaces what the vector held rather than adding to it.
    std::vector<Body*> all{nullptr};
    space.getBodies(all);
    // Static bodies come first in the order added, then the ball, though it was added before them.
    EXPECT_EQ(all, (std::vector<Body*>{wall.body.get(), post.body.get(), &ball.body}));
    space.remove(*wall.body);
    space.remove(ball.body);
    space.getBodies(all);
    EXPECT_EQ(all, (std::vector<Body*>{post.body.get()}));
    EXPECT_EQ(ball.body.toString(), "DynBody: [Circle 5.0,5.0  0.5]");
    EXPECT_EQ(wall.body->toString(), "StcBody: [Box 0.0,0.0 1.0,1.0]");
}

TEST_F(SpaceTest, FreeStepMovesThenGainsGravity) {
    Ball ball(0.0F, 0.0F, 0.25F);
    ball.body.setVelocity(1.0F, 0.0F);
    space.add(ball.body);
    space.update(5);
    EXPECT_FLOAT_EQ(ball.shape.getX(), 0.05F);
    EXPECT_EQ(ball.body.getVelocityY(), 0.0F);
    space.setGravity(0.0F, 4.0F);
    space.update(5);
    EXPECT_FLOAT_EQ(ball.shape.getX(), 0.1F);
    EXPECT_EQ(ball.shape.getY(), 0.0F) << "the move uses the velocity from before the step";
    EXPECT_FLOAT_EQ(ball.body.getVelocityX(), 1.0F);
    // 4 * 0.05 * 0.05 = 0.01, gained after the move, so y is still 0.
    EXPECT_FLOAT_EQ(ball.body.getVelocityY(), 0.01F);
    EXPECT_FLOAT_EQ(ball.body.getSpeed(), std::sqrt(1.0001F));
    ball.body.undoMove();
    EXPECT_FLOAT_EQ(ball.shape.getX(), 0.05F);
}

// The velocity's part along the normal is reversed and scaled by the bounce, the part along the
// surface is scaled by the friction. The diagonal case gives -0.4 * 0.6 * (0.6, 0.8) = (-0.144,
// -0.192) plus 0.8 * (0.8, -0.6) = (0.64, -0.48), together (0.496, -0.672). The normal's sign does
// not matter, so a velocity already leaving the surface is turned back towards it.
TEST_F(SpaceTest, ResolveBouncesAndSlides) {
    struct Case {
        const char* what;
        Tuple2 velocity;
        Tuple2 normal;
        float friction;
        Tuple2 expected;
    };
    const Case cases[] = {
        {"into the surface", {0.5F, -1}, {0, 1}, 1, {0.5F, 0.4F}},
        {"with friction", {0.5F, -1}, {0, 1}, 0.5F, {0.25F, 0.4F}},
        {"already leaving", {0, 1}, {0, 1}, 1, {0, -0.4F}},
        {"normal reversed", {0.5F, -1}, {0, -1}, 1, {0.5F, 0.4F}},
        // v.n = 0.6 and v.t = 0.8 with t = (0.8, -0.6).
        {"diagonal", {1, 0}, {0.6F, 0.8F}, 1, {0.496F, -0.672F}},
    };
    for (const Case& c : cases) {
        Circle shape(0, 0, 1);
        const DynamicBody body(shape, 0.4F, c.friction);
        Tuple2 velocity = c.velocity;
        Tuple2 out;
        space.resolve(body, velocity, c.normal, out);
        EXPECT_NEAR(out.x, c.expected.x, kTol) << c.what;
        EXPECT_NEAR(out.y, c.expected.y, kTol) << c.what;
        EXPECT_EQ(velocity.x, -c.velocity.x) << c.what << ": velocity left negated";
        EXPECT_EQ(velocity.y, -c.velocity.y) << c.what;
    }
}

TEST_F(SpaceTest, OnlyTheDeepestSolidContactIsResolved) {
    // The ball arrives at (0, 0): the wall's left edge 0.405 away (depth 0.1), a
    // post of the same size 0.81 above (depth 0.2).
    Wall wall(0.405F, -2.0F, 2.0F, 4.0F);
    Post post(0.0F, -0.81F, 0.5F);
    Ball ball(-0.05F, 0.0F, 0.5F, 0.4F, 0.5F);
    ball.body.setVelocity(1.0F, 0.0F);
    space.add(*wall.body);
    space.add(*post.body);
    space.add(ball.body);

    space.update(5);
    ASSERT_EQ(listener.others(), (std::vector<Body*>{wall.body.get(), post.body.get()}));
    // Contact starts at 1.01 radii: 0.505 - 0.405 = 0.1 for the wall, 1.01 - 0.81 = 0.2 for the
    // post.
    EXPECT_NEAR(listener.calls[0].depth, 0.1F, kTol);
    EXPECT_NEAR(listener.calls[1].depth, 0.2F, kTol);
    EXPECT_NEAR(ball.shape.getX(), 0.0F, kTol) << "pushed straight away from the post";
    EXPECT_NEAR(ball.shape.getY(), 0.2F, kTol);
    // Along the post's surface, halved by the friction; no gravity in a contact step.
    EXPECT_NEAR(ball.body.getVelocityX(), 0.5F, kTol);
    EXPECT_NEAR(ball.body.getVelocityY(), 0.0F, kTol);

    // The wall, left unresolved, is found again in the next step.
    listener.calls.clear();
    space.update(5);
    // The ball has slid 0.025 sideways, which puts it just over 1.01 from the post, so the wall is
    // met alone.
    ASSERT_EQ(listener.others(), (std::vector<Body*>{wall.body.get()}));
    EXPECT_NEAR(ball.body.getVelocityX(), -0.2F, kTol);
    EXPECT_LT(ball.shape.getX(), 0.405F - 0.5F);
}

// The tied contacts are 1.01 - 0.9 = 0.11 deep, and a tie does not replace the contact already
// held. The search is called directly, so the mover shifts by the push alone.
TEST_F(SpaceTest, EqualDepthsKeepTheBodyMetFirst) {
    Post left(-0.9F, 0.0F, 0.5F);
    Post right(0.9F, 0.0F, 0.5F);
    Ball mover(0.0F, 0.0F, 0.5F);
    Ball standing(0.0F, 0.9F, 0.5F);

    // Two static bodies: the one added first.
    space.add(*right.body);
    space.add(*left.body);
    EXPECT_EQ(space.checkForCollision(mover.body), right.body.get());
    EXPECT_NEAR(mover.shape.getX(), -0.11F, kTol);

    // A static and a dynamic body: the static one, though added later.
    Space other(listener);
    mover.shape.setX(0.0F);
    other.add(standing.body);
    other.add(*left.body);
    EXPECT_EQ(other.checkForCollision(mover.body), left.body.get());
    EXPECT_NEAR(mover.shape.getX(), 0.11F, kTol);
    EXPECT_EQ(standing.shape.getY(), 0.9F) << "only the mover is pushed";
}

TEST_F(SpaceTest, PassingContactsAreReportedButNeverResolved) {
    Post cubit(0.0F, 0.0F, 0.5F);
    Ball ball(0.0F, 0.0F, 0.25F);
    space.add(*cubit.body);
    space.add(ball.body);
    space.setGravity(4.0F, 0.0F);
    listener.answer = [](DynamicBody&, Body&, float) { return true; };
    float expectedX = 0.0F;
    float vx = 0.0F;
    for (int step = 0; step < 20; ++step) {
        // Position before velocity, as in the space: the move uses the speed from before the step.
        // After 20 steps the ball has drifted 0.095, still well inside the cubit, so one report
        // per step is due.
        expectedX += vx * 0.05F;
        vx += 0.05F * 0.05F * 4.0F;
        space.update(5);
        ASSERT_EQ(listener.calls.size(), static_cast<std::size_t>(step + 1));
        EXPECT_FLOAT_EQ(ball.shape.getX(), expectedX);
        EXPECT_FLOAT_EQ(ball.body.getVelocityX(), vx);
    }
}

TEST_F(SpaceTest, WithoutCollideTheBodyPassesEverything) {
    Wall wall(-1.0F, -1.0F, 2.0F, 2.0F);
    Ball ball(0.0F, 0.0F, 0.25F);
    ball.body.setCollide(false);
    space.add(*wall.body);
    space.add(ball.body);
    space.setGravity(0.0F, 4.0F);
    for (int step = 0; step < 10; ++step) {
        space.update(5);
    }
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_FLOAT_EQ(ball.body.getVelocityY(), 0.1F);
}

// The gap is 0.8 wide and the ball 1.0, so a push out of one wall leaves it in the other. The
// walls go away for one step so that the next contact counts as a new impact; ten steps of contact
// then give a single report.
TEST_F(SpaceTest, ImpactIsReportedOnceWhileContactLasts) {
    // Walls closer together than the ball: every step ends in a contact.
    Wall left(-2.0F, -2.0F, 1.6F, 4.0F);
    Wall right(0.4F, -2.0F, 1.6F, 4.0F);
    Ball ball(0.0F, 0.0F, 0.5F);
    ImpactCounter impacts;
    ball.body.setListener(&impacts);
    space.add(*left.body);
    space.add(*right.body);
    space.add(ball.body);

    space.update(5);  // first step: never moved before, so no report
    EXPECT_TRUE(impacts.impacts.empty());
    space.remove(*left.body);
    space.remove(*right.body);
    space.update(5);  // a free step
    space.add(*left.body);
    space.add(*right.body);
    for (int step = 0; step < 10; ++step) {
        const std::size_t before = listener.calls.size();
        space.update(5);
        EXPECT_GT(listener.calls.size(), before) << "a contact in every step";
    }
    ASSERT_EQ(impacts.impacts.size(), 1U);
}

TEST_F(SpaceTest, InactiveBodiesAreLeftOutButStillMove) {
    Wall wall(-1.0F, -1.0F, 2.0F, 2.0F);
    Ball ball(0.0F, 0.0F, 0.25F);
    Ball sleeper(5.0F, 0.0F, 0.25F);
    wall.body->setActive(false);
    sleeper.body.setActive(false);
    sleeper.body.setVelocity(1.0F, 0.0F);
    space.add(*wall.body);
    space.add(ball.body);
    space.add(sleeper.body);
    // Set through the shape; the step then adds 0.05, and 0.15 from the ball is well within reach.
    sleeper.shape.setX(0.1F);  // overlapping the ball and the wall
    space.update(5);
    // Neither the ball nor the sleeper meets the inactive bodies; the sleeper still
    // moves and searches for itself, and meets the active ball.
    EXPECT_EQ(listener.others(), (std::vector<Body*>{&ball.body}));
    EXPECT_EQ(listener.calls[0].mover, &sleeper.body);
}

// The static list is walked by index. Removing the cubit at index 0 moves `first` into its place,
// and the walk goes on to index 1, now `second`; `first` overlaps the ball but goes unreported in
// this step.
TEST_F(SpaceTest, ListenerRemovingTheTouchedBodySkipsTheNextOne) {
    Post cubit(0.0F, 0.0F, 0.3F);
    Wall first(-0.3F, -2.0F, 0.1F, 4.0F);
    Wall second(0.2F, -2.0F, 0.1F, 4.0F);
    Ball ball(0.0F, 0.0F, 0.25F);
    space.add(*cubit.body);
    space.add(*first.body);
    space.add(*second.body);
    space.add(ball.body);
    listener.answer = [&](DynamicBody&, Body& other, float) {
        if (&other == cubit.body.get()) {
            space.remove(other);
            return true;
        }
        return false;
    };
    space.update(5);
    EXPECT_EQ(listener.others(), (std::vector<Body*>{cubit.body.get(), second.body.get()}));
}

// The new body joins the end of the static list during the walk, so the walk must not rely on a
// length taken beforehand. The push is out of the spawned post: 0.75 * 1.01 = 0.7575 left of 0.1.
TEST_F(SpaceTest, BodyAddedDuringTheWalkIsReachedInIt) {
    Post trigger(0.0F, 0.0F, 0.5F);
    Post spawned(0.1F, 0.0F, 0.5F);
    Ball ball(0.0F, 0.0F, 0.25F);
    space.add(*trigger.body);
    space.add(ball.body);
    listener.answer = [&](DynamicBody&, Body& other, float) {
        if (&other == trigger.body.get()) {
            space.add(*spawned.body);
            return true;
        }
        return false;
    };
    space.update(5);
    EXPECT_EQ(listener.others(), (std::vector<Body*>{trigger.body.get(), spawned.body.get()}));
    EXPECT_NEAR(ball.shape.getX(), 0.1F - 0.75F * 1.01F, kTol);
}

// The ball comes in at rest, so the result can only stem from the (2, 1) set in the listener: 2 is
// kept along the floor, 1 becomes -0.5.
TEST_F(SpaceTest, ResolveUsesTheVelocityTheListenerLeft) {
    Wall floor(-2.0F, 0.2F, 4.0F, 1.0F);
    Ball ball(0.0F, 0.0F, 0.25F, 0.5F, 1.0F);
    space.add(*floor.body);
    space.add(ball.body);
    listener.answer = [](DynamicBody& mover, Body&, float) {
        mover.setVelocity(2.0F, 1.0F);
        return false;
    };
    space.update(5);
    EXPECT_FLOAT_EQ(ball.body.getVelocityX(), 2.0F);
    EXPECT_FLOAT_EQ(ball.body.getVelocityY(), -0.5F);
}

// Removed bodies are destroyed at once here, as an owner may do; the sanitizer
// build shows any later touch by the space.
TEST_F(SpaceTest, RemovedBodiesAreNotTouchedAgain) {
    auto wall = std::make_unique<Wall>(0.1F, -2.0F, 2.0F, 4.0F);  // deep and solid
    auto crumbling = std::make_unique<Post>(-0.5F, 0.0F, 0.5F);   // solid, then gone
    Post spacer(9.0F, 9.0F, 0.5F);   // stepped over once the crumbling post is gone
    Post trigger(0.0F, 0.0F, 0.3F);  // passes
    Ball ball(0.0F, 0.0F, 0.25F);
    // Noted now, as the owners are reset in mid-step; afterwards these serve only as addresses to
    // compare.
    Body* const wallBody = wall->body.get();
    Body* const crumblingBody = crumbling->body.get();
    space.add(*wall->body);
    space.add(*crumbling->body);
    space.add(*spacer.body);
    space.add(*trigger.body);
    space.add(ball.body);
    space.setGravity(0.0F, 4.0F);
    // With the crumbling post gone from index 1, the spacer takes its place and the trigger moves
    // to index 2, where the walk goes next. The trigger then takes away the wall, so the space has
    // to forget the contact it held.
    listener.answer = [&](DynamicBody&, Body& other, float) {
        if (&other == crumblingBody) {
            space.remove(other);
            crumbling.reset();
            return false;  // solid, but gone: not resolved
        }
        if (&other == trigger.body.get()) {
            space.remove(*wall->body);  // the deepest solid contact so far
            wall.reset();
            return true;
        }
        return false;
    };
    space.update(5);
    std::vector<Body*> expected{wallBody, crumblingBody, trigger.body.get()};
    EXPECT_EQ(listener.others(), expected);
    // Nothing solid is left to resolve: a free step with gravity.
    EXPECT_EQ(ball.shape.getX(), 0.0F);
    EXPECT_FLOAT_EQ(ball.body.getVelocityY(), 0.01F);
}

// The mover is destroyed before hit returns, so the space may not use it afterwards, be it to
// search, resolve or add gravity. The wall overlaps the ball too; its absence from the reports
// shows that the search stopped.
TEST_F(SpaceTest, MoverRemovedDuringItsSearchEndsItsStep) {
    Post exit(0.0F, 0.0F, 0.5F);
    Wall wall(0.1F, -2.0F, 2.0F, 4.0F);
    auto ball = std::make_unique<Ball>(0.0F, 0.0F, 0.25F);
    Ball other(5.0F, 5.0F, 0.25F);
    Ball third(9.0F, 9.0F, 0.25F);
    other.body.setVelocity(1.0F, 0.0F);
    third.body.setVelocity(1.0F, 0.0F);
    space.add(*exit.body);
    space.add(*wall.body);
    space.add(ball->body);
    space.add(other.body);
    space.add(third.body);
    listener.answer = [&](DynamicBody& mover, Body& hitBody, float) {
        if (&hitBody == exit.body.get()) {
            space.remove(mover);
            ball.reset();
            return true;
        }
        return false;
    };
    space.update(5);
    EXPECT_EQ(listener.others(), (std::vector<Body*>{exit.body.get()}));
    // The walk by index steps over the body that moved into the removed one's place.
    EXPECT_EQ(other.shape.getX(), 5.0F);
    EXPECT_FLOAT_EQ(third.shape.getX(), 9.05F);
    space.update(5);
    EXPECT_FLOAT_EQ(other.shape.getX(), 5.05F);
}

// The static list decides: even a DynamicBody with a velocity stays put when added this way. The
// ball is pushed from 0.9 to 1.01, the reach of two radii of 0.5.
TEST_F(SpaceTest, AddedAsStaticBlocksButDoesNotMove) {
    Ball block(0.0F, 0.0F, 0.5F);
    Ball ball(0.9F, 0.0F, 0.5F);
    block.body.setVelocity(1.0F, 0.0F);
    space.addAsStatic(block.body);
    space.add(ball.body);
    space.update(5);
    EXPECT_EQ(block.shape.getX(), 0.0F);
    EXPECT_EQ(listener.others(), (std::vector<Body*>{&block.body}));
    EXPECT_NEAR(ball.shape.getX(), 1.01F, kTol);
}

// Both static overlaps are pushed out as they are met, not just the deepest, and the body met last
// is returned: -0.3 + 0.505 = 0.205 on either axis.
TEST_F(SpaceTest, SupersededSearchPushesOutOfEveryStaticOverlap) {
    Wall left(-2.0F, -2.0F, 1.7F, 4.0F);  // right edge at -0.3
    Wall top(-2.0F, -2.0F, 4.0F, 1.7F);   // bottom edge at -0.3
    Ball ball(-0.1F, -0.1F, 0.5F);
    space.add(*left.body);
    space.add(*top.body);
    EXPECT_EQ(space.checkForCollision_THEOLDWAY(ball.body), top.body.get());
    EXPECT_NEAR(ball.shape.getX(), 0.205F, kTol);
    EXPECT_NEAR(ball.shape.getY(), 0.205F, kTol);

    // Against a dynamic body: the move is undone, and an unpushable mover stops.
    Ball standing(3.0F, 0.0F, 0.5F);
    Ball mover(1.0F, 0.0F, 0.5F);
    Space other(listener);
    other.add(standing.body);
    mover.body.setVelocity(20.0F, 0.0F);
    mover.body.setPushable(false);
    // Keeps update from resolving a contact, so the ball really arrives at 1 + 20 * 0.05 = 2.
    // There it is 1.0 from the standing ball, inside the reach of 1.01, and the search called by
    // hand finds it even so.
    mover.body.setCollide(false);
    mover.body.update(other, 5);  // from x = 1 to x = 2
    EXPECT_FLOAT_EQ(mover.shape.getX(), 2.0F);
    EXPECT_EQ(other.checkForCollision_THEOLDWAY(mover.body), &standing.body);
    EXPECT_EQ(mover.shape.getX(), 1.0F);
    EXPECT_EQ(mover.body.getVelocityX(), 0.0F);
}

}  // namespace
}  // namespace lumenfell::marbolix
