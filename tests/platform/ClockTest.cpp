#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/Display.h"
#include "render/window/LWJGLWindow.h"

namespace lumenfell::platform {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(Clock, TicksBecomeNanosecondsWithoutOverflow) {
    struct Case {
        std::uint64_t ticks;
        std::uint64_t perSecond;
        std::int64_t nanos;
    };
    const Case cases[] = {
        {0, 1000, 0},
        {1, 1000, 1'000'000},
        {1'500, 1000, 1'500'000'000},
        {3, 1'000'000'000, 3},
        // ticks * 1e9 overflows 64 bits here, the split product does not.
        {40'000'000'000'000'000ULL, 1'000'000'000, 40'000'000'000'000'000LL},
        {19'200'000ULL * 1000 + 96, 19'200'000, 1'000'000'005'000},
        // Beyond what nanoseconds can hold: the largest value, not a wrapped one.
        {std::numeric_limits<std::uint64_t>::max(), 1000, kMax},
        {std::numeric_limits<std::uint64_t>::max(), 1, kMax},
        {5, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ticksToNanos(c.ticks, c.perSecond), c.nanos) << c.ticks << " / " << c.perSecond;
    }
}

TEST(Clock, SystemClockNeverGoesBack) {
    SystemClock clock;
    std::int64_t last = clock.nanos();
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t now = clock.nanos();
        ASSERT_GE(now, last);
        last = now;
    }
}

TEST(Clock, InstalledClockIsTheWindowsTimeAndSleepingAdvancesIt) {
    ManualClock clock(5000);
    {
        const ScopedClock guard(clock);
        EXPECT_EQ(render::LWJGLWindow::getTime(), 5000);
        Clock::current().sleepMillis(250);
        EXPECT_EQ(render::LWJGLWindow::getTime(), 5250);
        clock.sleepNanos(-7);
        EXPECT_EQ(clock.nanos(), 5'250'000'000);
    }
    EXPECT_NE(&Clock::current(), &clock);
}

TEST(Clock, SyncHoldsCallsToTheirSlotsAndStartsAfreshAfterAStall) {
    ManualClock clock(1000);
    const ScopedClock guard(clock);
    Display::sync(100);  // the first call only sets the pace
    EXPECT_EQ(clock.millis(), 1000);

    clock.advanceMillis(3);
    Display::sync(100);  // 7 ms left of the 10 ms slot
    EXPECT_EQ(clock.millis(), 1010);

    clock.advanceMillis(12);  // 2 ms late: no wait, the pace is kept
    Display::sync(100);
    EXPECT_EQ(clock.millis(), 1022);
    Display::sync(100);
    EXPECT_EQ(clock.millis(), 1030);

    clock.advanceMillis(500);  // a stall: no rush to catch up
    Display::sync(100);
    EXPECT_EQ(clock.millis(), 1530);
    Display::sync(100);
    EXPECT_EQ(clock.millis(), 1540);

    Display::sync(0);  // no cap
    Display::sync(-5);
    EXPECT_EQ(clock.millis(), 1540);
}

}  // namespace
}  // namespace lumenfell::platform
