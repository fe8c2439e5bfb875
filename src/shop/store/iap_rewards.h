#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"

namespace corvane {

/// The rewards of a store purchase, as analytics takes them: each name once, with its amount and type.
class IapRewards {
public:
    using Fields = std::map<std::string, std::string>;

    IapRewards() = default;
    IapRewards(std::string_view currencyName, std::int64_t amount) { AddCurrency(currencyName, amount); }

    void AddItem(std::string_view name, std::int64_t quantity) { add(name, quantity, "item", {}); }
    void AddCurrency(std::string_view name, std::int64_t amount) { add(name, amount, "currency", {}); }
    void AddShopItem(std::string_view name, std::int64_t quantity,
                     const std::optional<std::map<std::string, int>>& extra) {
        add(name, quantity, "item", extra.value_or(std::map<std::string, int>{}));
    }
    const OrderedMap<std::string, Fields>& getRewards() const { return rewards; }

private:
    /// A name that is given twice keeps its first entry.
    void add(std::string_view name, std::int64_t amount, std::string_view type,
             const std::map<std::string, int>& extra);

    OrderedMap<std::string, Fields> rewards;
};

}  // namespace corvane
