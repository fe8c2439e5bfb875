// The goods that a deep-link bundle sells, as the shop records them.

#include "shell/deep_links/deeplink_goods.h"

#include "engine/core/text.h"
#include "rewards/chests/token_currency_chest.h"
#include "shell/deep_links/deeplink.h"
#include "shell/deep_links/deeplink_command.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr auto kGrantSource = "Deeplink";

}  // namespace

AssetRef<ShopItem> deeplinkGoods(const DeeplinkCommand& command) {
    const std::string keyword = command.keyword();
    const std::string id = toUpper(command.word(1));
    const auto item = [&](const std::string& name) {
        AssetRef<ShopItem> goods = makeAsset<ShopItem>(name);
        goods->Name = name;
        goods->PurchaseSource = kGrantSource;
        return goods;
    };
    const bool takesAmount = keyword == "addcoins" || keyword == "addgems" || keyword == "addcrystals" ||
                             keyword == "addxp" || keyword == "setarmourtier" || keyword == "setrobottier";
    const std::optional<int> amount = takesAmount ? command.grantAmount() : std::nullopt;
    if (keyword == "addcoins" && amount) {
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_COINS_" + toText(*amount));
        goods->CoinsAmount = *amount;
        return goods;
    }
    if (keyword == "addgems" && amount) {
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_GEMS_" + toText(*amount));
        goods->GemsAmount = *amount;
        return goods;
    }
    if (keyword == "addcrystals" && amount) {
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_CRYSTALS_" + toText(*amount));
        goods->CrystalsAmount = *amount;
        return goods;
    }
    // Goods hold no experience. They are what the shop records of the bundle; its link gives it all when paid for.
    if (keyword == "addxp" && amount) return item("DEEPLINK_OFFER_XP_" + toText(*amount));
    if (keyword == "addtoken") {
        const std::optional<std::string> known = command.knownId(&isKnownSkill);
        const std::optional<int> count = known ? command.tokenCount() : std::nullopt;
        if (!count) return nullptr;
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_TOKENS_" + id + "_" + toText(*count));
        goods->Tokens.assign(static_cast<std::size_t>(*count), *known);
        return goods;
    }
    if (keyword == "addskills") {
        if (command.word(2).empty()) return nullptr;
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_SKILL_" + id + "_" + command.word(2));
        goods->SkillCards = {id + " " + command.word(2)};
        return goods;
    }
    if (keyword == "addchest") {
        const AssetRef<TokenCurrencyChest> chest = shopChest(command.word(1));
        if (!chest) return nullptr;
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_CHEST_" + id);
        goods->Chest = chest;
        return goods;
    }
    if (keyword == "addweapon") {
        // The skill that the link gives when it runs.
        const std::optional<std::string> known = command.knownId(&isKnownSkill);
        if (!known) return nullptr;
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_" + id);
        goods->Skills = {GameData::Instance()->getSkills()->SkillsDictionary.at(*known)};
        return goods;
    }
    if (keyword == "setarmourtier" && amount) {
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_ARMOUR_TIER_" + toText(*amount));
        goods->ArmourTier = *amount;
        return goods;
    }
    if (keyword == "setrobottier" && amount) {
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_ROBOT_TIER_" + toText(*amount));
        goods->RobotTier = *amount;
        return goods;
    }
    return nullptr;
}

bool isKnownSkill(const std::string& id) { return GameData::Instance()->getSkills()->SkillsDictionary.contains(id); }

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
    bool isPastBundleWord = false;
    for (const std::string& text : split(deeplink, ';')) {
        const DeeplinkCommand command(text);
        if (!isPastBundleWord) {
            isPastBundleWord = command.keyword() == "bundle";
            continue;
        }
        if (AssetRef<ShopItem> item = deeplinkGoods(command)) goods.push_back(std::move(item));
    }
    return goods;
}

}  // namespace corvane
