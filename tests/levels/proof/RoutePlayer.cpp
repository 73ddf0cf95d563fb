#include "levels/proof/RoutePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <utility>

#include "levels/proof/ShippedLevels.h"
#include "marbolix/floors/Block.h"
#include "marbolix/floors/FallingBridge.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/floors/MovingBlock.h"
#include "marbolix/geom/AABox.h"
#include "marbolix/geom/Line.h"
#include "marbolix/items/ExitItem.h"
#include "marbolix/items/Fan.h"
#include "marbolix/items/Fence.h"
#include "marbolix/items/Fuggle.h"
#include "marbolix/items/Spikes.h"
#include "marbolix/items/Teleport.h"
#include "marbolix/level/Map.h"
#include "marbolix/physics/Body.h"
#include "marbolix/play/Ball.h"
#include "marbolix/play/PlayDriver.h"

namespace lumenfell::test::levels {

namespace {

using marbolix::Ball;
using marbolix::ExitItem;
using marbolix::Floor;
using marbolix::Map;
using marbolix::PlayDriver;
using Phase = marbolix::InGameState::Phase;
using Kind = RouteStep::Kind;

// The space moves a body by its velocity times 0.01 each millisecond, so ten times the
// body's velocity is level units a second.
constexpr float kUnitsPerSecond = 10.0F;
// The board's angle at full deflection of an analogue stick: 20 degrees, less the
// auto-centre's 5 per cent. On the board, one degree of lean gains about one unit a
// second each second against a friction that takes the speed down by its own value each
// second; so a lean of v degrees holds the ball at v units a second.
constexpr float kFullTilt = 19.0F;
constexpr float kMostTilt = 18.0F;
// How hard the steering pulls the velocity to the wanted one (per second), the position
// to a point, and the ball back onto the line it follows.
constexpr float kVelocityGain = 4.0F;
constexpr float kPositionGain = 2.5F;
constexpr float kLineGain = 2.5F;
// How much of the pull felt in one step a braced lean takes in: about a tenth of a second
// to answer a new one.
constexpr float kBraceSmoothing = 0.05F;
// The braking a "go" plans with, units a second each second: well inside what the board
// gives, so the ball stops where it is told.
constexpr float kBraking = 8.0F;
// A "go" is done with the ball this close and this slow; a "through" this close.
constexpr float kArrived = 0.2F;
constexpr float kAtRest = 0.5F;
constexpr float kPassed = 0.3F;
// Play steps a move, a wait for a condition and the walk into an exit may take.
constexpr int kMoveSteps = 30'000 / PlayDriver::kStep;
constexpr int kUntilSteps = 60'000 / PlayDriver::kStep;
constexpr int kStartSteps = 1'000 / PlayDriver::kStep;
// How near a beam's line a ball is within its reach: the largest ball's radius and a
// margin.
constexpr float kBeamReach = 0.7F;
// Spikes reach a point when their area, out, comes this close to it: a ball of any type
// centred there would be in it.
constexpr float kSpikeReach = 0.5F;
// Runs at a drawbridge before giving up: a run knocks it down only when the ball meets
// the hinge deep enough within one step, which a fast ball does about every other time.
constexpr int kKnockTries = 8;

float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// MARBOLIX_ROUTE_TRACE=1 prints each route line as it starts, with the time and the ball.
bool tracing() {
    const char* trace = std::getenv("MARBOLIX_ROUTE_TRACE");
    return trace != nullptr && *trace != '\0';
}

// MARBOLIX_ROUTE_TRACE=2 also prints the ball, the velocity wanted and the lean every
// 50 ms of steering.
bool tracingSteps() {
    const char* trace = std::getenv("MARBOLIX_ROUTE_TRACE");
    return trace != nullptr && std::string_view(trace) == "2";
}

std::string at(float x, float y) {
    std::ostringstream text;
    text.precision(3);
    text << "(" << x << ", " << y << ")";
    return text.str();
}

}  // namespace

RoutePlayer::RoutePlayer(PlayDriver& driver, Route route)
    : driver(driver), route(std::move(route)), traceSteps(tracingSteps()) {}

RouteResult RoutePlayer::run() {
    start();
    if (!result.failure.empty()) {
        return result;
    }
    const bool trace = tracing();
    for (const RouteStep& step : route.steps) {
        if (trace) {
            const Point p = ballAt();
            std::fprintf(stderr, "%s %6lld ms  ball %-14s line %d: %s\n", route.name.c_str(),
                         static_cast<long long>(driver.time()), at(p.x, p.y).c_str(), step.line,
                         step.text.c_str());
        }
        bool goOn = true;
        switch (step.kind) {
            case Kind::Speed:
                cruise = step.speed;
                break;
            case Kind::Go:
            case Kind::Through:
                goOn = move(step);
                break;
            case Kind::Stop:
                goOn = stop(step);
                break;
            case Kind::Wait:
                goOn = wait(step);
                break;
            case Kind::WaitUntil:
                goOn = waitUntil(step);
                break;
            case Kind::RideUntil:
                goOn = rideUntil(step);
                break;
            case Kind::Knock:
                goOn = knock(step);
                break;
            case Kind::Keys:
                keys(step);
                break;
            case Kind::Exit:
                goOn = exit(step);
                break;
            case Kind::Teleport:
                goOn = teleport(step);
                break;
            case Kind::Brace:
                brace = step.on;
                braced = false;
                pull = {};
                break;
            case Kind::Ball:
                goOn = chooseBall(step);
                break;
        }
        if (!goOn) {
            break;
        }
    }
    for (const int key : heldKeys) {
        driver.releaseKey(key);
    }
    if (!result.complete && result.failure.empty()) {
        result.failure = route.name + ": the route ended before the level was complete";
    }
    return result;
}

void RoutePlayer::start() {
    useCalibratedPad(driver);
    driver.click(0);
    driver.step();
    if (driver.stepUntil([&] { return driver.phase() == Phase::Live; }, kStartSteps) < 0) {
        result.failure = route.name + ": the board never went live";
        return;
    }
    anchor = ballAt();
}

Ball& RoutePlayer::steered() const {
    return *driver.level()->getBalls().at(ballIndex);
}

RoutePlayer::Point RoutePlayer::ballAt() const {
    const Ball& ball = steered();
    return {ball.getX(), ball.getY()};
}

RoutePlayer::Point RoutePlayer::ballVelocity() const {
    const Ball& ball = steered();
    return {ball.getVelocityX() * kUnitsPerSecond, ball.getVelocityY() * kUnitsPerSecond};
}

void RoutePlayer::steer(float vx, float vy) {
    if (steering) {
        const Point v = ballVelocity();
        // The lean that holds a speed, plus a pull towards the wanted one.
        float ax = vx + kVelocityGain * (vx - v.x);
        float ay = vy + kVelocityGain * (vy - v.y);
        if (brace) {
            // The velocity the last step added beyond what the lean and the rolling
            // friction account for is a pull the ball feels (a fan's wind, a well); the
            // lean answers it, smoothed over a few steps so that a knock off a wall does
            // not throw the board about. The board takes a lean one step late.
            constexpr float dt = static_cast<float>(PlayDriver::kStep) / 1000.0F;
            if (braced) {
                const float fx = (v.x - lastVelocity.x) / dt - (leans[1].x - lastVelocity.x);
                const float fy = (v.y - lastVelocity.y) / dt - (leans[1].y - lastVelocity.y);
                pull.x += (std::clamp(fx, -kMostTilt, kMostTilt) - pull.x) * kBraceSmoothing;
                pull.y += (std::clamp(fy, -kMostTilt, kMostTilt) - pull.y) * kBraceSmoothing;
            }
            braced = true;
            ax -= pull.x;
            ay -= pull.y;
        }
        if (traceSteps && driver.time() % 50 == 0) {
            const Point p = ballAt();
            std::string creatures;
            const auto& balls = driver.level()->getBalls();
            for (std::size_t i = 0; balls.size() > 1 && i < balls.size(); ++i) {
                if (i != ballIndex) {
                    creatures += "  ball " + std::to_string(i + 1) + " " +
                                 at(balls[i]->getX(), balls[i]->getY());
                }
            }
            std::vector<marbolix::MovingBlock*> sliding;
            driver.level()->getElements(sliding);
            for (marbolix::MovingBlock* b : sliding) {
                creatures += "  block " + at(b->getShape()->getX(), b->getShape()->getY());
            }
            std::vector<marbolix::Fuggle*> walking;
            driver.level()->getElements(walking);
            for (const marbolix::Fuggle* c : walking) {
                creatures += "  creature " + at(c->getX(), c->getY());
            }
            std::fprintf(stderr, "%s %6lld ms  ball %-14s velocity %-14s wanted %-14s lean %s%s\n",
                         route.name.c_str(), static_cast<long long>(driver.time()),
                         at(p.x, p.y).c_str(), at(v.x, v.y).c_str(), at(vx, vy).c_str(),
                         at(ax, ay).c_str(), creatures.c_str());
        }
        const float a = length(ax, ay);
        if (a > kMostTilt) {
            ax *= kMostTilt / a;
            ay *= kMostTilt / a;
        }
        // The board leans by 19 times the cube of each axis; forward on the stick (its y)
        // leans the board so that the ball rolls towards smaller level y.
        driver.setPad(std::cbrt(ax / kFullTilt), std::cbrt(-ay / kFullTilt));
        leans[1] = leans[0];
        leans[0] = {ax, ay};
        lastVelocity = v;
    }
    driver.step();
}

RoutePlayer::Point RoutePlayer::holdVelocity(Point to) const {
    const Point p = ballAt();
    float vx = kPositionGain * (to.x - p.x);
    float vy = kPositionGain * (to.y - p.y);
    const float v = length(vx, vy);
    if (v > cruise) {
        vx *= cruise / v;
        vy *= cruise / v;
    }
    return {vx, vy};
}

RoutePlayer::Point RoutePlayer::lineVelocity(Point from, Point to, bool arrive) const {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float span = length(dx, dy);
    if (span < 0.01F) {
        return holdVelocity(to);
    }
    const Point u{dx / span, dy / span};
    const Point p = ballAt();
    const float along = (p.x - from.x) * u.x + (p.y - from.y) * u.y;
    const float off = (p.x - from.x) * -u.y + (p.y - from.y) * u.x;
    const float left = span - along;
    float speed = cruise;
    if (arrive) {
        const float d = std::fabs(left);
        speed = std::copysign(std::min({cruise, std::sqrt(2.0F * kBraking * d), kPositionGain * d}),
                              left);
    }
    const float back = std::clamp(-kLineGain * off, -cruise, cruise);
    return {u.x * speed - u.y * back, u.y * speed + u.x * back};
}

bool RoutePlayer::over(const RouteStep& step) {
    if (driver.phase() == Phase::Complete || (stopMs >= 0 && driver.time() >= stopMs)) {
        result.complete = true;
        result.timeMs = driver.time();
        return true;
    }
    const Map* level = driver.level();
    // A ball that explodes or bursts is lost, though only once its sparks are done.
    for (const Ball* ball : level->getBalls()) {
        if (ball->isExploding() || ball->isPopping()) {
            fail(step, std::string("the ball ") + (ball->isExploding() ? "exploded" : "burst") +
                           " at " + at(ball->getX(), ball->getY()));
            return true;
        }
    }
    if (level->ballsDead()) {
        for (const Ball* ball : level->getBalls()) {
            if (ball->isDead()) {
                fail(step, "the ball was lost at " + at(ball->getX(), ball->getY()));
                break;
            }
        }
        return true;
    }
    if (driver.phase() != Phase::Live) {
        fail(step, "the play screen left live play");
        return true;
    }
    // A ball that has rolled out on its own may be chosen and "exit"ed; any other step
    // would steer by a ball that no longer moves.
    if (step.kind != Kind::Ball && step.kind != Kind::Exit && steered().throughExit() &&
        !level->ballsThroughExit()) {
        fail(step,
             "ball " + std::to_string(ballIndex + 1) + " is out; steer by another with \"ball N\"");
        return true;
    }
    return false;
}

void RoutePlayer::fail(const RouteStep& step, const std::string& what) {
    result.failure = route.name + " line " + std::to_string(step.line) + " (" + step.text +
                     "): " + what + ", " + std::to_string(driver.time()) + " ms into the level";
}

bool RoutePlayer::move(const RouteStep& step) {
    const Point from = anchor;
    const Point to{step.x, step.y};
    const bool arrive = step.kind == Kind::Go;
    for (int i = 0; i < kMoveSteps; ++i) {
        if (over(step)) {
            return false;
        }
        const Point p = ballAt();
        const float d = length(to.x - p.x, to.y - p.y);
        if (arrive) {
            const Point v = ballVelocity();
            if (d < kArrived && length(v.x, v.y) < kAtRest) {
                anchor = to;
                return true;
            }
        } else {
            const float along = (p.x - from.x) * (to.x - from.x) + (p.y - from.y) * (to.y - from.y);
            const float span =
                (to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y);
            if (d < kPassed || along >= span) {
                anchor = to;
                return true;
            }
        }
        const Point v = lineVelocity(from, to, arrive);
        steer(v.x, v.y);
    }
    const Point p = ballAt();
    fail(step, "the ball never got there; it is at " + at(p.x, p.y));
    return false;
}

bool RoutePlayer::stop(const RouteStep& step) {
    for (int i = 0; i < kMoveSteps; ++i) {
        if (over(step)) {
            return false;
        }
        const Point v = ballVelocity();
        if (length(v.x, v.y) < kAtRest) {
            anchor = ballAt();
            return true;
        }
        steer(0.0F, 0.0F);
    }
    fail(step, "the ball never came to rest");
    return false;
}

bool RoutePlayer::wait(const RouteStep& step) {
    for (int i = 0; i < step.ms / PlayDriver::kStep; ++i) {
        if (over(step)) {
            return false;
        }
        const Point v = holdVelocity(anchor);
        steer(v.x, v.y);
    }
    return true;
}

bool RoutePlayer::waitUntil(const RouteStep& step) {
    for (int i = 0; i < kUntilSteps; ++i) {
        if (over(step)) {
            return false;
        }
        if (holds(step.until)) {
            return true;
        }
        const Point v = holdVelocity(anchor);
        steer(v.x, v.y);
    }
    fail(step, "it never came true");
    return false;
}

bool RoutePlayer::rideUntil(const RouteStep& step) {
    // The floors under the ball; the one of them that moves is the one ridden. The ball
    // is not carried by a floor, so it is steered to keep its place on it.
    struct Under {
        Floor* floor;
        float x;
        float y;
    };
    std::vector<Under> under;
    const Point start = ballAt();
    for (Floor* floor : driver.level()->getFloors()) {
        const marbolix::Shape* shape = floor->getShape();
        if (shape != nullptr && shape->inside(start.x, start.y)) {
            under.push_back({floor, shape->getX(), shape->getY()});
        }
    }
    if (under.empty()) {
        fail(step, "there is no floor under the ball to ride");
        return false;
    }
    for (int i = 0; i < kUntilSteps; ++i) {
        if (over(step)) {
            return false;
        }
        if (holds(step.until)) {
            anchor = ballAt();
            return true;
        }
        Point shift;
        Point floorVelocity;
        for (const Under& u : under) {
            const marbolix::Shape* shape = u.floor->getShape();
            const float sx = shape->getX() - u.x;
            const float sy = shape->getY() - u.y;
            if (std::fabs(sx) + std::fabs(sy) >= std::fabs(shift.x) + std::fabs(shift.y)) {
                shift = {sx, sy};
                floorVelocity = {u.floor->getLastMoveX() * 1000.0F / PlayDriver::kStep,
                                 u.floor->getLastMoveY() * 1000.0F / PlayDriver::kStep};
            }
        }
        const Point hold = holdVelocity({start.x + shift.x, start.y + shift.y});
        steer(floorVelocity.x + hold.x, floorVelocity.y + hold.y);
    }
    fail(step, "it never came true");
    return false;
}

bool RoutePlayer::knock(const RouteStep& step) {
    marbolix::FallingBridge* bridge = nullptr;
    std::vector<marbolix::FallingBridge*> bridges;
    driver.level()->getElements(bridges);
    for (marbolix::FallingBridge* b : bridges) {
        if (b->getShape()->inside(step.x, step.y)) {
            bridge = b;
        }
    }
    if (bridge == nullptr) {
        fail(step, "there is no drawbridge there");
        return false;
    }
    // The plank falls away from its hinge: the edge of least x for a wide one (it falls
    // towards larger x), else the edge of least y.
    const auto& box = static_cast<const marbolix::AABox&>(*bridge->getShape());
    const bool wide = bridge->isHorizontal();
    const Point hinge = wide ? Point{box.getX(), box.getY() + box.getHeight() / 2.0F}
                             : Point{box.getX() + box.getWidth() / 2.0F, box.getY()};
    const Point ahead = wide ? Point{1.0F, 0.0F} : Point{0.0F, 1.0F};
    const Point start = anchor;
    const Point beyond{hinge.x + ahead.x, hinge.y + ahead.y};
    const Point shortOf{hinge.x - 0.8F * ahead.x, hinge.y - 0.8F * ahead.y};
    const float kept = cruise;
    cruise = kMostTilt;
    for (int run = 0; run < kKnockTries; ++run) {
        // Each run starts a little nearer than the one before: the same run again would
        // meet the hinge exactly as before.
        const float nearer = 0.23F * static_cast<float>(run % 4);
        const Point runUp{start.x + nearer * ahead.x, start.y + nearer * ahead.y};
        if (run > 0) {
            RouteStep back = step;
            back.kind = Kind::Go;
            back.x = runUp.x;
            back.y = runUp.y;
            cruise = kept;
            if (!move(back)) {
                return false;
            }
            cruise = kMostTilt;
        }
        // At the hinge as fast as the run-up allows, until the ball is thrown back.
        bool running = false;
        bool thrown = false;
        for (int i = 0; i < kMoveSteps && !thrown; ++i) {
            if (over(step)) {
                cruise = kept;
                return false;
            }
            const Point v = lineVelocity(runUp, beyond, false);
            steer(v.x, v.y);
            const Point now = ballVelocity();
            const float forward = now.x * ahead.x + now.y * ahead.y;
            running = running || forward > 1.0F;
            thrown = running && forward < 0.0F;
        }
        if (bridge->isFalling() || bridge->isComplete()) {
            cruise = kept;
            anchor = shortOf;
            for (int i = 0; i < kUntilSteps; ++i) {
                if (over(step)) {
                    return false;
                }
                const Point p = ballAt();
                const Point v = ballVelocity();
                if (bridge->isComplete() && length(shortOf.x - p.x, shortOf.y - p.y) < kArrived &&
                    length(v.x, v.y) < kAtRest) {
                    return true;
                }
                const Point hold = holdVelocity(shortOf);
                steer(hold.x, hold.y);
            }
            fail(step, "the drawbridge never came down flat");
            return false;
        }
        // Only a wobble: back for another run.
        if (tracing()) {
            std::fprintf(stderr, "%s: the drawbridge wobbled\n", route.name.c_str());
        }
        anchor = shortOf;
    }
    cruise = kept;
    fail(step, "the drawbridge only wobbled, " + std::to_string(kKnockTries) + " runs");
    return false;
}

bool RoutePlayer::exit(const RouteStep& step) {
    if (steered().throughExit() && !driver.level()->ballsThroughExit()) {
        // It went out on its own, as the board leaned it: the route goes on.
        return true;
    }
    std::vector<ExitItem*> exits;
    const ExitItem* chosen = nullptr;
    for (int i = 0; i < kStartSteps && chosen == nullptr; ++i) {
        driver.level()->getElements(exits);
        const Point p = step.hasPoint ? Point{step.x, step.y} : ballAt();
        float best = 0.0F;
        for (const ExitItem* e : exits) {
            const float d = length(e->getX() - p.x, e->getY() - p.y);
            if (e->isShown() && !e->isUsed() && (chosen == nullptr || d < best)) {
                chosen = e;
                best = d;
            }
        }
        if (chosen == nullptr) {
            if (over(step)) {
                return false;
            }
            const Point v = holdVelocity(anchor);
            steer(v.x, v.y);
        }
    }
    if (chosen == nullptr) {
        fail(step, "no exit is open (cubits left: " +
                       std::to_string(driver.level()->getCubitCount()) + ")");
        return false;
    }
    const Point from = anchor;
    const Point to{chosen->getX(), chosen->getY()};
    for (int i = 0; i < kMoveSteps; ++i) {
        if (steered().throughExit() && !driver.level()->ballsThroughExit()) {
            // Other balls are still out: the route goes on with one of them.
            return true;
        }
        if (over(step)) {
            return false;
        }
        if (driver.level()->ballsThroughExit()) {
            steer(0.0F, 0.0F);
            continue;
        }
        const Point v = lineVelocity(from, to, true);
        steer(v.x, v.y);
    }
    const Point p = ballAt();
    fail(step, "the ball never went out; it is at " + at(p.x, p.y));
    return false;
}

void RoutePlayer::keys(const RouteStep& step) {
    for (const int key : heldKeys) {
        driver.releaseKey(key);
    }
    heldKeys = step.keys;
    steering = heldKeys.empty();
    if (steering) {
        useCalibratedPad(driver);
        return;
    }
    driver.useKeyboard();
    for (const int key : heldKeys) {
        driver.holdKey(key);
    }
}

bool RoutePlayer::chooseBall(const RouteStep& step) {
    const std::size_t count = driver.level()->getBalls().size();
    if (static_cast<std::size_t>(step.ball) > count) {
        fail(step, "the level has " + std::to_string(count) + " ball" + (count == 1 ? "" : "s"));
        return false;
    }
    ballIndex = static_cast<std::size_t>(step.ball - 1);
    anchor = ballAt();
    return !over(step);
}

bool RoutePlayer::teleport(const RouteStep& step) {
    std::vector<marbolix::Teleport*> pads;
    driver.level()->getElements(pads);
    const marbolix::Teleport* pad = nullptr;
    float best = 0.0F;
    for (const marbolix::Teleport* t : pads) {
        const float d = length(t->getX() - step.x, t->getY() - step.y);
        if (pad == nullptr || d < best) {
            pad = t;
            best = d;
        }
    }
    if (pad == nullptr || best > 1.0F) {
        fail(step, "there is no teleport there");
        return false;
    }
    const Point from = anchor;
    const Point to{pad->getX(), pad->getY()};
    bool gone = false;
    for (int i = 0; i < kMoveSteps; ++i) {
        if (over(step)) {
            return false;
        }
        if (steered().isTeleporting()) {
            // Held on the pad, then on its partner: nothing to steer.
            gone = true;
            steer(0.0F, 0.0F);
            continue;
        }
        if (gone) {
            anchor = ballAt();
            return true;
        }
        const Point v = lineVelocity(from, to, true);
        steer(v.x, v.y);
    }
    const Point p = ballAt();
    fail(step, gone ? "the ball never came out of the partner pad"
                    : "the pad never took the ball; it is at " + at(p.x, p.y));
    return false;
}

bool RoutePlayer::floorAt(float x, float y) const {
    for (Floor* floor : driver.level()->getFloors()) {
        const marbolix::Shape* shape = floor->getShape();
        if (shape != nullptr && shape->inside(x, y)) {
            return true;
        }
    }
    return false;
}

bool RoutePlayer::beamAt(float x, float y) const {
    std::vector<marbolix::Fence*> posts;
    driver.level()->getElements(posts);
    for (const marbolix::Fence* post : posts) {
        if (!post->hasBeam() || !post->isOn() || post->hasStopped()) {
            continue;
        }
        // The beam as the post itself tests a ball against it.
        const marbolix::Line beam({post->getX(), post->getY()},
                                  {post->getPartnerX(), post->getPartnerY()});
        if (beam.distance({x, y}) < kBeamReach) {
            return true;
        }
    }
    return false;
}

bool RoutePlayer::creatureNear(float x, float y, float reach) const {
    std::vector<marbolix::Fuggle*> creatures;
    driver.level()->getElements(creatures);
    for (const marbolix::Fuggle* c : creatures) {
        if (!c->isExploding() &&
            length(c->getX() - x, c->getY() - y) - 0.4F * c->getScale() < reach) {
            return true;
        }
    }
    return false;
}

bool RoutePlayer::spikesAt(float x, float y) const {
    std::vector<marbolix::Spikes*> blocks;
    driver.level()->getElements(blocks);
    for (const marbolix::Spikes* spikes : blocks) {
        const marbolix::AABox* area = spikes->getSpikeArea();
        if (!spikes->areOut() || area == nullptr) {
            continue;
        }
        const float dx = std::max({area->getX() - x, 0.0F, x - (area->getX() + area->getWidth())});
        const float dy = std::max({area->getY() - y, 0.0F, y - (area->getY() + area->getHeight())});
        if (length(dx, dy) < kSpikeReach) {
            return true;
        }
    }
    return false;
}

bool RoutePlayer::windAt(float x, float y) const {
    std::vector<marbolix::Fan*> fans;
    driver.level()->getElements(fans);
    return std::any_of(fans.begin(), fans.end(), [&](const marbolix::Fan* fan) {
        return fan->isOn() && fan->getBlowArea().inside(x, y);
    });
}

bool RoutePlayer::wallAt(float x, float y) const {
    for (marbolix::MapElement* item : driver.level()->getItems()) {
        const bool wall = dynamic_cast<const marbolix::Block*>(item) != nullptr ||
                          dynamic_cast<const marbolix::MovingBlock*>(item) != nullptr;
        const marbolix::Body* body = item->getBody();
        if (wall && body != nullptr && body->isActive() && item->getShape()->inside(x, y)) {
            return true;
        }
    }
    return false;
}

bool RoutePlayer::holds(const Condition& c) const {
    bool now = false;
    switch (c.kind) {
        case Condition::Kind::Floor:
            now = floorAt(c.x, c.y);
            break;
        case Condition::Kind::Gap:
            now = !floorAt(c.x, c.y);
            break;
        case Condition::Kind::Complete:
            now = driver.phase() == Phase::Complete;
            break;
        case Condition::Kind::Beam:
            now = beamAt(c.x, c.y);
            break;
        case Condition::Kind::Creature:
            now = creatureNear(c.x, c.y, c.radius);
            break;
        case Condition::Kind::Spikes:
            now = spikesAt(c.x, c.y);
            break;
        case Condition::Kind::Wind:
            now = windAt(c.x, c.y);
            break;
        case Condition::Kind::Wall:
            now = wallAt(c.x, c.y);
            break;
    }
    return now != c.negated;
}

}  // namespace lumenfell::test::levels
