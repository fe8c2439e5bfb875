#pragma once

#include <functional>
#include <optional>

namespace corvane {

/// How often `action` calls `new`. None under the address sanitizer, where routines do not recycle their memory.
std::optional<int> countAllocations(const std::function<void()>& action);

}  // namespace corvane
