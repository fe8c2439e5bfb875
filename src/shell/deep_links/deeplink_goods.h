#pragma once

#include <string>
#include <string_view>

#include "engine/data/asset.h"

namespace corvane {

class DeeplinkCommand;
class ShopItem;
class TokenCurrencyChest;

/// What one command of a bundle sells, or none for a command that sells nothing or names nothing that exists.
AssetRef<ShopItem> deeplinkGoods(const DeeplinkCommand& command);
/// The first of the shop's chests whose name matches in any letter case.
AssetRef<TokenCurrencyChest> shopChest(std::string_view name);
bool isKnownSkill(const std::string& id);

}  // namespace corvane
