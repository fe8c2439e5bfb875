#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "services/store/store_service.h"
#include "shop/store/shop_offer.h"
#include "state/persistent.h"

namespace corvane {

class ChestOpeningPanelHandler;
class PopupHandler;
class ShopItem;
class ShopPurchaser;
class TokenCurrencyChest;

/// The one listener of the store. It sells the catalogue, takes every delivered purchase, decides who grants its
/// goods, and confirms the purchase to the store once the goods are saved, so that what was paid for is given exactly
/// once: after a restart, in another scene or as a restore too.
class ShopManager : public Persistent<ShopManager> {
public:
    static void describe(Type<ShopManager>& type);
    /// False while there is no manager.
    static bool areAdsRemoved() { return Instance() && Instance()->AdsRemoved; }
    static std::string GetProductIdPrefix() { return "com.tolvengames.outercorvane."; }

    // The store.

    /// Does nothing once the store is ready.
    void Initialize();
    void ForceShopInitialize() { Initialize(); }
    /// Asks the store again even when it is ready, which has it deliver what its cache has forgotten.
    void InitializeAgain();
    bool IsInitialized() const { return storeReady; }
    /// None without a store or for an empty id.
    const StoreProduct* GetProduct(std::string_view fullId) const;
    void InitiatePurchaseOnShopManager(const StoreProduct& product);

    // The goods.

    /// Each with the override as its source, or "Purchase". Saves, and has the backend take the profile once written.
    void ConsumeItems(const std::vector<AssetRef<ShopItem>>& goods, std::string_view sourceOverride,
                      bool fromSubscription);
    void ConsumeItems(const StoreProduct& product, const std::vector<AssetRef<ShopItem>>& goods,
                      std::string_view sourceOverride);
    void ConsumeItem(const StoreProduct& product, const AssetRef<ShopItem>& goods);
    /// While `ConsumeItems` runs, the goods it grants; else empty.
    const std::vector<AssetRef<ShopItem>>& GoodsBeingGranted() const { return goodsBeingGranted; }
    /// True for the first that asks while `ConsumeItems` runs.
    bool openChestsOfGrantOnce() { return !std::exchange(areChestsOfGrantOpened, true); }

    /// The offer that the purchase of that product will grant: the one given, else the one kept for that product in the
    /// profile, a predefined one, or unknown goods.
    void GeneratePotencialPurchaseOffer(std::string_view productSuffix, std::string_view fullId,
                                        const std::optional<ShopOffer>& offer);
    /// What the delivered purchase of that product grants: the offer in flight when it is for that product, else what
    /// `GeneratePotencialPurchaseOffer` would find for it.
    ShopOffer OfferBoughtAs(const StoreProduct& product) const;
    /// Keeps the offer in the profile for the product of the one held, in case the store delivers after a restart.
    void SavePotencialPurchaseOffer(std::string_view offerName, const std::vector<AssetRef<ShopItem>>& goods);
    void ResetPotencialPurchaseOffer(bool saveProfile);
    /// None when no purchase is in flight.
    const PotentialPurchaseOffer* GetPotencialPurchaseOffer() const;

    /// The last delivered purchase.
    const std::optional<StoreProduct>& GetPurchaseArgs() const { return lastPurchase; }
    void SetPurchaseArgs(const StoreProduct& product) { lastPurchase = product; }

    void RestoreProductsInGameShop(std::string_view productSuffix);

    bool CanBeSaved(std::string_view fullId) const { return !IsRemoveAllAdsProduct(fullId); }
    static bool IsRemoveAllAdsProduct(std::string_view fullId);
    bool TryEnableAdsRemoved(std::string_view fullId);

    // Popups: one at a time.

    void ShowNoInternetPopup();
    void ShowPopupShopIsNotInitialized();
    void ShowPopupShopPurchaseFailed();
    void ShowPopupShopOfferFinished();
    void ClosePopup();
    void ShowRestorePopup();

    // The subscription.

    void UpdateSubscriptionInformation();
    const std::optional<SubscriptionInfo>& GetSubscriptionInfo() const { return info; }
    static bool checkIfProductIsAvailableForSubscriptionManager(std::string_view receipt);

    // Prices.

    /// The store's text, else that of "BUY_BUTTON".
    std::string GetLocalizedPriceString(std::string_view productSuffix) const;
    /// In the local currency; 0 for a product that the store does not know.
    float GetProductLocalizedPrice(std::string_view productSuffix) const;
    /// Not finite when the store gives the medium gem pack no price.
    float GetLocalCurrencyToDollarConversionRate() const;
    float GetProductDollarPrice(std::string_view fullId) const;
    /// Over the last five products first bought; 0 for a player who never paid.
    float GetAverageDollarPurchaseCost() const;

