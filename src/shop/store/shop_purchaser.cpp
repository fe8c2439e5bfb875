#include "shop/store/shop_purchaser.h"

#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/text.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shell/localization/localizer.h"
#include "shell/transitions/fade_manager.h"
#include "shop/offers/shop_offers_manager.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_manager.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {

void ShopPurchaser::describe(Type<ShopPurchaser>& type) {
    DESCRIBE_FIELDS(type, OnPurchaseStarted, OnPurchaseComplete, OnPurchaseFailed, priceText, package);
    DESCRIBE_METHODS(type, BuyProduct, ResetPurchaser, RestorePurchases, InternalStartRestore, InternalRestoreFinished);
}

void ShopPurchaser::onCreate() { GenerateListOfProducts(); }

void ShopPurchaser::onEnable() {
    isPurchaserReady = true;
    Initialize();
}

void ShopPurchaser::onDisable() {
    if (const Ref<ShopManager> shop = ShopManager::Instance()) {
        shop->PurchaseCompleted.removeOwnedBy(*this);
        shop->PurchaseFaild.removeOwnedBy(*this);
        shop->PurchaseReleased.removeOwnedBy(*this);
    }
}

void ShopPurchaser::GenerateListOfProducts() {
    if (!dictOfProducts.empty()) return;
    for (const ProductList entry : enumValues<ProductList>()) {
        if (const std::optional<std::string> id = productIdOf(entry)) dictOfProducts.emplace(entry, *id);
    }
    const auto found = dictOfProducts.find(package);
    productID = found == dictOfProducts.end() ? "" : found->second;
    isKnownProduct = found != dictOfProducts.end();
}

void ShopPurchaser::ChangeProductID(std::string_view fullId) {
    GenerateListOfProducts();
    const auto match = std::ranges::find(dictOfProducts, fullId, [](const auto& entry) { return entry.second; });
    // The fields stay as they were, but an id that is no product is never bought in their place.
    isKnownProduct = match != dictOfProducts.end();
    if (isKnownProduct) package = match->first;
    const auto found = dictOfProducts.find(package);
    productID = found == dictOfProducts.end() ? "" : found->second;
}

void ShopPurchaser::ResetPurchaser() {
    isPurchaserReady = true;
    package = ProductList::NONE;
}

void ShopPurchaser::Initialize() {
    if (const Ref<ShopManager> shop = ShopManager::Instance()) {
        shop->PurchaseCompleted.add(this, &ShopPurchaser::CompletePurchase);
        shop->PurchaseFaild.add(this, &ShopPurchaser::FailPurchase);
        shop->PurchaseReleased.add(this, &ShopPurchaser::release);
    }
    UpdateText();
}

void ShopPurchaser::UpdateText() {
    if (!priceText) return;
    const Ref<ShopManager> shop = ShopManager::Instance();
    const StoreProduct* product = shop ? shop->GetProduct(productID) : nullptr;
    priceText->setText(product && !product->priceText.empty() ? product->priceText : Localizer::text("BUY_BUTTON"));
}

void ShopPurchaser::SetBackgroundFade(bool enabled) {
    if (const Ref<FadeManager> fades = FadeManager::Instance()) setActiveIfAny(fades->Fade, enabled);
    if (enabled) {
        GameData::Instance()->disableAndroidBackButton();
    } else {
        GameData::Instance()->setAndroidBackButtonAction(nullptr);
    }
}

void ShopPurchaser::BuyProduct() {
    OnPurchaseStarted();
    GameData::Instance()->disableAndroidBackButton();
    if (InternetConnectionManager::isOnline()) {
        ContinueByuing();
    } else {
        BreakBuying();
    }
}

void ShopPurchaser::ContinueByuing() {
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->IsPurchase = true;
    BuyProductID(productID);
}

/// Offline: nothing was bought, so nothing of the offer may be granted later.
void ShopPurchaser::BreakBuying() {
    SetBackgroundFade(false);
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return;
    shop->ShowNoInternetPopup();
    shop->IsPurchase = false;
    shop->IsDeeplinkPurchase = false;
    shop->ResetPotencialPurchaseOffer(true);
}

void ShopPurchaser::BuyProductID(const std::string& fullId) {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop || !shop->IsInitialized() || !isPurchaserReady) return refuse();
    const StoreProduct* product = isKnownProduct ? shop->GetProduct(fullId) : nullptr;
    if (!product || !product->availableToPurchase) {
        // Ready again, so that the tile and its popup can close and the next press is not refused.
        refuse();
        shop->IsPurchase = false;
        shop->ResetPotencialPurchaseOffer(true);
        return;
    }
    isPurchaserReady = false;
    buyingID = product->id;
    shop->InitiatePurchaseOnShopManager(*product);
}

void ShopPurchaser::refuse() {
    SetBackgroundFade(false);
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->ShowPopupShopIsNotInitialized();
}

void ShopPurchaser::RestorePurchases() {
    if (const Ref<ShopManager> shop = ShopManager::Instance()) static_cast<void>(shop->IsInitialized());
}

void ShopPurchaser::InternalStartRestore() {
    const Ref<ShopManager> shop = ShopManager::Instance();
    shop->IsPurchase = false;
    shop->IsRestore = true;
    isPurchaserReady = false;
    SetBackgroundFade(true);
}

void ShopPurchaser::InternalRestoreFinished(bool) {
    SetBackgroundFade(false);
    isPurchaserReady = true;
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->IsRestore = false;
}

void ShopPurchaser::CompletePurchase(const StoreProduct& product) {
    if (!waitsFor(product)) return;
    ShopManager::Instance()->claimedInDelivery = true;
    if (OnPurchaseComplete.boundCount() > 0) {
        OnPurchaseComplete();
    } else {
        UnknownOfferPurchaseCompleted(product);
    }
    SetBackgroundFade(false);
    isPurchaserReady = true;
}

void ShopPurchaser::UnknownOfferPurchaseCompleted(const StoreProduct& product) {
    const Ref<ShopManager> shop = ShopManager::Instance();
    const PotentialPurchaseOffer* pending = shop ? shop->GetPotencialPurchaseOffer() : nullptr;
    if (!pending) return;
    const ShopOffer offer = pending->Offer;
    shop->ConsumeItems(product, offer.ShopItems, "");

    GameData& hub = *GameData::Instance();
    if (offer.Name == "CUSTOM_OFFER") {
        hub.CustomOfferTimestamp() = Utils::getSystemTimestamp();
        hub.AddSeenSpecialOfferId(offer.TransactionIdSuffix());
        ++hub.DisplayedCustomOfferIndex();
    } else if (offer.Name == "SPECIAL_OFFER") {
        hub.SpecialOfferTimestamp() = Utils::getSystemTimestamp();
        hub.AddSeenSpecialOfferId(offer.TransactionIdSuffix());
        if (const Ref<ShopOffersManager> offers = ShopOffersManager::Instance())
            offers->RemovePurhcasedDisplayedOffer();
    }
}

void ShopPurchaser::FailPurchase(const StoreProduct& product, PurchaseFailureReason) {
    if (!waitsFor(product)) return;
    if (OnPurchaseFailed.boundCount() > 0) {
        OnPurchaseFailed();
    } else {
        SetBackgroundFade(false);
    }
    isPurchaserReady = true;
}

void ShopPurchaser::release(const StoreProduct& product) {
    if (!waitsFor(product)) return;
    SetBackgroundFade(false);
    isPurchaserReady = true;
}

}  // namespace corvane
