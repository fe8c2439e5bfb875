#pragma once

#include <cstddef>

#include "engine/data/data_node.h"

namespace corvane {

/// Trees are read, copied and destroyed recursively, so readers of outside data refuse any deep enough to threaten the
/// stack. Throws `DataError`.
inline void checkNesting(std::size_t depth, SourceLocation where = {}) {
    constexpr std::size_t kMaxDepth = 64;
    if (depth > kMaxDepth) throw DataError(where, "the data is nested too deeply");
}

}  // namespace corvane
