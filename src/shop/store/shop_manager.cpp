// The store manager: the store, and the road of a delivered purchase.

#include "shop/store/shop_manager.h"

#include <cmath>

#include "backend/game/kvel_manager.h"
#include "engine/core/text.h"
#include "engine/data/settings.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/scene/scenes.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "services/services.h"
#include "services/store/product_catalog.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/crash_reports/crash_report_helper.h"
#include "shell/deep_links/deeplink.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shell/social/social_network_manager.h"
#include "shell/transitions/fade_manager.h"
#include "shop/offers/shop_custom_offer_tile_handler.h"
#include "shop/offers/shop_special_offer_tile_handler.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_purchaser.h"
#include "state/console_command_manager.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr float kDelayedSaveSeconds = 1;

std::string withoutPrefix(std::string_view fullId) {
    std::string id(fullId);
    const std::string prefix = ShopManager::GetProductIdPrefix();
    for (std::size_t at = id.find(prefix); at != std::string::npos; at = id.find(prefix)) id.erase(at, prefix.size());
    return id;
}

void hideFade() {
    if (const Ref<FadeManager> fades = FadeManager::Instance()) setActiveIfAny(fades->Fade, false);
}

}  // namespace

void ShopManager::describe(Type<ShopManager>& type) {
    DESCRIBE_FIELDS(type, sceneAssignedToTheShop, MediumHCPack, GemPackGoods, ChestOpeningPanel, Chests);
}

void ShopManager::onCreate() {
    // Nothing is sold before the first mission has been played.
    if (!GameData::Instance()->tutorialFirstGameplayCompleted()) return destroy(object());
    if (!claimInstance()) return;
    showNativePopup = RemoteConfigManager::GetResourceAttribute("InternetConnectionPopup", "ShowNativePopup", false);
    Initialize();
}

void ShopManager::onAppPause(bool isPaused) {
    if (!isPaused && !IsInitialized()) Initialize();
}

void ShopManager::Initialize() {
    if (IsInitialized()) return;
    if (!recentlyUsedPurchaser) recentlyUsedPurchaser = object().add<ShopPurchaser>();

    std::vector<ProductDefinition> definitions;
    if (const AssetRef<ProductCatalog> catalogue = ProductCatalog::load()) {
        for (CatalogItem& item : catalogue->products) {
            item.id = GetProductIdPrefix() + withoutPrefix(item.id);
            definitions.push_back({item.id, item.type});
        }
    }
    service<StoreService>().initialize(std::move(definitions),
                                       {.initialized = {this, &ShopManager::OnInitialized},
                                        .initializeFailed = {this, &ShopManager::OnInitializeFailed},
                                        .processPurchase = {this, &ShopManager::processPurchase},
                                        .purchaseFailed = {this, &ShopManager::OnPurchaseFailed}});
    registerCommands();
    InitializationCompleted();
}

void ShopManager::InitializeAgain() {
    storeReady = false;
    Initialize();
}

const StoreProduct* ShopManager::GetProduct(std::string_view fullId) const {
    if (!storeReady || fullId.empty()) return nullptr;
    return service<StoreService>().product(fullId);
}

void ShopManager::InitiatePurchaseOnShopManager(const StoreProduct& product) {
    service<StoreService>().buy(product.id);
}

void ShopManager::OnInitialized() {
    storeReady = true;
    ProductCatalogCompleted();
    UpdateSubscriptionInformation();
    // The store remembers what was bought, so the flag comes back at every launch.
    const StoreProduct* noAds = GetProduct(GetProductIdPrefix() + std::string(kNoAdsSuffix));
    if (noAds && noAds->hasReceipt()) AdsRemoved = true;
    CrashReportHelper::SetKeyValue("SHOP_Initialized", true);
    CrashReportHelper::Log("SHOP Initialized");
}

void ShopManager::processPurchase(const StorePurchase& purchase, PurchaseProcessingResult& result) {
    result = ProcessPurchase(purchase);
}

