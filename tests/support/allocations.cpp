/*
 * Counts heap allocations on the calling thread, through the address sanitizer's malloc hook or
 * else by replacing the global `new` and `delete`.
 */
#include "support/allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local int allocations = 0;
}

#if __has_feature(address_sanitizer)

extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++allocations; }

#else

void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would be mistaken here for a lack of memory.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif

int corvane::countAllocations(const std::function<void()>& action) {
    // The counter restarts here, so calls must not be nested.
    allocations = 0;
    action();
    return allocations;
}
