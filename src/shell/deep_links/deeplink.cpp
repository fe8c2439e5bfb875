#include "shell/deep_links/deeplink.h"

#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/deep_links/deeplink_command.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_manager.h"
#include "shop/store/shop_purchaser.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/weapons/weapon_config.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "ui/menu/navigation/menu_navigation_bar.h"
#include "ui/menu/navigation/menu_panel.h"
#include "ui/menu/navigation/menu_panels_manager.h"

namespace corvane {
namespace {

constexpr auto kGrantSource = "Deeplink";
constexpr auto kOfferName = "DEEPLINK_OFFER";
/// The social network's pages open in its app, and on its website when the app is not there to take them.
constexpr std::string_view kAppProfile = "fb://profile?id=";
constexpr std::string_view kAppScheme = "fb://";
constexpr std::string_view kWebHost = "facebook.com/";
constexpr std::string_view kWebAddress = "https://www.facebook.com/";
/// Opening an app takes the game to the background; a call that returns sooner opened nothing.
constexpr float kAppOpenSeconds = 1;

/// The bundle that a link offers, kept for the run.
struct PendingBundle {
    Ref<Deeplink> instance;
    bool isBundle = false;
    /// A price that is no amount: the bundle is not sold.
    bool hasBadPrice = false;
    std::string deeplink;
    int priceCoins = 0;
    int priceGems = 0;
    std::string bundleIAP;
    std::string lastBundleIAP;
    bool executeBundle = false;

    /// A store bundle from the moment it is bought until the store answers.
    struct Purchase {
        std::string deeplink;
        int priceCoins = 0;
        int priceGems = 0;
        std::string productId;
        std::vector<AssetRef<ShopItem>> goods;
    } bought;

