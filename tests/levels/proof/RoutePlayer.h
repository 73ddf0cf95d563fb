#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "levels/proof/Route.h"

namespace lumenfell::marbolix {
class Ball;
class Floor;
class PlayDriver;
}  // namespace lumenfell::marbolix

namespace lumenfell::test::levels {

struct RouteResult {
    bool complete = false;
    // The level timer when every ball was out, milliseconds.
    std::int64_t timeMs = 0;
    // What went wrong, with the route line it happened on; empty on success.
    std::string failure;
};

// Plays a route through the play screen: from the start banner it turns each step of the
// route into the software pad's two axes, one play step at a time, from where the ball is
// and how fast it moves. It steers, it does not replay: a desired velocity is worked out
// from the waypoint ahead (along the line from the last waypoint, slowing to arrive at a
// "go"), and the board is leaned to reach it. A lost ball, a step that takes too long or an
// exit that never opens ends the run with a failure saying where.
class RoutePlayer {
public:
    RoutePlayer(marbolix::PlayDriver& driver, Route route);
    RouteResult run();
    // Ends the run, as done, once the level timer reaches `ms` (to look at a level part
    // way along its route).
    void stopAt(std::int64_t ms) { stopMs = ms; }

private:
    struct Point {
        float x = 0.0F;
        float y = 0.0F;
    };

    // Starts the level: the pad's range seen once while the banner shows, a click, the
    // board settling.
    void start();
    // One play step with the board leaned to pull the ball's velocity towards (vx, vy).
    void steer(float vx, float vy);
    // Velocity that brings the ball to `to` and holds it there.
    Point holdVelocity(Point to) const;
    // Velocity that carries the ball along the line from `from` to `to`: at cruising
    // speed, slowing to arrive when `arrive` is set.
    Point lineVelocity(Point from, Point to, bool arrive) const;

    // Each runs one route step to its end; false once the run is over (failure or done).
    bool move(const RouteStep& step);
    bool stop(const RouteStep& step);
    bool wait(const RouteStep& step);
    bool waitUntil(const RouteStep& step);
    bool rideUntil(const RouteStep& step);
    bool knock(const RouteStep& step);
    bool exit(const RouteStep& step);
    void keys(const RouteStep& step);
    bool chooseBall(const RouteStep& step);
    bool teleport(const RouteStep& step);

    bool holds(const Condition& c) const;
    bool floorAt(float x, float y) const;
    bool beamAt(float x, float y) const;
    bool creatureNear(float x, float y, float reach) const;
    bool spikesAt(float x, float y) const;
    bool windAt(float x, float y) const;
    bool wallAt(float x, float y) const;
    // Whether the run has ended: the level complete, or a ball lost (a failure).
    bool over(const RouteStep& step);
    void fail(const RouteStep& step, const std::string& what);
    // The ball steered by, and where it is and how fast it moves.
    marbolix::Ball& steered() const;
    Point ballAt() const;
    Point ballVelocity() const;

    marbolix::PlayDriver& driver;
    Route route;
    bool traceSteps;
    RouteResult result;
    float cruise = 6.0F;
    // Where the last waypoint was, and whether the ball was brought to rest there.
    Point anchor;
    bool steering = true;
    std::vector<int> heldKeys;
    // Bracing: the pull the ball feels beyond the lean, which the lean answers as a
    // player leans against it; worked out from the last two leans and the velocity.
    bool brace = false;
    bool braced = false;
    Point pull;
    Point leans[2];
    Point lastVelocity;
    // Which of the level's balls is steered by, in the order of the drawing.
    std::size_t ballIndex = 0;
    std::int64_t stopMs = -1;
};

}  // namespace lumenfell::test::levels
