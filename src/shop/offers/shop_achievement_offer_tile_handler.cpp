/*
 * Runs the achievement offer's tile from appearing in the shop row to being bought or running out.
 * The enabler reads the current offer's name from the profile and calls `Show` or `Hide`; `Show`
 * slides the tile in and has `UpdateDisplayedOffer` generate and draw the offer. From then on
 * `onUpdate` counts down, and both expiry and a matching delivery finish in `endOffer`. `isHidden`
 * keeps the row's layout shifts paired, while `displayedOffer` is empty whenever there is nothing
 * to sell.
 */
#include "shop/offers/shop_achievement_offer_tile_handler.h"

#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shop/offers/offer_tile_steps.h"
#include "shop/offers/offer_tile_wiring.h"
#include "shop/offers/shop_3d_offer_prefabs_initializer.h"
#include "shop/offers/shop_3d_offer_ui_handler.h"
#include "shop/offers/shop_offers_manager.h"
#include "shop/offers/shop_tile_offer.h"
#include "shop/store/shop_manager.h"
#include "shop/store/shop_purchaser.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/badges/notification_counter.h"
#include "ui/rendering/rendered_to_texture_object_handler.h"

namespace corvane {

void ShopAchievementOfferTileHandler::describe(Type<ShopAchievementOfferTileHandler>& type) {
    DESCRIBE_FIELDS(type, HeaderText, TimeLeftText, ScrollContent, ElementsToMove, NotificationCounter,
                    AchievementOfferDuration, RenderedToTextureObjectHandler, Shop3DOfferUIHandler, BuyNowForText,
                    ParentForActiveState, ParentForInactiveState, LoadingIndicator, activePurchaser);
    DESCRIBE_STATE(type, isHidden);
    DESCRIBE_METHODS(type, ButtonBuyClicked, AchievementOfferPurchaseCompleted);
}

/// The tile shows nothing by itself: the enabler chooses.
void ShopAchievementOfferTileHandler::onStart() {
    OfferTileSteps::fadeWhilePurchasing(*activePurchaser, *this);
    // The field's own value is passed as the default, so the duration set in the scene holds
    // unless the remote configuration supplies one.
    AchievementOfferDuration = RemoteConfigManager::GetResourceAttribute(
        "AchievementOffers", "AchievementOfferDurationSeconds", AchievementOfferDuration);
}

void ShopAchievementOfferTileHandler::activateFade() { showPurchaseFade(true); }

void ShopAchievementOfferTileHandler::deactivateFade() { showPurchaseFade(false); }

void ShopAchievementOfferTileHandler::ShowLoadingIndicator() { setActiveIfAny(LoadingIndicator, true); }

void ShopAchievementOfferTileHandler::InformAboutAccountIssue() {
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->ShowPopupShopIsNotInitialized();
}

void ShopAchievementOfferTileHandler::OnLoading3DObjectCompleted(Ref<SceneObject> loadedObject) {
    finishOfferPicture(loadedObject, displayedOffer, LoadingIndicator, *RenderedToTextureObjectHandler, *this);
}

Routine ShopAchievementOfferTileHandler::updateOfferCost() {
    return fillBuyLabelOfShownOffer(BuyNowForText, displayedOffer);
}

// The spacing is included so that the neighbours move by the whole room the tile takes in the row.
float ShopAchievementOfferTileHandler::getTileWidth() const { return object().find<UiRect>()->width() + kTileSpacing; }

/// The tile's object stays as it is: an offer that ended switched it off.
void ShopAchievementOfferTileHandler::Show(const std::string& offerName) {
    // Sliding only on a change of state matters, because shifts add up: a second `Show` for a
    // visible tile would push its neighbours another width along.
    if (isHidden) {
        slide(ParentForActiveState, getTileWidth());
        isHidden = false;
    }
    UpdateDisplayedOffer(offerName);
}

void ShopAchievementOfferTileHandler::Hide() {
    if (isHidden) return;
    // The exact opposite of the shift in `Show`, which puts the row back only if the tile's width
    // is the same both times.
    slide(ParentForInactiveState, -getTileWidth());
    isHidden = true;
}

void ShopAchievementOfferTileHandler::slide(Ref<SceneObject> parent, float shift) {
    object().setParent(parent, Keep::LocalPose);
    // For a shift of 320 each listed element moves 320 along x and the scroll content grows by
    // 320; -320 undoes both. The badge offsets are refreshed last, once everything has its new
    // place.
    for (const Ref<UiRect>& element : ElementsToMove)
        element->object().setLocalPosition(element->object().localPosition() + Vec3{shift, 0, 0});
    ScrollContent->setSizeDelta(ScrollContent->sizeDelta() + Vec2{shift, 0});
    NotificationCounter->RefreshNotificationOffsets();
}

void ShopAchievementOfferTileHandler::UpdateDisplayedOffer(const std::string& offerName) {
    ShowLoadingIndicator();
    // Generation can fail after `Show` has already slid the tile in, which is why the failure
    // branch below goes through `Hide` and its shift back.
    std::optional<ShopOffer> offer = ShopOffersManager::Instance()->GenerateAchievementOffer(offerName);
    // An offer that could not be made is never sold, and the tile leaves the row rather than show the last one.
    OfferTileSteps::allowBuying(*activePurchaser, offer.has_value());
    if (!offer) {
        displayedOffer.reset();
        // A start still pending from an earlier offer is dropped, as there is no price left to
        // fill in.
        updateCoroutineWasNotStarted = false;
        return Hide();
    }
    displayedOffer = std::move(offer);
    // The price routine is started only while the tile's object is on. Otherwise the flag leaves
    // it to the first `onUpdate` after the object is switched on.
    if (object().isActiveSelf()) {
        start(updateOfferCost());
    } else {
        updateCoroutineWasNotStarted = true;
    }
    activePurchaser->GenerateListOfProducts();
    activePurchaser->ChangeProductID(ShopManager::GetProductIdPrefix() + displayedOffer->TransactionIdSuffix());
    if (!displayedOffer->Rendered3DPrefabName.empty()) {
        // The handler is added before the picture is requested, so that its completion finds a
        // listener.
        if (LoadingIndicator) {
            RenderedToTextureObjectHandler->OnOfferObjectAsyncLoadingCompleted.add(
                this, &ShopAchievementOfferTileHandler::OnLoading3DObjectCompleted);
        }
        RenderedToTextureObjectHandler->ShowOfferObject(displayedOffer->Rendered3DPrefabName);
    } else {
        // No picture is coming, and the last offer's must not stay.
        RenderedToTextureObjectHandler->HideOfferObject();
        setActiveIfAny(LoadingIndicator, false);
    }
    Shop3DOfferUIHandler->SetDisplayedOffer(*displayedOffer);
    // The offer manager has translated the title already.
    HeaderText->setText(displayedOffer->Name);
}

std::int64_t ShopAchievementOfferTileHandler::getOfferSecondsRemaining() const {
    // A start of 1000 and a duration of 3600 leave 600 s at time 4000; 0 or less means that the
    // offer is over.
    return GameData::Instance()->AchievementOfferTimestamp() + AchievementOfferDuration - Utils::getSystemTimestamp();
}

void ShopAchievementOfferTileHandler::onUpdate() {
    if (isHidden) return;
    // The exchange clears the flag as it reads it, so the routine starts once and not on every
    // frame.
    if (std::exchange(updateCoroutineWasNotStarted, false)) start(updateOfferCost());
    const std::int64_t remaining = getOfferSecondsRemaining();
    if (remaining > 0) return TimeLeftText->setText(OfferTileSteps::endsInText(remaining));
    // Clearing the start marks the period as finished in the profile; `endOffer` then saves it
    // together with its own changes.
    GameData::Instance()->AchievementOfferTimestamp() = 0;
    endOffer();
}

void ShopAchievementOfferTileHandler::endOffer() {
    GameData& hub = *GameData::Instance();
    // The name is recorded as seen before the next line clears it, since it is the same string in
    // the profile. Saving comes last so that both changes are written.
    hub.AddSeenSpecialOfferId(hub.CurrentlyDisplayedAchievementOffer());
    hub.CurrentlyDisplayedAchievementOffer().clear();
    object().setActive(false);
    Hide();
    hub.savePlayerData();
}

/// The offer is kept in the profile too, so that a purchase delivered after a restart still grants these goods.
void ShopAchievementOfferTileHandler::ButtonBuyClicked() {
    // Without an offer there is nothing to record, and the dereferences below rely on this test.
    if (!displayedOffer) return;
    ShopManager& shop = *ShopManager::Instance();
    shop.IsPurchase = true;
    shop.GeneratePotencialPurchaseOffer(displayedOffer->TransactionIdSuffix(), activePurchaser->ProductID(),
                                        *displayedOffer);
    shop.SavePotencialPurchaseOffer(displayedOffer->Name, displayedOffer->ShopItems);
}

void ShopAchievementOfferTileHandler::AchievementOfferPurchaseCompleted() {
    // The goods come from the recorded offer, not from `displayedOffer`, which may have changed or
    // be empty by the time of delivery.
    if (const PotentialPurchaseOffer* bought = OfferTileSteps::deliveredOfferInFlight()) {
        ShopManager& shop = *ShopManager::Instance();
        shop.ConsumeItems(*shop.GetPurchaseArgs(), bought->Offer.ShopItems, "");
        endOffer();
    } else {
        OfferTileSteps::reportForeignPurchase(*this, {this, &ShopAchievementOfferTileHandler::InformAboutAccountIssue},
                                              activePurchaser);
    }
    // Done on both paths, so the back button's action is cleared whether or not the delivery was
    // this tile's.
    GameData::Instance()->setAndroidBackButtonAction(nullptr);
}

void ShopAchievementTileEnabler::describe(Type<ShopAchievementTileEnabler>& type) {
    DESCRIBE_FIELDS(type, ShopAchievementTile);
}

void ShopAchievementTileEnabler::onEnable() {
    GameData& hub = *GameData::Instance();
    // A reference into the profile, not a copy: clearing it below also drops an offer already seen
    // from the profile, and the empty name then hides the tile.
    std::string& name = hub.CurrentlyDisplayedAchievementOffer();
    if (Utils::isInArray(name, hub.GetSeenSpecialOfferIds())) name.clear();
    if (name.empty()) {
        ShopAchievementTile->Hide();
    } else {
        ShopAchievementTile->Show(name);
    }
}

}  // namespace corvane
