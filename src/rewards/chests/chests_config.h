#pragma once

#include <string>
#include <string_view>

#include "rewards/chests/token_currency_chest.h"
#include "state/persistent.h"

namespace corvane {

/// Finds chests by name.
class ChestsConfig : public Persistent<ChestsConfig> {
public:
    static constexpr std::string_view kDefaultFolder = "Config/TokenCurrencyChests/";

    static void describe(Type<ChestsConfig>& type);

    /// None when there is no such chest.
    AssetRef<TokenCurrencyChest> GetChest(std::string_view chestName) const;

    std::string pathToChestsFolder{kDefaultFolder};
};

}  // namespace corvane