    bool IsPurchase = false;
    bool IsRestore = false;
    bool IsDeeplinkPurchase = false;
    /// Nothing reads it.
    bool IsFakePurchase = false;
    /// Follows the store's ownership of the no-ads product, from the moment the store is ready.
    bool AdsRemoved = false;

    /// Raised when initialisation is asked for, before the store answers.
    Event<> InitializationCompleted;
    Event<> ProductCatalogCompleted;
    /// To the purchasers: a delivered purchase and a failed one.
    Event<const StoreProduct&> PurchaseCompleted;
    Event<const StoreProduct&, PurchaseFailureReason> PurchaseFaild;
    Event<> VerifiedPurchase;

    /// The scenes in which a delivery is granted; elsewhere the game first goes back to the menu.
    std::vector<std::string> sceneAssignedToTheShop;
    /// Anchors the conversion to dollars.
    AssetRef<ShopItem> MediumHCPack;
    /// The goods of each plain gem pack, by the end of its product's id, for a pack that is delivered without the offer
    /// that its tile kept.
    OrderedMap<std::string, AssetRef<ShopItem>> GemPackGoods;
    /// Where bought chests open. The menu hands over its shop screen's.
    Ref<ChestOpeningPanelHandler> ChestOpeningPanel;
    /// The chests that the shop sells, which links name by their `ChestName`.
    std::vector<AssetRef<TokenCurrencyChest>> Chests;

private:
    friend class ShopPurchaser;
    friend class Deeplink;

    void onCreate() override;
    void onAppPause(bool isPaused) override;

    void OnInitialized();
    void OnInitializeFailed(StoreInitializationFailure) {}
    void processPurchase(const StorePurchase& purchase, PurchaseProcessingResult& result);
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase);
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason);

    void ProcessPurchaseSuccessful(const StorePurchase& purchase, std::string_view productSuffix, float dollarPrice);
    void ProcessPurchaseInternal(const StorePurchase& purchase, bool isRestored);
    void grantUnclaimed(const StoreProduct& product);
    bool isOfferHeldFor(const StoreProduct& product) const;
    /// The purchase asked for in this run is of this product. A delivery or a failure of another one, late or left from
    /// an earlier run, leaves that purchase and its offer alone.
    bool isAskedFor(const StoreProduct& product) const;
    void RestorePurchase(const StorePurchase& purchase);
    void RefreshSpecialAndCustomOffers();
    void endPurchase();
    /// Nothing is in flight any more. What the profile keeps for the product stays, for a purchase of it that was paid
    /// for earlier and is still on its way.
    void dropOfferInFlight() { potentialPurchaseOffer.reset(); }
    Routine LoadSceneAssignedToTheShop(StorePurchase purchase);
    bool isInShopScene() const;

    void confirmOnceSaved(const StoreProduct& product);
    void syncOnceSaved();
    Routine afterTheSave();
    Routine confirmOnceWritten();
    static bool isProfileWritten();
    void confirmSaved();
    void scheduleDelayedSave();
    Routine SaveShopDataToProfile();

    ShopOffer offerKeptFor(std::string_view fullId) const;
    std::vector<ShopOffer> predefinedOffers() const;
    void GenerateShopPopup(std::string_view header, std::string_view text, std::string_view objectName,
                           std::string_view button, std::string_view errorCode);
    void registerCommands();

    bool storeReady = false;
    bool showNativePopup = false;
    bool isRestorePopupVisible = false;
    bool saveDataToProfile = false;
    bool isGranting = false;
    /// A purchaser took the delivery being handed out.
    bool claimedInDelivery = false;
    bool waitsForTheSave = false;
    bool waitsForAWrite = false;
    bool syncsAfterTheSave = false;
    std::optional<PotentialPurchaseOffer> potentialPurchaseOffer;
    std::optional<StoreProduct> lastPurchase;
    std::optional<SubscriptionInfo> info;
    std::vector<AssetRef<ShopItem>> goodsBeingGranted;
    bool areChestsOfGrantOpened = false;
    std::vector<StoreProduct> toConfirm;
    Ref<PopupHandler> popupHandler;
    Ref<ShopPurchaser> recentlyUsedPurchaser;
};

}  // namespace corvane
