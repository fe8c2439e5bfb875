#pragma once

#include <string_view>

#include "engine/data/asset.h"

namespace corvane {

class DeeplinkCommand;
class ShopItem;
class TokenCurrencyChest;

/// What one command of a bundle sells, or none for a command that sells nothing. "addxp" gives its experience at once.
AssetRef<ShopItem> deeplinkGoods(const DeeplinkCommand& command);
/// The first of the shop's chests whose name matches in any letter case.
AssetRef<TokenCurrencyChest> shopChest(std::string_view name);

}  // namespace corvane
