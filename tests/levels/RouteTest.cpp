// The route reader: what a route says, and a clear error naming the line for what it
// does not understand, since a route is written by hand.
#include "levels/proof/Route.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/Keyboard.h"

namespace lumenfell::test::levels {
namespace {

using Kind = RouteStep::Kind;

// One route holds every command and every condition, in the order in which the steps are checked
// below, so a command added in the middle shifts the indices after it. The first line ends in a
// carriage return and a line feed, the others in a line feed alone.
TEST(Route, ReadsEveryCommand) {
    const Route route = parseRoute(
        "# a comment line\r\n"
        "speed 4.5\n"
        "go 1 2.5   # to the corner\n"
        "\n"
        "through -3 4\n"
        "stop\n"
        "wait 250\n"
        "wait until gap 5 6\n"
        "ride until floor 7 8\n"
        "knock 2 3\n"
        "keys up left\n"
        "keys\n"
        "wait until complete\n"
        "ball 2\n"
        "wait until not beam 3 4\n"
        "wait until creature 1 2\n"
        "wait until not creature 1 2 0.5\n"
        "wait until spikes 1 2\n"
        "wait until not wind 3 4\n"
        "ride until wall 5 6\n"
        "brace\n"
        "brace off\n"
        "teleport 6 7.5\n"
        "exit 9 10\n",
        "test.route");
    // The text has 24 lines; the comment line and the blank one make no step, which leaves 22.
    // This is an ASSERT because the checks below read up to s[21], past the end of a shorter list.
    ASSERT_EQ(route.steps.size(), 22U);
    const RouteStep* s = route.steps.data();
    EXPECT_EQ(s[0].kind, Kind::Speed);
    // Comparing floats exactly works because 4.5, like the other numbers in this route, has an
    // exact binary form.
    EXPECT_EQ(s[0].speed, 4.5F);
    EXPECT_EQ(s[1].kind, Kind::Go);
    EXPECT_EQ(s[1].x, 1.0F);
    EXPECT_EQ(s[1].y, 2.5F);
    EXPECT_EQ(s[1].line, 3);
    EXPECT_EQ(s[2].kind, Kind::Through);
    EXPECT_EQ(s[2].x, -3.0F);
    EXPECT_EQ(s[3].kind, Kind::Stop);
    EXPECT_EQ(s[4].kind, Kind::Wait);
    EXPECT_EQ(s[4].ms, 250);
    EXPECT_EQ(s[5].kind, Kind::WaitUntil);
    EXPECT_EQ(s[5].until.kind, Condition::Kind::Gap);
    EXPECT_EQ(s[5].until.y, 6.0F);
    EXPECT_EQ(s[6].kind, Kind::RideUntil);
    EXPECT_EQ(s[6].until.kind, Condition::Kind::Floor);
    EXPECT_EQ(s[7].kind, Kind::Knock);
    EXPECT_EQ(s[8].kind, Kind::Keys);
    EXPECT_EQ(s[8].keys,
              (std::vector<int>{platform::Keyboard::KEY_UP, platform::Keyboard::KEY_LEFT}));
    // "keys" alone is a step with an empty list, which RoutePlayer takes as letting the held keys
    // go and steering again.
    EXPECT_TRUE(s[9].keys.empty());
    EXPECT_EQ(s[10].until.kind, Condition::Kind::Complete);
    // Allowed in the middle of a route, since the reader checks only the last step for a proper
    // ending.
    EXPECT_FALSE(s[10].until.negated);
    EXPECT_EQ(s[11].kind, Kind::Ball);
    EXPECT_EQ(s[11].ball, 2);
    EXPECT_EQ(s[12].until.kind, Condition::Kind::Beam);
    EXPECT_TRUE(s[12].until.negated);
    EXPECT_EQ(s[12].until.x, 3.0F);
    EXPECT_EQ(s[13].until.kind, Condition::Kind::Creature);
    EXPECT_FALSE(s[13].until.negated);
    // No distance was written, so the default of 1 stays; the next step writes 0.5.
    EXPECT_EQ(s[13].until.radius, 1.0F);
    EXPECT_TRUE(s[14].until.negated);
    EXPECT_EQ(s[14].until.radius, 0.5F);
    EXPECT_EQ(s[15].until.kind, Condition::Kind::Spikes);
    EXPECT_EQ(s[15].until.y, 2.0F);
    EXPECT_EQ(s[16].until.kind, Condition::Kind::Wind);
    EXPECT_TRUE(s[16].until.negated);
    EXPECT_EQ(s[17].kind, Kind::RideUntil);
    EXPECT_EQ(s[17].until.kind, Condition::Kind::Wall);
    EXPECT_EQ(s[17].until.x, 5.0F);
    EXPECT_EQ(s[18].kind, Kind::Brace);
    EXPECT_TRUE(s[18].on);
    EXPECT_EQ(s[19].kind, Kind::Brace);
    EXPECT_FALSE(s[19].on);
    EXPECT_EQ(s[20].kind, Kind::Teleport);
    EXPECT_EQ(s[20].x, 6.0F);
    EXPECT_EQ(s[20].y, 7.5F);
    EXPECT_EQ(s[21].kind, Kind::Exit);
    EXPECT_TRUE(s[21].hasPoint);
    // "exit" alone makes a whole route, and with no X and Y the player goes by the exit nearest
    // the ball.
    EXPECT_FALSE(parseRoute("exit\n", "r").steps[0].hasPoint);
}

// The messages are compared whole, so rewording one in Route.cpp means rewording it here. A
// mistake within a line gives its number and quotes it; a route that is empty or has no proper
// ending is named without a line.
TEST(Route, RefusesWhatItDoesNotUnderstandNamingTheLine) {
    // Where a single line is wrong an exit follows it, so that the line is the only mistake in the
    // route.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"jump 1 2\nexit\n", "r line 1: \"jump\" is no route command in \"jump 1 2\""},
        {"go 1\nexit\n", "r line 1: a word is missing in \"go 1\""},
        {"go 1 x\nexit\n", "r line 1: \"x\" is not a number in \"go 1 x\""},
        {"go 1 2 3\nexit\n", "r line 1: \"3\" is one word too many in \"go 1 2 3\""},
        {"\nwait 2.5\nexit\n",
         "r line 2: a whole number of milliseconds (at most 600000) is "
         "wanted in \"wait 2.5\""},
        {"wait until door 1 2\nexit\n",
         "r line 1: \"door\" is no condition (floor X Y, gap X Y, beam X Y, creature X Y [R], "
         "spikes X Y, wind X Y, wall X Y, complete) in \"wait until door 1 2\""},
        {"wait until wind 3\nexit\n", "r line 1: a word is missing in \"wait until wind 3\""},
        {"brace on\nexit\n", "r line 1: brace is \"brace\" or \"brace off\" in \"brace on\""},
        {"teleport 3\nexit\n", "r line 1: a word is missing in \"teleport 3\""},
        {"wait until not\nexit\n", "r line 1: a word is missing in \"wait until not\""},
        {"ball 0\nexit\n", "r line 1: a ball is counted from 1 in \"ball 0\""},
        {"ball 1.5\nexit\n", "r line 1: a ball is counted from 1 in \"ball 1.5\""},
        {"exit\nwait until not complete\n",
         "r: the route ends with neither \"exit\" nor \"wait until complete\""},
        {"ride 300\nexit\n", "r line 1: ride is always \"ride until COND\" in \"ride 300\""},
        {"speed 25\nexit\n",
         "r line 1: a speed above 0 and at most 19 units a second is wanted in \"speed 25\""},
        {"keys right jump\nexit\n",
         "r line 1: \"jump\" is no cursor key (left, right, up, down) in \"keys right jump\""},
        {"# nothing\n\n", "r: the route is empty"},
        {"go 1 2\n", "r: the route ends with neither \"exit\" nor \"wait until complete\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseRoute(c.text, "r");
            // Reached only when nothing was thrown; it does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "read without complaint";
        } catch (const std::invalid_argument& e) {
            // Only std::invalid_argument is caught; an exception of another type leaves the loop
            // and fails the test.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace lumenfell::test::levels
