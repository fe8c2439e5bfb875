#include "shell/deep_links/deeplink.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "rewards/daily/daily_login_popup.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/deep_links/deeplink_amounts.h"
#include "shell/deep_links/deeplink_command.h"
#include "shell/deep_links/deeplink_goods.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_manager.h"
#include "shop/store/shop_purchaser.h"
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
    bool _isBundle = false;
    std::string _bundleDeeplink;
    int _bundlePriceCoins = 0;
    int _bundlePriceGems = 0;
    std::string _bundleIAP;
    std::string _lastBundleIAP;
    bool _executeBundle = false;

    /// A store bundle from the moment it is bought until the store answers.
    struct Purchase {
        std::string deeplink;
        std::string productId;
        std::vector<AssetRef<ShopItem>> deepLinkShopItems;
        int paidCoins = 0;
        int paidGems = 0;
    } bought;
};

PendingBundle& pending() { return runState<PendingBundle>(); }

/// What the profile holds for the store's purchases that may still be delivered.
struct KeptOffers {
    KeptPurchaseOffer current;
    std::vector<KeptPurchaseOffer> others;

    static KeptOffers of(GameData& hub) {
        return {{hub.CurrentOfferName(), hub.CurrentOfferProductId(), hub.CurrentOfferItems(), hub.CurrentOfferGoods(),
                 hub.CurrentOfferLink()},
                hub.OtherOffersInFlight()};
    }

    void putBack(GameData& hub) const {
        hub.CurrentOfferName() = current.name;
        hub.CurrentOfferProductId() = current.productId;
        hub.CurrentOfferItems() = current.items;
        hub.CurrentOfferGoods() = current.goods;
        hub.CurrentOfferLink() = current.link;
        hub.OtherOffersInFlight() = others;
    }
};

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
    const float before = Time::now();
    device.openAddress(app);
    if (Time::now() - before <= kAppOpenSeconds) device.openAddress(web);
}

/// A price below 0 pays the player, who cannot be paid more than a balance holds.
bool payingWraps(int balance, int price) { return std::int64_t{balance} - price > INT_MAX; }

void run(const DeeplinkCommand& command, std::vector<AssetRef<TokenCurrencyChest>>* chests) {
    GameData& hub = *GameData::Instance();
    const std::string keyword = command.keyword();
    const std::string id = toUpper(command.word(1));
    if (keyword == "addcoins") {
        hub.addCoins(heldChange(command, hub), kGrantSource, true);
    } else if (keyword == "addgems") {
        hub.addGems(heldChange(command, hub), kGrantSource, true);
    } else if (keyword == "addcrystals") {
        hub.addCrystals(heldChange(command, hub), kGrantSource);
    } else if (keyword == "addxp") {
        hub.addXp(heldChange(command, hub));
    } else if (keyword == "addtoken") {
        if (command.wordCount() > 1) hub.addTokens(id, heldChange(command, hub));
        hub.SendSkillStatusEvent();
    } else if (keyword == "addweapon") {
        if (id.empty()) return;
        hub.AddBoughtSkillId(id);
        hub.savePlayerData();
    } else if (keyword == "addchest") {
        const AssetRef<TokenCurrencyChest> chest = shopChest(command.word(1));
        if (chest && chests) chests->push_back(chest);
    } else if (keyword == "setarmourtier") {
        hub.setPlayerArmourTier(command.amount());
    } else if (keyword == "setrobottier") {
        hub.setRobotTier(command.amount());
    } else if (keyword == "bundle" || keyword == "coinsprice" || keyword == "gemsprice" || keyword == "iap" ||
               keyword == "addskills") {
        // Read before the link runs, or only a part of a bundle's goods.
    } else if (command.text().find("://") != std::string::npos) {
        openURL(command.text());
    }
}

constexpr std::string_view kMenuCommands[] = {"menugear",         "menushop",       "menuweapons",
                                              "menuskills",       "menuspacebase",  "menuliveevents",
                                              "menudailyrewards", "menudailytasks", "menueventrewards"};

bool isMenuCommand(std::string_view keyword) {
    return std::ranges::find(kMenuCommands, keyword) != std::end(kMenuCommands);
}

/// The name of a reference for the error that lists them; empty when it is none.
std::string nameOf(const Ref<Component>& reference) { return reference ? reference->object().name() : ""; }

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

const std::vector<AssetRef<ShopItem>>& Deeplink::DeepLinkShopItems() { return pending().bought.deepLinkShopItems; }

