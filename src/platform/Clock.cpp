/*
 * Supplies the current clock and the arithmetic behind it. Clock::current falls back to a built-in
 * SystemClock while nothing is installed; that clock converts SDL's counter through ticksToNanos,
 * and ManualClock just adds to a stored number.
 */
#include "platform/Clock.h"

#include <SDL2/SDL_timer.h>

#include <chrono>
#include <limits>
#include <thread>

namespace lumenfell::platform {

namespace {

Clock*& installed() {
    static Clock* clock = nullptr;
    return clock;
}

constexpr std::uint64_t kNanosPerSecond = 1'000'000'000;

}  // namespace

Clock& Clock::current() {
    static SystemClock system;
    Clock* clock = installed();
    return clock != nullptr ? *clock : system;
}

void Clock::install(Clock* clock) {
    installed() = clock;
}

// With 25 ticks at 10 per second, 2 whole seconds and a rest of 5 give 2,000,000,000 + 500,000,000
// nanoseconds. A rate of zero yields 0 rather than a division by zero.
std::int64_t ticksToNanos(std::uint64_t ticks, std::uint64_t ticksPerSecond) {
    if (ticksPerSecond == 0) {
        return 0;
    }
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    const std::uint64_t seconds = ticks / ticksPerSecond;
    const std::uint64_t rest = ticks % ticksPerSecond;
    if (seconds > kMax / kNanosPerSecond) {
        return std::numeric_limits<std::int64_t>::max();
    }
    // rest < ticksPerSecond, so rest * 1e9 overflows only for counters faster than
    // 18 GHz; split the product once more for those.
    std::uint64_t restNanos = 0;
    if (rest <= std::numeric_limits<std::uint64_t>::max() / kNanosPerSecond) {
        restNanos = rest * kNanosPerSecond / ticksPerSecond;
    } else {
        const long double share = static_cast<long double>(rest) / ticksPerSecond;
        restNanos = static_cast<std::uint64_t>(share * kNanosPerSecond);
    }
    // The sum cannot wrap: the seconds part was checked against kMax, and the rest adds about a
    // second at most.
    const std::uint64_t total = seconds * kNanosPerSecond + restNanos;
    return total > kMax ? std::numeric_limits<std::int64_t>::max()
                        : static_cast<std::int64_t>(total);
}

std::int64_t SystemClock::nanos() {
    return ticksToNanos(SDL_GetPerformanceCounter(), SDL_GetPerformanceFrequency());
}

void SystemClock::sleepNanos(std::int64_t nanos) {
    if (nanos > 0) {
        std::this_thread::sleep_for(std::chrono::nanoseconds(nanos));
    }
}

void ManualClock::sleepNanos(std::int64_t nanos) {
    if (nanos > 0) {
        // Tests the room left before adding, so a huge sleep stops at the largest value.
        now_ = nanos > std::numeric_limits<std::int64_t>::max() - now_
                   ? std::numeric_limits<std::int64_t>::max()
                   : now_ + nanos;
    }
}

}  // namespace lumenfell::platform
