/*
 * Runs the special offer tile from a start time kept in the profile. The start ties the tile to
 * the store and its purchaser and draws a first offer. After that, a period found to be over or a
 * granted purchase stores a new start time, marks the shown offer as seen, removes it from the
 * offers manager and draws the next. `displayedOffer` is the shared state: the buy label and the
 * picture callback read it when they run, so they follow a replaced offer.
 */
#include "shop/offers/shop_special_offer_tile_handler.h"

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "shop/offers/offer_tile_steps.h"
#include "shop/offers/offer_tile_wiring.h"
#include "shop/offers/shop_3d_offer_ui_handler.h"
#include "shop/offers/shop_offers_manager.h"
#include "shop/offers/shop_special_offer_item_handler.h"
#include "shop/offers/shop_tile_offer.h"
#include "shop/store/shop_manager.h"
#include "shop/store/shop_purchaser.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/rendering/rendered_to_texture_object_handler.h"

namespace corvane {

void ShopSpecialOfferTileHandler::describe(Type<ShopSpecialOfferTileHandler>& type) {
    DESCRIBE_FIELDS(type, ItemHandlers, HeaderText, TimeLeftText, TotalValueText, BuyNowForText, activePurchaser,
                    SpecialOfferUIObject, WelcomeOfferUIObject, RenderedToTextureObjectHandler, Shop3DOfferUIHandler,
                    LoadingIndicator);
    DESCRIBE_METHODS(type, ButtonBuyClicked, SpecialOfferPurchaseCompleted);
}

void ShopSpecialOfferTileHandler::onStart() {
    OfferTileSteps::initializeWhenShopIsReady(*this);
    // The purchaser is dereferenced without a check, here and at each draw, so it must be assigned
    // before the tile starts.
    OfferTileSteps::fadeWhilePurchasing(*activePurchaser, *this);
    ChangeDisplayedOffer();
}

void ShopSpecialOfferTileHandler::initialize() {
    isInitialized = true;
    OfferTileSteps::startPeriodOnceShopIsReady(GameData::Instance()->SpecialOfferTimestamp(), *this);
}

void ShopSpecialOfferTileHandler::onEnable() { OfferTileSteps::redrawAfterRestoreOrUpdatePrice(*this); }

void ShopSpecialOfferTileHandler::activateFade() { showPurchaseFade(true); }

void ShopSpecialOfferTileHandler::deactivateFade() { showPurchaseFade(false); }

void ShopSpecialOfferTileHandler::ShowLoadingIndicator() { setActiveIfAny(LoadingIndicator, true); }

void ShopSpecialOfferTileHandler::InformAboutAccountIssue() {
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->ShowPopupShopIsNotInitialized();
}

void ShopSpecialOfferTileHandler::OnLoading3DObjectCompleted(Ref<SceneObject> loadedObject) {
    // The offer is read when loading ends, not when it was requested, so the picture gets the
    // goods of the offer on show by then.
    finishOfferPicture(loadedObject, displayedOffer, LoadingIndicator, *RenderedToTextureObjectHandler, *this);
}

Routine ShopSpecialOfferTileHandler::UpdateSpecialOfferCost() {
    // The routine gets the member by reference, so it must not outlive the tile.
    return fillBuyLabelOfShownOffer(BuyNowForText, displayedOffer);
}

void ShopSpecialOfferTileHandler::ChangeDisplayedOffer() {
    ShowLoadingIndicator();
    ShopOffersManager& offers = *ShopOffersManager::Instance();
    std::optional<ShopOffer> offer = offers.GenerateSpecialOffer();
    // The previous offer stays in view, but an offer that could not be made is never sold.
    OfferTileSteps::allowBuying(*activePurchaser, offer.has_value());
    // Without an offer nothing below runs, and `displayedOffer` keeps the earlier one, which the
    // goods lines and header still show.
    if (!offer) return;
    displayedOffer = std::move(offer);
    // The shorter list sets the end: with three goods and two lines, the third goods gets no line
    // and nothing past either list is indexed.
    for (std::size_t index = 0; index < displayedOffer->ShopItems.size() && index < ItemHandlers.size(); ++index)
        ItemHandlers[index]->SetShopItem(displayedOffer->ShopItems[index]);
    const std::string discount = offers.GetOfferPercentageDiscount(*displayedOffer);
    // Until the store has its prices there is nothing to compare the worth with, and the line waits for them
    // rather than read "NaN%".
    const bool isPriced = discount.find("NaN") == std::string::npos;
    TotalValueText->setText(isPriced ? formatText(Localizer::text("OFFER_VALUE_OFF"), discount) : "");
    // The missing percentage is filled in by the callback once the product catalogue completes;
    // the callback then unregisters itself.
    if (!isPriced) {
        ShopManager::Instance()->ProductCatalogCompleted.add(
            this, &ShopSpecialOfferTileHandler::SetOfferPercentageDiscountAfterShopInitialization);
    }
    // An inactive tile starts no price routine here; `onEnable` has its own step for the price.
    if (object().isActive()) start(UpdateSpecialOfferCost());
    activePurchaser->GenerateListOfProducts();
    // The product id is the store's prefix followed by the offer's suffix: "shop." and "offer1"
    // would give "shop.offer1". It has to change with each offer, or the buy button would sell the
    // previous one.
    activePurchaser->ChangeProductID(ShopManager::GetProductIdPrefix() + displayedOffer->TransactionIdSuffix());
    HeaderText->setText(Localizer::text(displayedOffer->Name));

    // The prefab name alone picks the layout, and exactly one of the two is switched on. An offer
    // without a picture is finished after the switch.
    const bool hasPicture = !displayedOffer->Rendered3DPrefabName.empty();
    WelcomeOfferUIObject->setActive(hasPicture);
    SpecialOfferUIObject->setActive(!hasPicture);
    if (!hasPicture) return;
    if (LoadingIndicator) {
        // The listener is added before the object is requested, so that a load which completes at
        // once is still heard.
        RenderedToTextureObjectHandler->OnOfferObjectAsyncLoadingCompleted.add(
            this, &ShopSpecialOfferTileHandler::OnLoading3DObjectCompleted);
    }
    RenderedToTextureObjectHandler->ShowOfferObject(displayedOffer->Rendered3DPrefabName);
    Shop3DOfferUIHandler->SetDisplayedOffer(*displayedOffer);
}

void ShopSpecialOfferTileHandler::SetOfferPercentageDiscountAfterShopInitialization() {
    if (displayedOffer) {
        TotalValueText->setText(formatText(Localizer::text("OFFER_VALUE_OFF"),
                                           ShopOffersManager::Instance()->GetOfferPercentageDiscount(*displayedOffer)));
    }
    // Removal goes by owner and happens even without an offer, so a later completion of the
    // catalogue does not come back here for this draw.
    ShopManager::Instance()->ProductCatalogCompleted.removeOwnedBy(*this);
}

void ShopSpecialOfferTileHandler::ButtonBuyClicked() {
    if (displayedOffer) OfferTileSteps::rememberPurchase(*displayedOffer, *activePurchaser, "SPECIAL_OFFER");
}

void ShopSpecialOfferTileHandler::SpecialOfferPurchaseCompleted() {
    GameData& hub = *GameData::Instance();
    // A granted offer starts a fresh period at the moment of purchase: bought with five hours
    // left, the next offer still gets its full 86400 seconds.
    if (OfferTileSteps::grantDeliveredOffer()) {
        hub.SpecialOfferTimestamp() = Utils::getSystemTimestamp();
        // The suffix has to be read before the redraw, which replaces `displayedOffer`.
        if (displayedOffer) hub.AddSeenSpecialOfferId(displayedOffer->TransactionIdSuffix());
        ShopOffersManager::Instance()->RemovePurhcasedDisplayedOffer();
        ChangeDisplayedOffer();
    } else {
        OfferTileSteps::reportForeignPurchase(*this, {this, &ShopSpecialOfferTileHandler::InformAboutAccountIssue},
                                              activePurchaser);
    }
    // The back button's action is cleared on both outcomes, whether the delivery was granted here
    // or reported as foreign.
    hub.setAndroidBackButtonAction(nullptr);
}

void ShopSpecialOfferTileHandler::onUpdate() {
    GameData& hub = *GameData::Instance();
    const std::int64_t now = Utils::getSystemTimestamp();
    // With a start of 1000 and a clock at 80000, 1000 + 86400 - 80000 leaves 7400 seconds. At
    // 87400 the result is 0, which already counts as over.
    const std::int64_t remaining = hub.SpecialOfferTimestamp() + SPECIAL_OFFER_DURATION - now;
    // Past this branch a new start must be stored, or every following frame would end the period
    // again and draw yet another offer.
    if (remaining > 0) {
        TimeLeftText->setText(OfferTileSteps::endsInText(remaining));
        return;
    }
    // A period that never started, 0, ends here too: the next starts on the grid of days of the clock itself.
    hub.SpecialOfferTimestamp() =
        OfferTileSteps::realignedPeriodStart(hub.SpecialOfferTimestamp(), SPECIAL_OFFER_DURATION, now);
    if (displayedOffer) hub.AddSeenSpecialOfferId(displayedOffer->TransactionIdSuffix());
    ShopOffersManager::Instance()->RemovePurhcasedDisplayedOffer();
    ChangeDisplayedOffer();
}

}  // namespace corvane
