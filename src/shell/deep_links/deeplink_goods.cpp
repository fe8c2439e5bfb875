// The goods that a deep-link bundle sells, as the shop records them.

#include "shell/deep_links/deeplink_goods.h"

#include <algorithm>

#include "engine/core/enum.h"
#include "engine/core/text.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "shell/deep_links/deeplink.h"
#include "shell/deep_links/deeplink_amounts.h"
#include "shell/deep_links/deeplink_command.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_manager.h"
#include "skills/weapons/weapon_config.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr auto kGrantSource = "Deeplink";

/// The skill that stands for the player's weapon of that id ("LASER_GUN" for WEAPON_PLAYER_LASER_GUN), if any.
AssetRef<Skill> playerWeaponSkill(const std::string& id) {
    const std::optional<WeaponIds> weapon = parseEnum<WeaponIds>("WEAPON_PLAYER_" + id);
    const WeaponSpecs* row = weapon ? WeaponConfig::getSpecs(*weapon) : nullptr;
    return row ? row->WeaponSkill : nullptr;
}

}  // namespace

AssetRef<ShopItem> deeplinkGoods(const DeeplinkCommand& command) {
    const std::string keyword = command.keyword();
    const std::string id = toUpper(command.word(1));
    const int amount = command.amount();
    const auto item = [&](const std::string& name) {
        AssetRef<ShopItem> goods = makeAsset<ShopItem>(name);
        goods->Name = name;
        goods->PurchaseSource = kGrantSource;
        return goods;
    };
    if (keyword == "addcoins") {
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_COINS_" + toText(amount));
        goods->CoinsAmount = amount;
        return goods;
    }
    if (keyword == "addgems") {
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_GEMS_" + toText(amount));
        goods->GemsAmount = amount;
        return goods;
    }
    if (keyword == "addcrystals") {
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_CRYSTALS_" + toText(amount));
        goods->CrystalsAmount = amount;
        return goods;
    }
    if (keyword == "addxp") {
        // Goods hold no experience. It comes with the link, which runs whole once the store has been paid: given as
        // the list is made too, it would come before the payment, whether or not that is made, and then again.
        return item("DEEPLINK_OFFER_XP_" + toText(amount));
    }
    if (keyword == "addtoken") {
        const int count = command.tokenCount();
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_TOKENS_" + id + "_" + toText(count));
        // One entry for each token, so a count beyond all reason is cut rather than exhaust the memory.
        goods->Tokens.assign(static_cast<std::size_t>(std::clamp(count, 0, DeeplinkCommand::kMostTokens)), id);
        return goods;
    }
    if (keyword == "addskills") {
        if (command.word(2).empty()) return nullptr;
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_SKILL_" + id + "_" + command.word(2));
        goods->SkillCards = {id + " " + command.word(2)};
        return goods;
    }
    if (keyword == "addchest") {
        if (id.empty()) return nullptr;
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_CHEST_" + id);
        // Only the goods: the chest opens with the link, which runs whole once the store has been paid, as its
        // experience does. Put in the panel's list as the goods are listed, it would open before the payment, and
        // again.
        goods->Chest = shopChest(command.word(1));
        return goods;
    }
    if (keyword == "addweapon") {
        const AssetRef<Skill> skill = id.empty() ? nullptr : playerWeaponSkill(id);
        if (!skill) return nullptr;
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_" + id);
        goods->Skills = {skill};
        return goods;
    }
    if (keyword == "setarmourtier") {
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_ARMOUR_TIER_" + toText(amount));
        goods->ArmourTier = amount;
        return goods;
    }
    if (keyword == "setrobottier") {
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_ROBOT_TIER_" + toText(amount));
        goods->RobotTier = amount;
        return goods;
    }
    return nullptr;
}

AssetRef<TokenCurrencyChest> shopChest(std::string_view name) {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return nullptr;
    for (const AssetRef<TokenCurrencyChest>& chest : shop->Chests) {
        if (chest && toLower(chest->ChestName) == toLower(name)) return chest;
    }
    return nullptr;
}

std::vector<AssetRef<ShopItem>> Deeplink::generateShopItemsFromDeeplink(std::string_view deeplink) {
    std::vector<AssetRef<ShopItem>> goods;
    for (const std::string& text : split(deeplink, ';')) {
        if (AssetRef<ShopItem> item = deeplinkGoods(DeeplinkCommand(text))) goods.push_back(std::move(item));
    }
    return goods;
}

}  // namespace corvane
