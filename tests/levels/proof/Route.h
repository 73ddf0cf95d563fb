#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumenfell::test::levels {

// Something the route waits for. Points are in level units.
struct Condition {
    enum class Kind {
        Floor,     // "floor X Y": some floor is under the point
        Gap,       // "gap X Y": no floor is under the point
        Complete,  // "complete": every ball is out through an exit
        Beam,      // "beam X Y": a switched-on fence beam passes within a ball's reach of
                   // the point
        Creature,  // "creature X Y [R]": a creature still walking has its outline within R
                   // (1 unless given) of the point
        Spikes,    // "spikes X Y": spikes that are out reach within a ball's reach of the point
        Wind,      // "wind X Y": a fan that is on blows over the point
        Wall,      // "wall X Y": a solid wall stands on the point: a door that is down, an
                   // up-down wall that is up, a sliding block
    };
    Kind kind = Kind::Complete;
    // "not COND": the condition the other way round.
    bool negated = false;
    float x = 0.0F;
    float y = 0.0F;
    float radius = 1.0F;
};

// One line of a route. The vocabulary (tools/levels/README.md says more):
//   speed S            cruising speed of the moves after it, level units a second
//   go X Y             roll to the point and come to rest there
//   through X Y        roll through the point; the next move starts as the ball passes it
//   stop               come to rest where the ball is
//   wait MS            hold the ball still for MS milliseconds
//   wait until COND    hold the ball still until COND holds
//   ride until COND    keep the ball still on the moving floor under it until COND holds
//   keys K...          hold the cursor keys named (left right up down) instead of steering;
//                      "keys" alone lets them go and steers again
//   knock X Y          run at the hinge of the standing drawbridge over the point, from
//                      where the ball is, until it falls (backing off for another run
//                      when it only wobbles); the ball comes to rest short of the hinge
//   exit [X Y]         roll into the exit (the shown one nearest the point, or the ball);
//                      with other balls still out the route goes on, else it ends
//   ball N             steer by the Nth ball of the level (1, the first in its drawing,
//                      at the start); the others roll as the board leans them
//   teleport X Y       roll onto the teleport pad nearest the point and ride it: the move
//                      ends once the ball has come out of the partner pad, full size again
//   brace [off]        from here on lean against any steady pull the ball feels (a fan's
//                      wind, a gravity well), learnt from how it drifts, as a player does;
//                      "brace off" steers plainly again
struct RouteStep {
    enum class Kind {
        Speed,
        Go,
        Through,
        Stop,
        Wait,
        WaitUntil,
        RideUntil,
        Knock,
        Keys,
        Exit,
        Ball,
        Brace,
        Teleport
    };
    Kind kind = Kind::Stop;
    float x = 0.0F;
    float y = 0.0F;
    // Exit: whether a point was given.
    bool hasPoint = false;
    float speed = 0.0F;
    int ms = 0;
    // Ball: which ball, counted from 1.
    int ball = 1;
    // Brace: on or off.
    bool on = true;
    Condition until;
    // Keys: the game key codes to hold.
    std::vector<int> keys;
    int line = 0;
    std::string text;
};

struct Route {
    std::string name;
    std::vector<RouteStep> steps;
};

// Reads a route; std::invalid_argument naming the route and line for anything it does not
// understand. Blank lines and text after '#' are ignored.
Route parseRoute(std::string_view text, const std::string& name);
// Reads the route file at `path`; util::IoError naming the file when it cannot be read.
Route readRoute(const std::string& path);

}  // namespace lumenfell::test::levels
