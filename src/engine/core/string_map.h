#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace corvane {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A look-up by text that takes views without allocating. Its order is arbitrary: to iterate, use `OrderedMap`.
template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

}  // namespace corvane
