#pragma once

#include <cstdint>

namespace lumenfell::platform {

// The program's time source. Everything that reads the time or waits goes through the
// current clock, so tests and headless runs can swap in a clock they step by hand.
class Clock {
public:
    virtual ~Clock() = default;

    // Nanoseconds from an arbitrary start; never goes backwards.
    virtual std::int64_t nanos() = 0;
    // Waits (or, for a hand-stepped clock, advances) by `nanos`; nothing for 0 or less.
    virtual void sleepNanos(std::int64_t nanos) = 0;

    std::int64_t millis() { return nanos() / 1'000'000; }
    void sleepMillis(std::int64_t millis) { sleepNanos(millis * 1'000'000); }

    // The clock in use: the system clock unless one was installed.
    static Clock& current();
    // Installs `clock` (not owned; it must outlive its use), or the system clock again
    // for nullptr.
    static void install(Clock* clock);
};

// The high-resolution timer of the window and input layer.
class SystemClock final : public Clock {
public:
    std::int64_t nanos() override;
    void sleepNanos(std::int64_t nanos) override;
};

// A clock that moves only when told to, or when something sleeps on it.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t startMillis = 0) : now_(startMillis * 1'000'000) {}

    std::int64_t nanos() override { return now_; }
    void sleepNanos(std::int64_t nanos) override;
    void advanceMillis(std::int64_t millis) { sleepNanos(millis * 1'000'000); }

private:
    std::int64_t now_;
};

// Installs a clock for the life of the guard.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock) { Clock::install(&clock); }
    ~ScopedClock() { Clock::install(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

// Timer ticks to nanoseconds without overflowing the product: whole seconds and the
// remainder are scaled apart. Saturates at the largest value instead of wrapping.
std::int64_t ticksToNanos(std::uint64_t ticks, std::uint64_t ticksPerSecond);

}  // namespace lumenfell::platform