PurchaseProcessingResult ShopManager::ProcessPurchase(const StorePurchase& purchase) {
    const std::string& fullId = purchase.product.id;
    const std::string productSuffix = withoutPrefix(fullId);
    GameData& hub = *GameData::Instance();

    // Delivered again, after its goods were saved but before the store heard of it. A restore is delivered under the
    // id of the purchase, and gives only what cannot be had twice.
    if (!purchase.isRestore && contains(hub.GrantedStoreTransactions(), purchase.product.transactionId)) {
        confirmOnceSaved(purchase.product);
        return PurchaseProcessingResult::Pending;
    }
    // Chests and buildings need the shop's scene, so the goods wait for it; the store keeps the purchase meanwhile.
    if (!isInShopScene()) {
        start(LoadSceneAssignedToTheShop(purchase));
        return PurchaseProcessingResult::Pending;
    }

    const float price = GetProductLocalizedPrice(productSuffix);
    const float rate = GetLocalCurrencyToDollarConversionRate();
    const float dollarPrice = std::isfinite(rate) ? price * rate : 0;

    if (TryEnableAdsRemoved(fullId)) {
        VerifiedPurchase();
        AnalyticsManager::SendIAPEvent(1, fullId, price, purchase.product.isoCurrencyCode);
        AnalyticsManager::UpdateUserProperties();
        // The purchase flags and the offer in flight stay as they were. No purchaser waits for it: it is no entry of
        // their list, so they refuse it.
        return PurchaseProcessingResult::Complete;
    }

    CrashReportHelper::SetKeyValue("Purchasing_Now", true);
    CrashReportHelper::Log("User starts microtransaction.");
    if (!potentialPurchaseOffer) GeneratePotencialPurchaseOffer(productSuffix, fullId, std::nullopt);

    if (!RemoteConfigManager::isInitializedAndDownloadedResources()) {
        CrashReportHelper::SetKeyValue("Purchasing_Now", false);
        CrashReportHelper::Log("User ends microtransaction.");
        CrashReportHelper::SetKeyValue("Total_Bought_IAPs", hub.getTotalNumberOfPurchasedIAPS());
        return PurchaseProcessingResult::Pending;
    }
    ProcessPurchaseSuccessful(purchase, productSuffix, dollarPrice);
    return PurchaseProcessingResult::Pending;
}

void ShopManager::ProcessPurchaseSuccessful(const StorePurchase& purchase, std::string_view productSuffix,
                                            float dollarPrice) {
    GameData& hub = *GameData::Instance();
    const bool isRestored = IsRestore || (purchase.isRestore && !isAskedFor(purchase.product));
    hub.AddVerifiedPurchase(productSuffix, dollarPrice);
    if (!isRestored) {
        AnalyticsManager::SendIAPEvent(1, purchase.product.id, GetProductLocalizedPrice(productSuffix),
                                       purchase.product.isoCurrencyCode);
        const std::int64_t now = Utils::getSystemTimestamp();
        hub.increaseTotalNumberOfPurchasedIAPS();
        AnalyticsManager::UpdateUserProperties();
        hub.setLastIAPTimestamp(now);
        const float spent = GetProductDollarPrice(purchase.product.id);
        hub.setTotalUSDSpent(hub.getTotalUSDSpent() + (std::isfinite(spent) ? spent : 0));
        hub.savePlayerData();
    }
    ProcessPurchaseInternal(purchase, isRestored);
    CrashReportHelper::SetKeyValue("Purchasing_Now", false);
    CrashReportHelper::Log("User ends microtransaction.");
    CrashReportHelper::SetKeyValue("Total_Bought_IAPs", hub.getTotalNumberOfPurchasedIAPS());
}

void ShopManager::ProcessPurchaseInternal(const StorePurchase& purchase, bool isRestored) {
    const StoreProduct& product = purchase.product;
    lastPurchase = product;
    VerifiedPurchase();

    if (isRestored && !isAskedFor(product) && product.type == ProductType::NonConsumable) {
        GameData::Instance()->TurnOnNewOfferForRestore();
        RestorePurchase(purchase);
        if (isOfferHeldFor(product)) ResetPotencialPurchaseOffer(false);
    } else {
        // A purchaser that waits for this product grants it, through its tile or by itself. When none does, as when
        // the tile is hidden or the purchase was made in an earlier run, the goods are given here.
        // A subscription gives its goods by claims, and a restore only what cannot be had twice.
        const bool isHeld = isOfferHeldFor(product);
        claimedInDelivery = false;
        bool wasAsked = isAskedFor(product);
        PurchaseCompleted(product);
        wasAsked = wasAsked || claimedInDelivery;
        const bool isForSale = product.type != ProductType::Subscription && (wasAsked || !isRestored);
        if (!claimedInDelivery && isForSale) grantUnclaimed(product);
        // Another purchase that runs meanwhile keeps its flags and its offer.
        if (isHeld) ResetPotencialPurchaseOffer(true);
        GameData::Instance()->ForgetKeptOffer(product.id);
        if (wasAsked) endPurchase();
    }
    // A restore comes under the id of the purchase each time the store's cache has forgotten it.
    std::vector<std::string>& granted = GameData::Instance()->GrantedStoreTransactions();
    if (!contains(granted, product.transactionId)) granted.push_back(product.transactionId);
    scheduleDelayedSave();
    confirmOnceSaved(product);
}

