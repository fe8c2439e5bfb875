/*
 * Takes one product from a press on the buy button to its delivery or failure. BuyProduct checks
 * the connection, BuyProductID checks the product and records what is being bought, and the shop
 * manager starts the purchase. The result comes back through the manager's events to
 * CompletePurchase or FailPurchase, which act only while waitsFor recognises the product. The
 * ready flag, buyingID and buyingOffer together describe the running purchase, and becomeReady
 * ends it. A refused press goes through BreakBuying, refuse or refuseWhileBusy, and must leave a
 * purchase that already runs intact.
 */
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
    // Enabling forgets a purchase begun before the object was switched off: waitsFor is false from
    // here until the next one starts.
    becomeReady();
    Initialize();
}

void ShopPurchaser::onDisable() {
    // Undoes the two subscriptions that Initialize makes on each enable.
    if (const Ref<ShopManager> shop = ShopManager::Instance()) {
        shop->PurchaseCompleted.removeOwnedBy(*this);
        shop->PurchaseFaild.removeOwnedBy(*this);
    }
}

void ShopPurchaser::GenerateListOfProducts() {
    // The table is filled and the package looked up once only; after that, ChangeProductID is what
    // moves productID to another entry.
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
    // The map is keyed by entry, so finding an id means walking its values.
    const auto match = std::ranges::find(dictOfProducts, fullId, [](const auto& entry) { return entry.second; });
    // The fields stay as they were, but an id that is no product is never bought in their place.
    isKnownProduct = match != dictOfProducts.end();
    if (isKnownProduct) package = match->first;
    const auto found = dictOfProducts.find(package);
    productID = found == dictOfProducts.end() ? "" : found->second;
}

void ShopPurchaser::ResetPurchaser() {
    becomeReady();
    package = ProductList::NONE;
}

void ShopPurchaser::Initialize() {
    if (const Ref<ShopManager> shop = ShopManager::Instance()) {
        shop->PurchaseCompleted.add(this, &ShopPurchaser::CompletePurchase);
        shop->PurchaseFaild.add(this, &ShopPurchaser::FailPurchase);
    }
    UpdateText();
}

void ShopPurchaser::UpdateText() {
    if (!priceText) return;
    const Ref<ShopManager> shop = ShopManager::Instance();
    const StoreProduct* product = shop ? shop->GetProduct(productID) : nullptr;
    // Without a manager, a known product or a price text, the button shows the localized buy label
    // instead of a price.
    priceText->setText(product && !product->priceText.empty() ? product->priceText : Localizer::text("BUY_BUTTON"));
}

// Fade and Android back button go together: the button is disabled while the screen is covered,
// and its action is cleared when the cover goes. The button is handled even when there is no
// FadeManager.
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
    // Disabled before the connection check; the refusing paths give the button back through
    // SetBackgroundFade(false).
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

/// Offline: nothing was bought by this press.
void ShopPurchaser::BreakBuying() {
    SetBackgroundFade(false);
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return;
    shop->ShowNoInternetPopup();
    // Not ready means that an earlier press still has a purchase running, so the flag and offer
    // must be kept for it rather than dropped.
    if (!isPurchaserReady) return keepRunningPurchase(*shop);
    shop->endPurchase();
    shop->dropOfferInFlight();
}

void ShopPurchaser::BuyProductID(const std::string& fullId) {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return SetBackgroundFade(false);
    if (!isPurchaserReady) return refuseWhileBusy(*shop);
    // An uninitialized shop or an unknown id leaves the product null, which is refused just like
    // one that the store does not offer.
    const StoreProduct* product = shop->IsInitialized() && isKnownProduct ? shop->GetProduct(fullId) : nullptr;
    // Ready again, so that the tile and its popup can close and the next press is not refused.
    if (!product || !product->availableToPurchase) return refuse(*shop);
    // The busy flag, id and offer are set before the purchase starts, so a result reported during
    // that very call already passes waitsFor.
    isPurchaserReady = false;
    buyingID = product->id;
    const PotentialPurchaseOffer* held = shop->GetPotencialPurchaseOffer();
    // The held offer is copied only if it belongs to this product; one left from another product
    // must not be granted for it.
    buyingOffer = held && held->Id == buyingID ? std::optional(*held) : std::nullopt;
    buyingOfferName = GameData::Instance()->CurrentOfferName();
    shop->InitiatePurchaseOnShopManager(*product);
}

/// Nothing was bought by this press, so a later restore is not taken for it.
void ShopPurchaser::refuse(ShopManager& shop) {
    SetBackgroundFade(false);
    shop.ShowPopupShopIsNotInitialized();
    shop.endPurchase();
    shop.dropOfferInFlight();
}