const std::string& Deeplink::DeepLinkProductId() { return pending().bought.productId; }

void Deeplink::execute(std::string_view deeplink, bool executeBundle) {
    runCommands(deeplink, executeBundle, this, true);
    PendingBundle& bundle = pending();
    bundle._executeBundle = bundle._isBundle && !executeBundle;
}

void Deeplink::runCommands(std::string_view deeplink, bool executeBundle, const Ref<Deeplink>& menu,
                           bool reportsMissingPanel) {
    const Ref<ShopManager> shop = ShopManager::Instance();
    const Ref<ChestOpeningPanelHandler> panel = shop ? shop->ChestOpeningPanel : nullptr;
    if (!panel && reportsMissingPanel) {
        Debug::LogErrorFormat(
            "Deeplink::execute() error[code 1]: ShopManager is null: {0}, or one of its members, "
            "assignment failed. ChestOpeningPanel: {1}",
            nameOf(shop), nameOf(panel));
    }
    // A panel that is open keeps the chests it still shows, which were earned already.
    if (panel && !panel->object().isActiveSelf()) panel->ChestsConfigs.clear();

    if (!executeBundle) forgetBundleWords();
    std::vector<AssetRef<TokenCurrencyChest>> chests;
    for (const std::string& text : split(deeplink, ';')) {
        const DeeplinkCommand command(text);
        const std::string keyword = command.keyword();
        // From the word "bundle" on, a link read for the first time is kept, not run.
        if (!executeBundle && readBundleWord(command, deeplink)) continue;
        if (keyword.empty()) continue;
        if (!isMenuCommand(keyword)) {
            run(command, panel ? &chests : nullptr);
        } else if (menu) {
            menu->runMenuCommand(keyword);
        }
    }

    if (!panel && reportsMissingPanel) {
        Debug::LogError(
            "Deeplink::execute() error[code 2]: ShopManager is null, or one of its members, assignment failed.");
    }
    // The link's chests open after it.
    if (panel && !chests.empty()) {
        for (AssetRef<TokenCurrencyChest>& chest : chests) panel->addChest(std::move(chest));
        panel->object().setActive(true);
    }
    GameData::Instance()->savePlayerData();
}

void Deeplink::forgetBundleWords() {
    PendingBundle& bundle = pending();
    bundle._isBundle = false;
    bundle._bundlePriceCoins = bundle._bundlePriceGems = 0;
}

bool Deeplink::readBundleWord(const DeeplinkCommand& command, std::string_view deeplink) {
    PendingBundle& bundle = pending();
    const std::string keyword = command.keyword();
    if (keyword == "bundle") {
        bundle._isBundle = true;
        bundle._bundleDeeplink = deeplink;
    } else if (keyword == "coinsprice") {
        bundle._bundlePriceCoins = command.amount();
    } else if (keyword == "gemsprice") {
        bundle._bundlePriceGems = command.amount();
    } else if (keyword == "iap") {
        bundle._bundleIAP = command.word(1);
    }
    return bundle._isBundle;
}

// A delivery after a restart may come before the menu has given the store its chest panel.
void Deeplink::carryOutPaidBundle(std::string_view deeplink) { runCommands(deeplink, true, Instance(), false); }

std::optional<std::string> Deeplink::takeBundleBoughtAs(std::string_view fullId) {
    if (fullId.empty()) return std::nullopt;
    std::optional<std::string> link;
    PendingBundle& bundle = pending();
    if (bundle.bought.productId == fullId) link = std::exchange(bundle.bought, {}).deeplink;
    // What the profile kept for a delivery after a restart.
    GameData& hub = *GameData::Instance();
    if (const std::optional<KeptPurchaseOffer> offer = hub.KeptOfferFor(fullId); offer && offer->name == kOfferName) {
        std::string kept = hub.TakeKeptLink(fullId);
        if (!link && !kept.empty()) link = std::move(kept);
    }
    return link;
}

