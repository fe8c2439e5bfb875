#pragma once

#include <sanitizer/allocator_interface.h>

#include <functional>
#include <optional>

namespace corvane {

/// How often `action` takes memory from the heap. None in a build without the address sanitizer, which does the
/// counting.
inline std::optional<int> countAllocations([[maybe_unused]] const std::function<void()>& action) {
#if __has_feature(address_sanitizer)
    static thread_local int allocations = 0;
    [[maybe_unused]] static const int hooks = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { ++allocations; }, [](const volatile void*) {});
    allocations = 0;
    action();
    return allocations;
#else
    return {};
#endif
}

}  // namespace corvane
