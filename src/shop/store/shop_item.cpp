/*
 * Loads goods by name, lets remote config replace some of their numbers, grants them through
 * GameData and words them for the shop. AssignItemToUserAccount goes through the fields and leaves
 * chests to openChests and cards to givePlayerSkillCard. Chests also depend on ShopManager, which
 * holds the list of goods in the current grant, so that one of them opens the chests of all.
 * Remote values are written into the asset itself, so granting and the texts read the same
 * numbers.
 */
#include "shop/store/shop_item.h"

#include "shell/deep_links/deeplink_amounts.h"

#include <climits>
#include <stdexcept>

#include "base/controller/base_controller.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/data/resources.h"
#include "engine/scene/describe.h"
#include "engine/ui/sprite.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "shell/deep_links/deeplink_amounts.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shop/screen/shop_panel_handler.h"
#include "shop/store/shop_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "ui/menu/menu_state_manager.h"

namespace corvane {
namespace {

constexpr std::string_view kFolder = "Config/ShopItems/";

// Turns the first word of a card entry into skills. ALL_CARDS takes the whole catalogue, the three
// group names take one category each, and any other word is compared with the skill ids as
// written, case included. A word that matches nothing gives an empty list.
std::vector<AssetRef<Skill>> skillsOfGroup(std::string_view id) {
    const CorvaneSkills& catalogue = *GameData::Instance()->getSkills();
    const AssetRef<SkillCategory> category = id == "WEAPON_CARDS"  ? catalogue.WeaponSkill
                                             : id == "GEAR_CARDS"  ? catalogue.ActiveSkill
                                             : id == "SKILL_CARDS" ? catalogue.PassiveSkill
                                                                   : nullptr;
    std::vector<AssetRef<Skill>> skills;
    for (const auto& [skillId, skill] : catalogue.SkillsDictionary) {
        if (id == "ALL_CARDS" || (category && skill->Category == category)) {
            skills.push_back(skill);
        } else if (!category && skill->Id == id) {
            return {skill};
        }
    }
    return skills;
}

/// The menu hands over its shop screen's panel whenever it is enabled, but a store manager made after that finds it
/// here, and keeps it.
Ref<ChestOpeningPanelHandler> chestPanelOf(ShopManager& shop) {
    if (shop.ChestOpeningPanel) return shop.ChestOpeningPanel;
    const Ref<MenuStateManager> menu = findAny<MenuStateManager>();
    // The menu or its shop panel may be absent; the result is then null, and the caller has to
    // check it.
    if (menu && menu->ShopPanel()) shop.ChestOpeningPanel = menu->ShopPanel()->chestOpeningPanel;
    return shop.ChestOpeningPanel;
}

}  // namespace

void ShopItem::describe(Type<ShopItem>& type) {
    DESCRIBE_FIELDS(type, Name, ValueInCents, ShopTileSprite, GemsAmount, CoinsAmount, CrystalsAmount, PurchaseSource,
                    SendCurrencyGivenEvent, RobotTier, ArmourTier, Chest, Skills, GemsCost, SkillCards, Tokens,
                    DescriptionText, CurrencyIcon, BuildingType, UpgradeToLevel, IsNonConsumable, ReviveAmount);
}

AssetRef<ShopItem> ShopItem::load(std::string_view name) {
    AssetRef<ShopItem> goods = Resources::load<ShopItem>(std::string(kFolder) + std::string(name));
    if (!goods) Debug::LogError(formatText("There are no goods called \"{0}\"", name));
    return goods;
}

// The asset's own values are checked first and then serve as defaults for the remote ones. Until
// remote config has been downloaded, the asset keeps them.
void ShopItem::onLoad() {
    // Granted, a negative amount would take away what the player holds.
    for (const auto& [grant, amount] :
         {std::pair("GemsAmount", GemsAmount), std::pair("CoinsAmount", CoinsAmount),
          std::pair("CrystalsAmount", CrystalsAmount), std::pair("ReviveAmount", ReviveAmount)}) {
        if (amount < 0) throw std::invalid_argument(formatText("{0} cannot be negative, and is {1}", grant, amount));
    }

    using Remote = RemoteConfigManager;
    if (!Remote::isInitializedAndDownloadedResources()) return;
    // Negative goods would take from the player what they give, and a negative price would pay for them.
    const auto goods = [&](std::string_view resource, const std::string& attribute, int value) {
        return Remote::GetPlatformSpecificResourceAttributeWithin(resource, attribute, value, 0, INT_MAX);
    };
    // The asset's name is part of the attribute: goods named "Pack1" read "GemsAmountPack1".
    // CrystalsAmount has no remote value.
    GemsAmount = goods("ShopItems", "GemsAmount" + name(), GemsAmount);
    CoinsAmount = goods("ShopItems", "CoinsAmount" + name(), CoinsAmount);
    GemsCost = goods("ShopItems", "GemsCost" + name(), GemsCost);
    ValueInCents = goods("ItemsValues", name(), ValueInCents);
    ReviveAmount = Remote::GetNonNegativeResourceAttribute("Subscription", name(), ReviveAmount);
}

// A field left at its default grants nothing, so one asset can mix several kinds of goods.
void ShopItem::AssignItemToUserAccount(bool fromSubscription) {
    GameData& hub = *GameData::Instance();
    // Goods below 0, as a link's bundle may list, take back at most what the player holds.
    if (GemsAmount != 0) hub.addGems(takeAtMostHeld(GemsAmount, hub.getGems()), PurchaseSource, SendCurrencyGivenEvent);
    if (CoinsAmount != 0) {
        hub.addCoins(takeAtMostHeld(CoinsAmount, hub.getCoins()), PurchaseSource, SendCurrencyGivenEvent);
    }
    if (RobotTier != 0) hub.setRobotTier(RobotTier);
    if (ArmourTier != 0) hub.setPlayerArmourTier(ArmourTier);
    // Unlike gems and coins, a revive count below 0 is ignored here.
    if (ReviveAmount > 0) hub.AddUsableRevives(ReviveAmount);
    if (Chest) openChests(fromSubscription);
    // An empty first entry records nothing, even if others follow it.
    if (!Skills.empty() && Skills.front()) hub.AddBoughtSkillId(Skills.front()->Id);
    for (const std::string& entry : SkillCards) givePlayerSkillCard(entry);
    // An id listed twice gives two tokens.
    for (const std::string& id : Tokens) hub.addTokens(toUpper(id), 1);
    if (BuildingType != BaseBuildingType::BUILDING_NONE && UpgradeToLevel > 0) {
        // The building goes through the scene's BaseController, so such goods have to be granted
        // where one exists. ShopManager holds a purchase until its shop scene is active.
        if (const Ref<BaseController> base = findAny<BaseController>())
            base->AddBuildingAtLevel(BuildingType, UpgradeToLevel, true);
    }
}

/// The chests of all the goods being granted with this one, at once. Granted alone, only a subscription's chest opens.
void ShopItem::openChests(bool fromSubscription) const {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return;
    std::vector<AssetRef<TokenCurrencyChest>> chests;
    const std::vector<AssetRef<ShopItem>>& granted = shop->GoodsBeingGranted();
    // The search compares addresses, so it finds this very asset. For a grant of gems, a gold
    // chest and a silver chest, the gold one's call collects both chests and the silver one's call
    // returns early.
    if (std::ranges::find(granted, this, &AssetRef<ShopItem>::get) != granted.end()) {
        // The first of the goods with a chest opens those of them all.
        if (!shop->openChestsOfGrantOnce()) return;
        for (const AssetRef<ShopItem>& goods : granted) {
            if (goods && goods->Chest) chests.push_back(goods->Chest);
        }
    } else if (fromSubscription) {
        chests.push_back(Chest);
    }
    // Goods granted outside ConsumeItems and not from a subscription end here, as in
    // RestoreProductsInGameShop, which passes false.
    if (chests.empty()) return;

    const Ref<ChestOpeningPanelHandler> panel = chestPanelOf(*shop);
    if (!panel) return Debug::LogWarning("There is no panel to open the chests that were bought");
    // A panel open with other chests opens these after them.
    if (panel->object().isActive()) {
        for (AssetRef<TokenCurrencyChest>& chest : chests) panel->addChest(std::move(chest));
        return;
    }
    // The panel gets its chests before it is activated, so they are in place when it starts.
    panel->ChestsConfigs = std::move(chests);
    panel->SendPurchaseAnalytics = false;
    panel->object().setActive(true);
}

void ShopItem::givePlayerSkillCard(std::string_view entry) {
    const std::vector<std::string> parts = split(entry, ' ');
    if (parts.size() < 2) return Debug::LogError("Error parsing skill cards data in ShopItem");
    const std::optional<int> count = parseInt(parts[1]);
    if (!count) return;
    // Each skill gets the full count, not a share of it: "GEAR_CARDS 5" gives 5 tokens to every
    // gear skill, but 2 to one that lacks only 2.
    for (const AssetRef<Skill>& skill : skillsOfGroup(parts[0])) {
        // A negative count would take away cards that the player has.
        const int tokens = std::min(*count, skill->GetAmountOfMissingTokens());
        if (tokens >= 0) GameData::Instance()->addTokens(skill->Id, tokens);
    }
}

// For goods with a tier the localized text is a pattern: "Armour {0}" with ArmourTier 3 becomes
// "Armour 3". Armour comes first when both tiers are set.
std::string ShopItem::GetLocalizedName() const {
    const std::string name = Localizer::text(Name);
    if (ArmourTier >= 1) return formatText(name, ArmourTier);
    if (RobotTier >= 1) return formatText(name, RobotTier);
    return name;
}

// The first amount that is set decides, so 500 coins with 20 gems give 500. Goods without an
// amount count as 1.
int ShopItem::GetAmount() const {
    if (CoinsAmount >= 1) return CoinsAmount;
    if (GemsAmount >= 1) return GemsAmount;
    if (CrystalsAmount >= 1) return CrystalsAmount;
    if (ReviveAmount >= 2) return ReviveAmount;
    return 1;
}

// Uses the order of GetAmount, but a single revive is enough to be shown, and goods without an
// amount fall back to their own text.
std::string ShopItem::GetLocalizedDescription() const {
    if (CoinsAmount > 0) return toText(CoinsAmount);
    if (GemsAmount > 0) return toText(GemsAmount);
    if (CrystalsAmount > 0) return toText(CrystalsAmount);
    if (ReviveAmount > 0) return Localizer::text("REVIVES_FREE") + ": " + toText(ReviveAmount);
    return Localizer::LocalizeBracketsText(DescriptionText);
}

// The fields only choose the form, and the number shown is the argument. For amount 3, goods of
// 100 coins give "3", while goods without amounts give "3x " and their description. A field of
// exactly 1 counts as no amount here.
std::string ShopItem::GetLocalizedDescriptionFixedAmount(int amount) const {
    if (CoinsAmount > 1 || GemsAmount > 1 || CrystalsAmount > 1 || ReviveAmount > 1) return toText(amount);
    const std::string description = Localizer::LocalizeBracketsText(DescriptionText);
    return amount < 2 ? description : toText(amount) + "x " + description;
}

}  // namespace corvane
