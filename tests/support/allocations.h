#pragma once

#include <functional>

namespace corvane {

/// The address sanitizer owns `new`, so under it every `malloc` counts, the graphics driver's too.
inline constexpr bool kCountsMallocToo = __has_feature(address_sanitizer);

/// How often `action` calls `new` on this thread.
int countAllocations(const std::function<void()>& action);

}  // namespace corvane
