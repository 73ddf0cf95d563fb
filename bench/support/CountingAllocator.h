#pragma once

// Counts every allocation of the benchmark's process, so a run can show that a step
// makes none. Include it in exactly one file of a benchmark executable. The
// replacements pair malloc with free, which the compiler cannot see through.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace benchsupport {
inline std::atomic<std::uint64_t> allocations{0};
}  // namespace benchsupport

void* operator new(std::size_t size) {
    benchsupport::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