    void clearOffer() {
        isBundle = hasBadPrice = false;
        priceCoins = priceGems = 0;
        bundleIAP.clear();
        lastBundleIAP.clear();
    }
};

PendingBundle& pending() { return runState<PendingBundle>(); }

bool isKnownSkill(const std::string& id) { return GameData::Instance()->getSkills()->SkillsDictionary.contains(id); }

AssetRef<TokenCurrencyChest> shopChest(std::string_view name) {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return nullptr;
    for (const AssetRef<TokenCurrencyChest>& chest : shop->Chests) {
        if (chest && toLower(chest->ChestName) == toLower(name)) return chest;
    }
    return nullptr;
}

/// The weapon whose table row is "WEAPON_PLAYER_" + id, else the skill of that id.
AssetRef<Skill> weaponSkill(const std::string& id) {
    if (const std::optional<WeaponIds> weapon = parseEnum<WeaponIds>("WEAPON_PLAYER_" + id)) {
        if (const WeaponSpecs* row = WeaponConfig::getSpecs(*weapon); row && row->WeaponSkill) return row->WeaponSkill;
    }
    const auto& skills = GameData::Instance()->getSkills()->SkillsDictionary;
    return skills.contains(id) ? skills.at(id) : nullptr;
}

/// The two forms of a page of the social network; both are empty for any other address.
std::pair<std::string, std::string> appAndWebForms(const std::string& link) {
    std::string app, web;
    if (link.starts_with(kAppScheme)) {
        app = link;
        web = replaceAll(replaceAll(link, kAppProfile, kWebAddress), kAppScheme, kWebAddress);
    } else if (const std::size_t host = link.find(kWebHost); host != std::string::npos) {
        web = link;
        std::size_t from = host;
        if (from >= 4 && link.compare(from - 4, 4, "www.") == 0) from -= 4;
        std::string page = link.substr(0, from) + "profile?id=" + link.substr(host + kWebHost.size());
        for (const std::string_view scheme : {"https://", "http://"}) {
            if (toLower(page).starts_with(scheme)) page.erase(0, scheme.size());
        }
        app = std::string(kAppScheme) + page;
    }
    while (app.ends_with('/')) app.pop_back();
    return {app, web};
}

/// The address goes to the system as it stands, as one argument: it is a scheme, "://" and no blanks.
void openURL(const std::string& link) {
    if (!DeeplinkCommand::isAddress(link))
        return Debug::LogWarning("A deep link holds no address it can open: " + link);
    const auto [app, web] = appAndWebForms(link);
    DeviceService& device = service<DeviceService>();
    if (app.empty() && web.empty()) return device.openAddress(link);
    const float before = Time::realNow();
    device.openAddress(app);
    if (Time::realNow() - before <= kAppOpenSeconds) device.openAddress(web);
}

void run(const DeeplinkCommand& command, std::vector<AssetRef<TokenCurrencyChest>>& chests) {
    GameData& hub = *GameData::Instance();
    const std::string keyword = command.keyword();
    const auto grant = [&](auto&& give) {
        if (const std::optional<int> amount = command.grantAmount()) give(*amount);
    };
    if (keyword == "addcoins") {
        grant([&](int amount) { hub.addCoins(amount, kGrantSource, true); });
    } else if (keyword == "addgems") {
        grant([&](int amount) { hub.addGems(amount, kGrantSource, true); });
    } else if (keyword == "addcrystals") {
        grant([&](int amount) { hub.addCrystals(amount, kGrantSource); });
    } else if (keyword == "addxp") {
        grant([&](int amount) { hub.addXp(amount); });
    } else if (keyword == "addtoken") {
        if (const std::optional<std::string> id = command.knownId(&isKnownSkill)) {
            if (const std::optional<int> count = command.tokenCount()) hub.addTokens(*id, *count);
        }
        hub.SendSkillStatusEvent();
    } else if (keyword == "addweapon") {
        if (const std::optional<std::string> id = command.knownId(&isKnownSkill)) {
            hub.AddBoughtSkillId(*id);
            hub.savePlayerData();
        }
    } else if (keyword == "addchest") {
        if (const AssetRef<TokenCurrencyChest> chest = shopChest(command.word(1))) {
            chests.push_back(chest);
        } else {
            Debug::LogWarning("A deep link names no chest of the shop: " + command.word(1));
        }
    } else if (keyword == "setarmourtier") {
        grant([&](int tier) { hub.setPlayerArmourTier(tier); });
    } else if (keyword == "setrobottier") {
        grant([&](int tier) { hub.setRobotTier(tier); });
    } else if (DeeplinkCommand::isBundleWord(keyword) || keyword == "addskills") {
        // Read before the link runs, or only part of a bundle's goods.
    } else if (command.text().find("://") != std::string::npos) {
        openURL(command.text());
    } else {
        Debug::LogWarning("Skipping the unknown deep-link command " + keyword);
    }
}

/// What a bundle's command sells, or none.
AssetRef<ShopItem> goodsOf(const DeeplinkCommand& command) {
    const std::string keyword = command.keyword();
    const std::string id = toUpper(command.word(1));
    const auto item = [&](const std::string& name) {
        AssetRef<ShopItem> goods = makeAsset<ShopItem>(name);
        goods->Name = name;
        goods->PurchaseSource = kGrantSource;
        return goods;
    };
    const std::optional<int> amount =
        keyword.starts_with("add") || keyword.starts_with("set") ? command.grantAmount() : std::nullopt;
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
    // Goods hold no experience: the bundle's link gives it when the store delivers.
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
        const AssetRef<Skill> skill = id.empty() ? nullptr : weaponSkill(id);
        if (!skill) return nullptr;
        AssetRef<ShopItem> goods = item("DEEPLINK_OFFER_" + id);
        goods->Skills = {skill};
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

/// Chests still waiting in an open panel are kept; the link's own open after them.
void openChests(std::vector<AssetRef<TokenCurrencyChest>> chests) {
    if (chests.empty()) return;
    const Ref<ShopManager> shop = ShopManager::Instance();
    const Ref<ChestOpeningPanelHandler> panel = shop ? shop->ChestOpeningPanel : nullptr;
    if (!panel) {
        return Debug::LogErrorFormat(
            "Deeplink::execute() error[code 1]: ShopManager is null: {0}, or one of its members, assignment failed. "
            "ChestOpeningPanel: {1}",
            shop ? shop->object().name() : "", "");
    }
    if (!panel->object().isActiveSelf()) panel->ChestsConfigs.clear();
    for (AssetRef<TokenCurrencyChest>& chest : chests) panel->ChestsConfigs.push_back(std::move(chest));
    panel->object().setActive(true);
}

}  // namespace

void Deeplink::describe(Type<Deeplink>& type) {
    DESCRIBE_FIELDS(type, panelsManager, navigationBar, gearPanel, gearButton, shopPanel, shopButton, weaponsPanel,
                    weaponsButton, skillsPanel, skillsButton, spaceBasePanel, spaceBaseButton, liveEventsPanel,
                    liveEventsButton, galaxyMapPanel, galaxyMapButton, dailyTasksPanel, shopPurchaser);
    DESCRIBE_METHODS(type, PurchaseComplete, PurchaseFailed);
}

Ref<Deeplink> Deeplink::Instance() { return pending().instance; }

void Deeplink::onCreate() {
    if (pending().instance) return destroy(Ref(object()));
    pending().instance = this;
}

void Deeplink::onDestroy() {
    if (pending().instance == this) pending().instance = nullptr;
}

const std::vector<AssetRef<ShopItem>>& Deeplink::DeepLinkShopItems() { return pending().bought.goods; }

const std::string& Deeplink::DeepLinkProductId() { return pending().bought.productId; }

void Deeplink::execute(std::string_view deeplink, bool executeBundle) {
    PendingBundle& bundle = pending();
    if (!executeBundle) bundle.clearOffer();
    // A bundle that is carried out sells what follows its word "bundle"; what comes before was given already.
    bool isPastBundleWord = !executeBundle;
    std::vector<AssetRef<TokenCurrencyChest>> chests;
    for (const std::string& text : split(deeplink, ';')) {
        const DeeplinkCommand command(text);
        const std::string keyword = command.keyword();
        if (!executeBundle) {
            if (keyword == "bundle") {
                bundle.isBundle = true;
                bundle.deeplink = deeplink;
            } else if (keyword == "coinsprice" || keyword == "gemsprice") {
                const std::optional<int> price = command.grantAmount();
                bundle.hasBadPrice = bundle.hasBadPrice || !price;
                (keyword == "coinsprice" ? bundle.priceCoins : bundle.priceGems) = price.value_or(0);
            } else if (keyword == "iap") {
                bundle.bundleIAP = command.word(1);
            }
            if (bundle.isBundle) continue;
        } else if (!isPastBundleWord) {
            isPastBundleWord = keyword == "bundle";
            continue;
        }
        if (keyword.empty()) continue;
        if (keyword.starts_with("menu")) {
            runMenuCommand(keyword);
        } else {
            run(command, chests);
        }
    }
    openChests(std::move(chests));
    GameData::Instance()->savePlayerData();
    if (executeBundle) return;
    bundle.executeBundle = bundle.isBundle && !bundle.hasBadPrice;
    if (bundle.hasBadPrice) Debug::LogWarning("A deep-link bundle with a price that is no amount is not sold");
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
        if (AssetRef<ShopItem> item = goodsOf(command)) goods.push_back(std::move(item));
    }
    return goods;
}

/// The first frame points the purchaser at the bundle's product, and the next one sells the bundle.
void Deeplink::onLateUpdate() {
    PendingBundle& bundle = pending();
    if (!bundle.executeBundle) return;
    if (!bundle.bundleIAP.empty()) {
        if (shopPurchaser) {
            shopPurchaser->ChangeProductID(bundle.bundleIAP);
            shopPurchaser->GenerateListOfProducts();
        }
        bundle.lastBundleIAP = std::exchange(bundle.bundleIAP, {});
        return;
    }
    bundle.executeBundle = false;
    GameData& hub = *GameData::Instance();
    if (hub.getCoins() < bundle.priceCoins || hub.getGems() < bundle.priceGems) {
        Debug::Log("A deep-link bundle that the player cannot afford is dropped");
        bundle.clearOffer();
        return;
    }
    if (!bundle.lastBundleIAP.empty()) return buyBundle();
    if (bundle.priceCoins > 0) hub.spendCoins(bundle.priceCoins);
    if (bundle.priceGems > 0) hub.spendGems(bundle.priceGems);
    execute(bundle.deeplink, true);
}

/// The store asks the player to pay; the price and the goods wait for its answer.
void Deeplink::buyBundle() {
    PendingBundle& bundle = pending();
    const std::string productId = std::exchange(bundle.lastBundleIAP, {});
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop || !shopPurchaser) return Debug::LogWarning("A deep-link bundle for the store waits for no store");
    if (shop->IsDeeplinkPurchase || !shopPurchaser->IsPurchaserReady())
        return Debug::LogWarning("A deep-link bundle is dropped, since another one is being bought");