void ShopManager::grantUnclaimed(const StoreProduct& product) {
    // A link's bundle is given by its link, as when the runner takes the delivery.
    if (const std::optional<std::string> link = Deeplink::takeBundleBoughtAs(product.id))
        return Deeplink::carryOutPaidBundle(*link);
    ConsumeItems(product, OfferBoughtAs(product).ShopItems, "");
}

bool ShopManager::isOfferHeldFor(const StoreProduct& product) const {
    return potentialPurchaseOffer && potentialPurchaseOffer->Id == product.id;
}

bool ShopManager::isAskedFor(const StoreProduct& product) const {
    if (IsDeeplinkPurchase && Deeplink::DeepLinkProductId() == product.id) return true;
    return IsPurchase && isOfferHeldFor(product);
}

/// Whichever way a purchase ended, nothing of it may be mistaken for the next one.
void ShopManager::endPurchase() {
    IsPurchase = false;
    IsDeeplinkPurchase = false;
}

void ShopManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    ShowPopupShopPurchaseFailed();
    PurchaseFaild(product, reason);
    // The store refuses a second purchase while one runs, and that one goes on. What the profile keeps for the product
    // stays, since an earlier purchase of it, a link's bundle too, may have been paid for and still be on its way.
    if (!potentialPurchaseOffer || isOfferHeldFor(product) || isAskedFor(product)) {
        endPurchase();
        dropOfferInFlight();
        GameData::Instance()->savePlayerData();
    }
    service<StoreService>().confirm(product);
}

void ShopManager::RestorePurchase(const StorePurchase& purchase) {
    const std::string productSuffix = withoutPrefix(purchase.product.id);
    GameData& hub = *GameData::Instance();
    // An id that holds this one, as "ext_off_10" holds "ext_off_1", counts as recording it already.
    const bool isRecorded = std::ranges::any_of(hub.GetRestoredPurchasesIds(), [&](const std::string& restored) {
        return restored.find(productSuffix) != std::string::npos;
    });
    if (!IsRemoveAllAdsProduct(purchase.product.id) && !isRecorded) hub.AddRestoredPurchase(productSuffix);
    RestoreProductsInGameShop(productSuffix);
    TryEnableAdsRemoved(purchase.product.id);
    hideFade();
    RefreshSpecialAndCustomOffers();
    if (!isRestorePopupVisible) ShowRestorePopup();
}

/// What was restored may have been the offer on show.
void ShopManager::RefreshSpecialAndCustomOffers() {
    if (const Ref<ShopSpecialOfferTileHandler> special = findAny<ShopSpecialOfferTileHandler>())
        special->ChangeDisplayedOffer();
    if (const Ref<ShopCustomOfferTileHandler> custom = findAny<ShopCustomOfferTileHandler>())
        custom->ChangeDisplayedOffer();
}

void ShopManager::RestoreProductsInGameShop(std::string_view productSuffix) {
    std::vector<std::string> kept;
    for (const ShopOffer& offer : predefinedOffers()) {
        const StoreProduct* product = GetProduct(GetProductIdPrefix() + offer.TransactionIdSuffix());
        if (!product || product->type == ProductType::Consumable || contains(kept, offer.TransactionIdSuffix()))
            continue;
        kept.push_back(offer.TransactionIdSuffix());
        if (offer.TransactionIdSuffix() != productSuffix) continue;
        for (const AssetRef<ShopItem>& goods : offer.ShopItems) {
            if (goods && goods->IsNonConsumable) goods->AssignItemToUserAccount(false);
        }
        return;
    }
    Debug::LogError("SHOP: ProcessRestored FAIL! Something went wrong!");
}

bool ShopManager::IsRemoveAllAdsProduct(std::string_view fullId) {
    return fullId == GetProductIdPrefix() + std::string(kNoAdsSuffix);
}

bool ShopManager::TryEnableAdsRemoved(std::string_view fullId) {
    if (!IsRemoveAllAdsProduct(fullId)) return false;
    AdsRemoved = true;
    return true;
}

