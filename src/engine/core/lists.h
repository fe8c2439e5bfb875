#pragma once

#include <algorithm>
#include <memory>
#include <ranges>
#include <string_view>

namespace corvane {

/// Texts have a `contains` of their own, in text.h.
template <std::ranges::range Items, class Item>
    requires(!std::convertible_to<const Items&, std::string_view>)
bool contains(const Items& items, const Item& wanted) {
    return std::ranges::find(items, wanted) != std::ranges::end(items);
}

/// The first item whose key is `wanted`, or null: `findBy(effects, &StatusEffect::id, id)`.
template <std::ranges::range Items, class KeyOf, class Key>
auto* findBy(Items& items, KeyOf keyOf, const Key& wanted) {
    const auto found = std::ranges::find(items, wanted, keyOf);
    return found == std::ranges::end(items) ? nullptr : std::addressof(*found);
}

}  // namespace corvane
