/*
 * Runs a popup that sells a single offer, from filling it to delivering the goods.
 * SetDisplayedOffer stores the offer, points the purchaser at its product and starts the picture
 * loading; enabling the object then adds a back-key entry and fills the price label. The buy press
 * records the pending offer with the shop manager, and PurchaseCompleted delivers the goods, marks
 * the offer as seen and hides the popup. The offer must be set before the popup is enabled, since
 * the price routine ends at once without one. A small second component writes the coins amount of
 * its goods into a text.
 */
#include "shop/offers/shop_offer_popup_handler.h"

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/text.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shop/offers/offer_tile_wiring.h"
#include "shop/offers/shop_3d_offer_ui_handler.h"
#include "shop/offers/shop_offers_manager.h"
#include "shop/offers/shop_tile_offer.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_manager.h"
#include "shop/store/shop_purchaser.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/popups/android_back_button_manager.h"
#include "ui/popups/popup_handler.h"
#include "ui/rendering/rendered_to_texture_object_handler.h"

namespace corvane {

void ShopOfferPopupHandler::describe(Type<ShopOfferPopupHandler>& type) {
    DESCRIBE_FIELDS(type, MainObject, BuyNowForText, ActivePurchaser, RenderedToTextureObjectHandler,
                    Shop3DOfferUIHandler, LoadingIndicator);
    DESCRIBE_METHODS(type, ButtonBuyClicked, PurchaseCompleted, ClosePopup);
}

void ShopOfferPopupHandler::onStart() {
    OfferTileSteps::initializeWhenShopIsReady(*this);
    OfferTileSteps::fadeWhilePurchasing(*ActivePurchaser, *this);
}

// Refills the price for a popup that is already on show; a hidden one gets its price from
// onEnable. Removing the listener keeps later completions of the store from starting this again.
void ShopOfferPopupHandler::initialize() {
    if (object().isActive()) start(UpdateSpecialOfferCost());
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->InitializationCompleted.removeOwnedBy(*this);
}

void ShopOfferPopupHandler::activateFade() { showPurchaseFade(true); }

void ShopOfferPopupHandler::deactivateFade() { showPurchaseFade(false); }

void ShopOfferPopupHandler::onEnable() {
    springIn(object());
    start(UpdateSpecialOfferCost());
    // This entry is taken out again by ClosePopup and by a delivered purchase.
    if (const Ref<AndroidBackButtonManager> keys = AndroidBackButtonManager::Instance())
        keys->SetAndroidBackButton(backKeyEntry());
}

// Adding and removing both build the entry here, so that the two name the same owner and method.
Callback<> ShopOfferPopupHandler::backKeyEntry() { return {this, &ShopOfferPopupHandler::ClosePopup}; }

Routine ShopOfferPopupHandler::UpdateSpecialOfferCost() {
    if (!displayedOffer) co_return;
    co_await fillBuyLabel(BuyNowForText, displayedOffer->TransactionIdSuffix());
}

void ShopOfferPopupHandler::SetHeaderText(const std::string& headerText) {
    Shop3DOfferUIHandler->HeaderText->setText(headerText);
}

void ShopOfferPopupHandler::ShowLoadingIndicator() { setActiveIfAny(LoadingIndicator, true); }

void ShopOfferPopupHandler::SetDisplayedOffer(const ShopOffer& shopOffer) {
    ShowLoadingIndicator();
    // Stored before the picture is requested, because the loading callback reads it.
    displayedOffer = shopOffer;
    ActivePurchaser->GenerateListOfProducts();
    ActivePurchaser->ChangeProductID(ShopManager::GetProductIdPrefix() + shopOffer.TransactionIdSuffix());
    // Listens before the request below, so that a picture that completes at once is not missed.
    // Without an indicator no listener is added.
    if (LoadingIndicator) {
        RenderedToTextureObjectHandler->OnOfferObjectAsyncLoadingCompleted.add(
            this, &ShopOfferPopupHandler::OnLoading3DObjectCompleted);
    }
    RenderedToTextureObjectHandler->ShowOfferObject(shopOffer.Rendered3DPrefabName);
    Shop3DOfferUIHandler->SetDisplayedOffer(shopOffer);
    GameData& hub = *GameData::Instance();
    // Recorded when the offer is put into the popup, not when it is bought, and saved at once.
    hub.AddSeenOfferPopup(shopOffer.TransactionIdSuffix());
    hub.savePlayerData();
}

void ShopOfferPopupHandler::OnLoading3DObjectCompleted(Ref<SceneObject> loadedObject) {
    finishOfferPicture(loadedObject, displayedOffer, LoadingIndicator, *RenderedToTextureObjectHandler, *this);
}

void ShopOfferPopupHandler::ButtonBuyClicked() {
    if (!displayedOffer) return;
    ShopManager& shop = *ShopManager::Instance();
    shop.GeneratePotencialPurchaseOffer(displayedOffer->TransactionIdSuffix(), ActivePurchaser->ProductID(),
                                        displayedOffer);
    // Filled in before saving, so that the pending purchase has a name to be kept under; the
    // stored offer keeps this name from then on.
    if (displayedOffer->Name.empty()) displayedOffer->Name = "CUSTOM_OFFER";
    shop.SavePotencialPurchaseOffer(displayedOffer->Name, displayedOffer->ShopItems);
    shop.GeneratePotencialPurchaseOffer(displayedOffer->TransactionIdSuffix(), ActivePurchaser->ProductID(),
                                        displayedOffer);
}

// Without purchase arguments nothing is delivered. The connection is checked instead, with the
// shop-not-ready popup and the end of the buying as its two callbacks.
void ShopOfferPopupHandler::PurchaseCompleted() {
    ShopManager& shop = *ShopManager::Instance();
    GameData& hub = *GameData::Instance();
    if (const std::optional<StoreProduct>& delivered = shop.GetPurchaseArgs()) {
        // The offer that was bought as the delivered product, which is not always the one on show now.
        const ShopOffer bought = ActivePurchaser->BoughtOffer(*delivered);
        shop.ConsumeItems(*delivered, bought.ShopItems, "");
        // Starts the special offer's period anew, since the offers manager counts it from this
        // time.
        hub.SpecialOfferTimestamp() = Utils::getSystemTimestamp();
        // An achievement offer is marked under two ids, its own and that of its product.
        if (!bought.AchievementOfferId.empty()) hub.AddSeenSpecialOfferId(bought.AchievementOfferId);
        hub.AddSeenSpecialOfferId(bought.TransactionIdSuffix());
        if (const Ref<ShopOffersManager> offers = ShopOffersManager::Instance())
            offers->RemovePurhcasedDisplayedOffer();
        // The back-key entry of this showing would otherwise swallow a later press.
        popBackKeyEntry();
        MainObject->setActive(false);
    } else if (const Ref<InternetConnectionManager> connection = InternetConnectionManager::Instance()) {
        start(connection->checkConnection({this, &ShopOfferPopupHandler::InformAboutAccountIssue},
                                          {this, [this] { ActivePurchaser->BreakBuying(); }}));
    }
    hub.setAndroidBackButtonAction(nullptr);
}

void ShopOfferPopupHandler::InformAboutAccountIssue() { ShopManager::Instance()->ShowPopupShopIsNotInitialized(); }

/// Its own, whatever was pushed after it.
void ShopOfferPopupHandler::popBackKeyEntry() {
    if (const Ref<AndroidBackButtonManager> keys = AndroidBackButtonManager::Instance())
        keys->RemoveAndroidBackButton(backKeyEntry());
}

void ShopOfferPopupHandler::ClosePopup() {
    popBackKeyEntry();
    if (!ActivePurchaser->IsPurchaserReady()) return;
    deactivateFade();
    MainObject->setActive(false);
}

void ShopOfferCurrencyAmount::describe(Type<ShopOfferCurrencyAmount>& type) { DESCRIBE_FIELDS(type, ShopItem); }

// Written once at the start, as plain digits: 1500 coins give "1500". A missing text or missing
// goods is logged, and nothing is written.
void ShopOfferCurrencyAmount::onStart() {
    const Ref<Text> text = find<Text>();
    if (!text || !ShopItem) {
        return Debug::LogError(formatText("The coins amount {0} needs a text beside it and goods", object().name()));
    }
    text->setText(std::to_string(ShopItem->CoinsAmount));
}

}  // namespace corvane