bool ShopManager::isInShopScene() const { return contains(sceneAssignedToTheShop, Scenes::active()); }

/// A delivery in a mission ends it, and is granted in the menu.
Routine ShopManager::LoadSceneAssignedToTheShop(StorePurchase purchase) {
    GameData::Instance()->exitToMenu();
    co_await until([this] { return isInShopScene(); });
    PurchaseProcessingResult result = ProcessPurchase(purchase);
    if (result == PurchaseProcessingResult::Complete) service<StoreService>().confirm(purchase.product);
}

void ShopManager::ConsumeItems(const std::vector<AssetRef<ShopItem>>& goods, std::string_view sourceOverride,
                               bool fromSubscription) {
    goodsBeingGranted = goods;
    areChestsOfGrantOpened = false;
    for (const AssetRef<ShopItem>& item : goods) {
        if (!item) continue;
        item->PurchaseSource = sourceOverride.empty() ? "Purchase" : std::string(sourceOverride);
        item->AssignItemToUserAccount(fromSubscription);
    }
    goodsBeingGranted.clear();
    GameData::Instance()->savePlayerData();
    syncOnceSaved();
}

void ShopManager::ConsumeItems(const StoreProduct&, const std::vector<AssetRef<ShopItem>>& goods,
                               std::string_view sourceOverride) {
    ConsumeItems(goods, sourceOverride, false);
}

void ShopManager::ConsumeItem(const StoreProduct& product, const AssetRef<ShopItem>& goods) {
    ConsumeItems(product, {goods}, "");
}

void ShopManager::confirmOnceSaved(const StoreProduct& product) {
    toConfirm.push_back(product);
    GameData::Instance()->savePlayerData();
    if (!std::exchange(waitsForTheSave, true)) start(afterTheSave());
}

void ShopManager::syncOnceSaved() {
    syncsAfterTheSave = true;
    if (!std::exchange(waitsForTheSave, true)) start(afterTheSave());
}

/// The profile is written at the end of the frame; only then may the backend take it, and only once it has been written
/// may the store forget a purchase. While nothing can be saved, as when the settings file is read-only, the purchase
/// stays with the store, which delivers it again at the next start.
Routine ShopManager::afterTheSave() {
    co_await endOfFrame();
    waitsForTheSave = false;
    const Ref<KVELManager> backend = KVELManager::Instance();
    if (std::exchange(syncsAfterTheSave, false) && backend && SocialNetworkManager::IsLoggedIn())
        backend->SyncProfile();
    if (isProfileWritten()) {
        confirmSaved();
    } else if (!std::exchange(waitsForAWrite, true)) {
        start(confirmOnceWritten());
    }
}

Routine ShopManager::confirmOnceWritten() {
    co_await until(&ShopManager::isProfileWritten);
    waitsForAWrite = false;
    confirmSaved();
}

/// A save that fails leaves its changes to the next one, so a settings store that writes again holds them all.
bool ShopManager::isProfileWritten() {
    return settings().problem() == StorageProblem::none && !GameData::Instance()->isSaveRequested();
}

void ShopManager::confirmSaved() {
    for (const StoreProduct& product : std::exchange(toConfirm, {})) service<StoreService>().confirm(product);
}

void ShopManager::scheduleDelayedSave() {
    if (!std::exchange(saveDataToProfile, true)) start(SaveShopDataToProfile());
}

Routine ShopManager::SaveShopDataToProfile() {
    co_await realSeconds(kDelayedSaveSeconds);
    GameData::Instance()->savePlayerData();
    saveDataToProfile = false;
}

void ShopManager::registerCommands() {
    ConsoleCommandManager::RegisterConsoleCommand(
        "shopOfr",
        {this,
         [](const std::string&) {
             std::string listing;
             for (const StoreProduct& product : service<StoreService>().products())
                 listing += formatText("{0}: {1}\n", product.title, product.priceText);
             Debug::Log(listing);
         }},
        "displays all shop offers names and prices");
    ConsoleCommandManager::RegisterConsoleCommand(
        "shopInfo",
        {this,
         [](const std::string&) {
             std::string listing = "Verified purchases: ";
             for (const std::string& id : GameData::Instance()->GetVerifiedPurchasesIds())
                 listing += "\n" + GetProductIdPrefix() + id;
             Debug::Log(listing);
         }},
        "displays debug info about shop");
}

}  // namespace corvane