    bundle.bought = {bundle.deeplink, bundle.priceCoins, bundle.priceGems, productId,
                     generateShopItemsFromDeeplink(bundle.deeplink)};
    shop->IsPurchase = false;
    shop->IsDeeplinkPurchase = true;
    // Kept in the profile too, for a delivery that comes after a restart.
    ShopOffer offer;
    offer.Name = kOfferName;
    offer.ShopItems = bundle.bought.goods;
    const std::string prefix = ShopManager::GetProductIdPrefix();
    shop->GeneratePotencialPurchaseOffer(productId.starts_with(prefix) ? productId.substr(prefix.size()) : productId,
                                         productId, offer);
    shop->SavePotencialPurchaseOffer(kOfferName, offer.ShopItems);
    shopPurchaser->SetBackgroundFade(true);
    shopPurchaser->BuyProductID(productId);
    if (!shopPurchaser->IsPurchaserReady()) return;
    // Refused, with a popup: nothing was bought.
    forgetBundlePurchase();
    shop->ResetPotencialPurchaseOffer(true);
}

void Deeplink::PurchaseComplete() {
    PendingBundle::Purchase bought = std::exchange(pending().bought, {});
    const Ref<ShopManager> shop = ShopManager::Instance();
    const bool isThisBundle = shop && shop->GetPurchaseArgs() && shop->GetPurchaseArgs()->id == bought.productId;
    if (isThisBundle) {
        GameData& hub = *GameData::Instance();
        // Paid for in money as well, so whatever the balances hold of the price is taken, and the goods are given.
        if (bought.priceCoins > 0) hub.spendCoins(std::min(bought.priceCoins, std::max(hub.getCoins(), 0)));
        if (bought.priceGems > 0) hub.spendGems(std::min(bought.priceGems, std::max(hub.getGems(), 0)));
        execute(bought.deeplink, true);
    } else {
        Debug::LogWarning("A delivery that is not the deep-link bundle being bought is not given as one");
    }
    forgetBundlePurchase();
}

