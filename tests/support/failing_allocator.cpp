#include "tests/support/failing_allocator.h"

#include <cstdlib>
#include <new>
#include <utility>

static std::size_t g_untilFailure = 0;
static std::ptrdiff_t g_live = 0;

void FailAllocation(std::size_t n) { g_untilFailure = n; }
bool AllocationFailed() { return std::exchange(g_untilFailure, 0) == 0; }
std::ptrdiff_t LiveAllocations() { return g_live; }

// Every form, because a sanitizer brings its own of those that are left out.
#pragma GCC visibility push(default)

void* operator new(std::size_t size) {
    if (g_untilFailure > 0 && --g_untilFailure == 0) throw std::bad_alloc();
    ++g_live;
    return std::malloc(size);
}

void operator delete(void* block) noexcept {
    if (block) --g_live;
    std::free(block);
}

// Those who ask this way have a plan for failure, so they are not swept.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_live;
    return std::malloc(size);
}

void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { operator delete(block); }

#pragma GCC visibility pop