/// A second press while this purchaser's purchase runs.
void ShopPurchaser::refuseWhileBusy(ShopManager& shop) {
    SetBackgroundFade(false);
    shop.ShowPopupShopIsNotInitialized();
    keepRunningPurchase(shop);
}

/// The purchase that runs still needs its flag and its offer, which a refused press may have replaced with that of
/// another product.
void ShopPurchaser::keepRunningPurchase(ShopManager& shop) {
    shop.IsPurchase = true;
    const PotentialPurchaseOffer* held = shop.GetPotencialPurchaseOffer();
    // Nothing to put back if the purchase began without an offer, or if its offer is still the one
    // held.
    if (!buyingOffer || (held && held->Id == buyingOffer->Id)) return;
    if (held) shop.dropOfferInFlight();
    const std::string prefix = ShopManager::GetProductIdPrefix();
    // Cuts the common prefix off the id: with a prefix of 12 characters, an id of 20 leaves its
    // last 8. The min keeps substr in range, so an id shorter than the prefix gives an empty
    // suffix instead of throwing.
    shop.GeneratePotencialPurchaseOffer(buyingOffer->Id.substr(std::min(buyingOffer->Id.size(), prefix.size())),
                                        buyingOffer->Id, buyingOffer->Offer);
    // Saved under the offer name noted at the start of the purchase, as the current name may since
    // have changed.
    shop.SavePotencialPurchaseOffer(buyingOfferName, buyingOffer->Offer.ShopItems);
}

ShopOffer ShopPurchaser::BoughtOffer(const StoreProduct& product) const {
    // The copy taken at the start wins, since the manager's offer may have been replaced in the
    // meantime; the manager is asked only when there is no matching copy.
    if (buyingOffer && buyingOffer->Id == product.id) return buyingOffer->Offer;
    const Ref<ShopManager> shop = ShopManager::Instance();
    return shop ? shop->OfferBoughtAs(product) : ShopOffer{};
}

void ShopPurchaser::RestorePurchases() {
    if (const Ref<ShopManager> shop = ShopManager::Instance()) static_cast<void>(shop->IsInitialized());
}

void ShopPurchaser::InternalStartRestore() {
    const Ref<ShopManager> shop = ShopManager::Instance();
    // Marks what follows as a restore, not a purchase, and makes presses on this purchaser be
    // refused until InternalRestoreFinished. The shop manager must exist here.
    shop->IsPurchase = false;
    shop->IsRestore = true;
    isPurchaserReady = false;
    SetBackgroundFade(true);
}

// The result is ignored: failed or not, the screen is uncovered and the purchaser is ready again.
void ShopPurchaser::InternalRestoreFinished(bool) {
    SetBackgroundFade(false);
    becomeReady();
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->IsRestore = false;
}

void ShopPurchaser::CompletePurchase(const StoreProduct& product) {
    // Purchasers share the manager's events, so one that is idle or busy with another product must
    // ignore this delivery.
    if (!waitsFor(product)) return;
    ShopManager::Instance()->claimedInDelivery = true;
    if (OnPurchaseComplete.boundCount() > 0) {
        OnPurchaseComplete();
    } else {
        UnknownOfferPurchaseCompleted(product);
    }
    SetBackgroundFade(false);
    // Must come after the grant: becomeReady drops buyingOffer, which BoughtOffer reads while the
    // goods are handed out.
    becomeReady();
}

void ShopPurchaser::UnknownOfferPurchaseCompleted(const StoreProduct& product) {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return;
    const ShopOffer offer = BoughtOffer(product);
    shop->ConsumeItems(product, offer.ShopItems, "");

    GameData& hub = *GameData::Instance();
    // Both kinds note the time and add their suffix to the same list of seen offers. A custom
    // offer then moves the index on by one, while a special offer is taken off display. Under
    // other names only the items are granted.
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
    // Either kind of subscriber counts, and then uncovering the screen is left to it.
    if (OnPurchaseFailed.boundCount() > 0 || OnPurchaseFailed.hasListeners()) {
        OnPurchaseFailed();
    } else {
        SetBackgroundFade(false);
    }
    becomeReady();
}

void ShopPurchaser::becomeReady() {
    // buyingID and buyingOfferName keep their old values, which go unread: waitsFor tests the flag
    // first, and the name is used only together with buyingOffer.
    isPurchaserReady = true;
    buyingOffer.reset();
}

}  // namespace corvane