void Deeplink::PurchaseFailed() {
    if (shopPurchaser) shopPurchaser->SetBackgroundFade(false);
    forgetBundlePurchase();
}

void Deeplink::forgetBundlePurchase() {
    pending().bought = {};
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->IsDeeplinkPurchase = false;
    if (shopPurchaser) shopPurchaser->ResetPurchaser();
}

void Deeplink::runMenuCommand(std::string_view keyword) {
    const std::pair<std::string_view, std::pair<Ref<MenuPanel>, Ref<NavigationButton>>> panels[] = {
        {"menugear", {gearPanel, gearButton}},
        {"menushop", {shopPanel, shopButton}},
        {"menuweapons", {weaponsPanel, weaponsButton}},
        {"menuskills", {skillsPanel, skillsButton}},
        {"menuspacebase", {spaceBasePanel, spaceBaseButton}},
        {"menuliveevents", {liveEventsPanel, liveEventsButton}},
    };
    for (const auto& [name, panel] : panels) {
        if (name == keyword) return changeMenuPanel(panel.first, panel.second);
    }
    const std::string_view tabs[] = {"menudailyrewards", "menudailytasks", "menueventrewards"};
    for (std::size_t tab = 0; tab < std::size(tabs); ++tab) {
        if (tabs[tab] == keyword) return static_cast<void>(start(showDailyTasksPanel(static_cast<int>(tab))));
    }
    Debug::LogWarning("Skipping the unknown deep-link command " + std::string(keyword));
}

void Deeplink::changeMenuPanel(const Ref<MenuPanel>& menuPanel, const Ref<NavigationButton>& navigationButton) {
    if (!menuPanel || !panelsManager) return Debug::LogWarning("A deep link asks for a menu panel that is not here");
    panelsManager->ChangeActivePanel(menuPanel);
    if (navigationButton && navigationBar) navigationBar->ChangeActiveButton(navigationButton);
}

Routine Deeplink::showDailyTasksPanel(int tabIndex) {
    changeMenuPanel(galaxyMapPanel, galaxyMapButton);
    if (!dailyTasksPanel) {
        Debug::LogWarning("A deep link asks for the daily login popup, which is not here");
        co_return;
    }
    dailyTasksPanel->setActive(true);
    co_await nextFrame();
    // TODO(rewards): DailyLoginPopup::TabPress(tabIndex) on the popup.
    static_cast<void>(tabIndex);
}

}  // namespace corvane