/// The first frame points the purchaser at the bundle's product, and the next one sells the bundle.
void Deeplink::onLateUpdate() {
    PendingBundle& bundle = pending();
    if (!bundle._executeBundle) return;
    if (!bundle._bundleIAP.empty()) {
        if (shopPurchaser) {
            shopPurchaser->ChangeProductID(bundle._bundleIAP);
            shopPurchaser->GenerateListOfProducts();
        }
        bundle._lastBundleIAP = std::exchange(bundle._bundleIAP, {});
        return;
    }
    bundle._executeBundle = false;
    GameData& hub = *GameData::Instance();
    if (hub.getCoins() < bundle._bundlePriceCoins || hub.getGems() < bundle._bundlePriceGems) return;
    if (payingWraps(hub.getCoins(), bundle._bundlePriceCoins) || payingWraps(hub.getGems(), bundle._bundlePriceGems))
        return;
    hub.spendCoins(bundle._bundlePriceCoins);
    hub.spendGems(bundle._bundlePriceGems);
    if (bundle._lastBundleIAP.empty()) return execute(bundle._bundleDeeplink, true);
    buyBundle();
}

namespace {

/// A price below 0 paid the player, and comes back as a take-back of at most what the player holds.
void giveBack(GameData& hub, int paidCoins, int paidGems) {
    if (paidCoins != 0) hub.addCoins(takeAtMostHeld(paidCoins, hub.getCoins()), kGrantSource, false);
    if (paidGems != 0) hub.addGems(takeAtMostHeld(paidGems, hub.getGems()), kGrantSource, false);
}

}  // namespace

/// The store asks the player to pay; the goods wait for its answer.
void Deeplink::buyBundle() {
    PendingBundle& bundle = pending();
    const std::string productId = std::exchange(bundle._lastBundleIAP, {});
    if (shopPurchaser && !shopPurchaser->IsPurchaserReady()) {
        // The store still has an earlier bundle to answer for. That one keeps its link and what the profile holds for
        // it; this one is turned down, and its prices come back.
        GameData& hub = *GameData::Instance();
        giveBack(hub, bundle._bundlePriceCoins, bundle._bundlePriceGems);
        if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->ShowPopupShopIsNotInitialized();
        return;
    }
    bundle.bought = {bundle._bundleDeeplink, productId, {}, bundle._bundlePriceCoins, bundle._bundlePriceGems};
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop || !shopPurchaser) {
        Debug::LogWarning("A deep-link bundle for the store waits for no store");
        return PurchaseFailed();
    }
    shop->IsPurchase = false;
    shop->IsDeeplinkPurchase = true;
    bundle.bought.deepLinkShopItems = generateShopItemsFromDeeplink(bundle._bundleDeeplink);
    const KeptOffers kept = KeptOffers::of(*GameData::Instance());
    // Kept in the profile too: a delivery that comes after a restart is given by the same link.
    ShopOffer offer;
    offer.Name = kOfferName;
    offer.ShopItems = bundle.bought.deepLinkShopItems;
    const std::string prefix = ShopManager::GetProductIdPrefix();
    shop->GeneratePotencialPurchaseOffer(productId.starts_with(prefix) ? productId.substr(prefix.size()) : productId,
                                         productId, offer);
    shop->SavePotencialPurchaseOffer(kOfferName, offer.ShopItems);
    GameData::Instance()->CurrentOfferLink() = bundle.bought.deeplink;
    shopPurchaser->SetBackgroundFade(true);
    shopPurchaser->BuyProductID(productId);
    if (!shopPurchaser->IsPurchaserReady()) return;
    // Refused, with a popup: nothing was bought now. What the profile held for the purchases on their way comes back
    // as it was, since an earlier purchase of this product, of other goods too, may have been paid for and still be
    // on its way.
    PurchaseFailed();
    shop->dropOfferInFlight();
    kept.putBack(*GameData::Instance());
    GameData::Instance()->savePlayerData();
}

void Deeplink::PurchaseComplete() {
    const Ref<ShopManager> shop = ShopManager::Instance();
    const std::optional<std::string> link =
        shop && shop->GetPurchaseArgs() ? takeBundleBoughtAs(shop->GetPurchaseArgs()->id) : std::nullopt;
    if (link) {
        execute(*link, true);
    } else {
        Debug::LogWarning("A delivery that is not the deep-link bundle being bought is not given as one");
    }
    forgetBundlePurchase();
}

/// The prices were taken before the store was asked, so a purchase that did not happen gives them back.
void Deeplink::PurchaseFailed() {
    PendingBundle& bundle = pending();
    GameData& hub = *GameData::Instance();
    giveBack(hub, bundle.bought.paidCoins, bundle.bought.paidGems);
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
    if (const Ref<DailyLoginPopup> popup = dailyTasksPanel->find<DailyLoginPopup>()) popup->TabPress(tabIndex);
}

}  // namespace corvane
