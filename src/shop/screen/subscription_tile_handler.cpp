/*
 * Sells the subscription until the store reports it active, then lets the player claim its goods
 * on the same tile. ChangeDisplayedOffer picks the offer or hides the tile, and starts the
 * routines that fill in the price and the terms. OnEnableAction finds the buy and claim buttons
 * and starts a loop that keeps asking for the subscription state and switches between them. A
 * purchase runs from ButtonBuyClicked, which records the offer, to SpecialOfferPurchaseCompleted,
 * which checks that an offer was delivered.
 */
#include "shop/screen/subscription_tile_handler.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shop/offers/offer_tile_steps.h"
#include "shop/offers/shop_3d_offer_ui_handler.h"
#include "shop/offers/shop_offers_manager.h"
#include "shop/screen/subscription_claim.h"
#include "shop/screen/subscription_data.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_manager.h"
#include "shop/store/shop_purchaser.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/badges/notification_counter.h"
#include "ui/buttons/delayed_button.h"
#include "ui/buttons/disableable_button.h"
#include "ui/rendering/rendered_to_texture_object_handler.h"
#include "ui/timers/lightweight_mask_timer.h"

namespace corvane {
namespace {

// With the pause below, the tries fall at about 0, 0.5, 1, 1.5, 2 and 2.5 seconds.
constexpr int kPriceTries = 6;
constexpr float kPriceRetrySeconds = 0.5f;
constexpr int kLayoutFrames = 3;

// An empty string, "0" and the localized buy text count as no price yet, which makes
// UpdateOfferCost try again.
bool isPrice(const std::string& price) {
    return !price.empty() && price != "0" && price != Localizer::text("BUY_BUTTON");
}

}  // namespace

void SubscriptionTileHandler::describe(Type<SubscriptionTileHandler>& type) {
    type.base<ShopTileOffer>();
    DESCRIBE_FIELDS(type, NotificationCounter, ScrollContent, ElementsToMove, claimButton, AvailableInText, claimText,
                    LightweightMaskTimer, debugSubscribe, subscriptionInformation);
    DESCRIBE_STATE(type, canBeClaimed, isEnabledRemotely, isSubscribed);
    DESCRIBE_METHODS(type, ButtonBuyClicked, SpecialOfferPurchaseCompleted, ClaimSubscriptionReward);
}

void SubscriptionTileHandler::ChangeDisplayedOffer() {
    ShowLoadingIndicator();
    isEnabledRemotely = RemoteConfigManager::GetResourceAttribute("Subscription", "isEnabled", true);
    displayedOffer = ShopOffersManager::Instance()->GenerateSubscriptionOffer();
    // The steps below read displayedOffer without checking it, so this return must stay ahead of
    // them.
    if (!displayedOffer || !isEnabledRemotely) return Hide();

    SetPurchasedSourceToShopItems();
    if (object().isActive()) start(UpdateOfferCost());
    SetPurchaser();
    start(SetSubscriptionInformation());
    HeaderText->setText(Localizer::text(displayedOffer->Name));
    const bool hasPicture = !displayedOffer->Rendered3DPrefabName.empty();
    WelcomeOfferUIObject->setActive(hasPicture);
    if (!hasPicture) return;
    OfferTileSteps::loadOfferPicture(*this);
    Shop3DOfferUIHandler->SetDisplayedOffer(*displayedOffer);
}

// The neighbours close the gap while the tile still stands in its place, where its width is
// measured. The badge offsets are refreshed last, once everything has moved.
void SubscriptionTileHandler::Hide() {
    MoveOtherShopElements();
    object().setActive(false);
    object().setParent(ParentForInactiveState, Keep::LocalPose);
    NotificationCounter->RefreshNotificationOffsets();
}

void SubscriptionTileHandler::SetPurchasedSourceToShopItems() {
    for (const AssetRef<ShopItem>& goods : displayedOffer->ShopItems) {
        // An empty reference in the offer is skipped.
        if (goods) goods->PurchaseSource = "Subscription";
    }
}

void SubscriptionTileHandler::SetPurchaser() {
    activePurchaser->GenerateListOfProducts();
    // The purchaser needs the full product id, prefix and suffix; the price lookups in this class
    // pass the suffix alone.
    activePurchaser->ChangeProductID(ShopManager::GetProductIdPrefix() + displayedOffer->TransactionIdSuffix());
}

/// The store's terms, which grow the tile's text box to fit once they have been laid out.
Routine SubscriptionTileHandler::SetSubscriptionInformation() {
    std::string terms = Localizer::text("SUBSCRIPTION_TERMS");
    terms = replaceAll(terms, "_NAME_", Localizer::text("SUBSCRIPTION_TITLE"));
    terms = replaceAll(terms, "_PRICE_",
                       ShopManager::Instance()->GetLocalizedPriceString(displayedOffer->TransactionIdSuffix()));
    terms = replaceAll(terms, "_STORE_", "GOOGLE PLAY");
    subscriptionInformation->setText(terms);
    // The text's height can be measured once layout has run, so the routine lets a few frames pass
    // first.
    for (int frame = 0; frame < kLayoutFrames; ++frame) co_await endOfFrame();
    const Ref<UiRect> box = subscriptionInformation->object().parent()->find<UiRect>();
    // The text's height is added to what the box already has: a box of 100 with a text of 240
    // becomes 340.
    box->setHeight(box->height() + subscriptionInformation->object().find<UiRect>()->height());
}

Routine SubscriptionTileHandler::UpdateOfferCost() {
    if (!displayedOffer) co_return;
    for (int attempt = 0; attempt < kPriceTries; ++attempt) {
        const std::string price =
            ShopManager::Instance()->GetLocalizedPriceString(displayedOffer->TransactionIdSuffix());
        if (isPrice(price)) {
            // A player whose trial has been recorded sees the plain price. Others see the trial
            // text, with its days and the price that follows.
            if (GameData::Instance()->wasVerifiedTrialSubscription()) {
                BuyNowForText->setText(formatText(Localizer::text("BUY_NOW_FOR"), price));
            } else {
                const std::string trial =
                    replaceAll(Localizer::text("SUBSCRIPTION_TRAIL"), "_DAYS_", toText(kTrialDays));
                BuyNowForText->setText(toUpper(replaceAll(trial, "_PRICE_", price)));
            }
            co_return;
        }
        // Shown while waiting, and what remains on the button if the last try brings no price
        // either.
        BuyNowForText->setText(Localizer::text("BUY_BUTTON"));
        co_await realSeconds(kPriceRetrySeconds);
    }
}

void SubscriptionTileHandler::MoveOtherShopElements() {
    const float width = getTileWidth();
    // The shift is relative to where the elements stand now: with a width of 320, spacing
    // included, an element at 900 goes to 580.
    for (const Ref<UiRect>& element : ElementsToMove)
        element->object().setLocalPosition(element->object().localPosition() - Vec3{width, 0, 0});
    // The scrolled area shrinks by the same width, or an empty stretch would remain at its end.
    ScrollContent->setSizeDelta(ScrollContent->sizeDelta() - Vec2{width, 0});
}

float SubscriptionTileHandler::getTileWidth() const { return object().find<UiRect>()->width() + kTileSpacing; }

// The buttons are found first because the loop works on them, and the store's information is
// refreshed before the trial check reads it.
void SubscriptionTileHandler::OnEnableAction() {
    InitButtons();
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->UpdateSubscriptionInformation();
    DisableAdsIfSubscriptionCancelledInTrialPeriod();
    start(updateApperanceCoroutine());
}

void SubscriptionTileHandler::InitButtons() {
    claim = claimButton->object().find<DisableableButton>();
    purchase = activePurchaser->object().find<DisableableButton>();
}

/// A trial cancelled within the trial was never paid for, so it no longer makes the player a paying one. The tile is
/// first enabled before it has picked its offer, so the offer comes from the offer manager.
void SubscriptionTileHandler::DisableAdsIfSubscriptionCancelledInTrialPeriod() {
    const Ref<ShopManager> shop = ShopManager::Instance();
    const Ref<ShopOffersManager> offers = ShopOffersManager::Instance();
    if (!shop || !offers || !shop->GetSubscriptionInfo()) return;
    const SubscriptionInfo& info = *shop->GetSubscriptionInfo();
    // Both answers must be Yes; otherwise the recorded purchases stay as they are.
    if (info.freeTrial != StoreAnswer::Yes || info.cancelled != StoreAnswer::Yes) return;
    if (const std::optional<ShopOffer> subscription = offers->GenerateSubscriptionOffer())
        GameData::Instance()->RemoveVerifiedPurchaseIds(subscription->TransactionIdSuffix());
}

Routine SubscriptionTileHandler::updateApperanceCoroutine() {
    // The loop has no exit of its own and runs until it is stopped from outside. Polling is how an
    // open tile notices that a subscription has lapsed or that a claim has become due.
    while (true) {
        CheckIsSubscribed();
        if (isSubscribed) updateClaimButtonApperance();
        co_await seconds(kRefreshSeconds);
    }
}

// The look is read from the buttons themselves, so CheckIsSubscribed can skip the switch when they
// already show the right state.
bool SubscriptionTileHandler::showsSubscribedLook() const { return purchase->IsAlphaZero() && !claim->IsAlphaZero(); }

void SubscriptionTileHandler::CheckIsSubscribed() {
    isSubscribed = isSubscriptionActive();
    // The checks below use both buttons, so they are looked up here if a call comes before they
    // have been found.
    if (!claim || !purchase) InitButtons();
    // debugSubscribe changes just the look: isSubscribed keeps the store's answer, so the loop
    // does not refresh the claim state for it.
    if (isSubscribed || debugSubscribe) {
        if (!showsSubscribedLook()) SwitchButtons(true);
    } else if (showsSubscribedLook()) {
        SwitchButtons(false);
    }
}

// The two buttons get opposite values in one call, so that one shows and reacts while the other
// does neither.
void SubscriptionTileHandler::SwitchButtons(bool subscribed) {
    purchase->ChangeCanvasGroup(subscribed ? 0 : 1, !subscribed, !subscribed);
    claim->ChangeCanvasGroup(subscribed ? 1 : 0, subscribed, subscribed);
}

void SubscriptionTileHandler::updateClaimButtonApperance() {
    const std::optional<SubscriptionData>& record = GameData::Instance()->GetClaimSubscriptionData();
    // No record means that nothing has been claimed yet, and 0 makes the claim due at once, as in
    // isSubscriptionClaimDue.
    const std::int64_t remaining = record ? record->GetRemainingTimeToClaim() : 0;
    canBeClaimed = remaining <= 0;
    AvailableInText->object().setActive(!canBeClaimed);
    LightweightMaskTimer->object().setActive(!canBeClaimed);
    claimText->object().setActive(canBeClaimed);
    if (!canBeClaimed) LightweightMaskTimer->SetTime(static_cast<float>(std::max<std::int64_t>(remaining, 0)));
    claim->SetState(canBeClaimed);
}

void SubscriptionTileHandler::ButtonBuyClicked() {
    if (!displayedOffer) return;
    ShopManager& shop = *ShopManager::Instance();
    shop.IsPurchase = true;
    // The product id is the one SetPurchaser built from this same suffix, so both arguments name
    // one product.
    shop.GeneratePotencialPurchaseOffer(displayedOffer->TransactionIdSuffix(), activePurchaser->ProductID(),
                                        *displayedOffer);
    shop.SavePotencialPurchaseOffer(displayedOffer->Name, displayedOffer->ShopItems);
}

void SubscriptionTileHandler::SpecialOfferPurchaseCompleted() {
    // A completion without a delivered offer is not treated as a new subscription: it goes to
    // reportForeignPurchase, and the buttons stay as they are.
    if (OfferTileSteps::deliveredOfferInFlight()) {
        ShopManager& shop = *ShopManager::Instance();
        shop.UpdateSubscriptionInformation();
        const std::optional<SubscriptionInfo>& info = shop.GetSubscriptionInfo();
        // Recorded from the information refreshed just above. From then on UpdateOfferCost shows
        // the plain price.
        if (info && info->freeTrial == StoreAnswer::Yes) GameData::Instance()->setVerifiedTrialSubscription();
        DisableFade();
        // Shows the claim button at once, without waiting for the next round of the loop.
        SwitchButtons(true);
    } else {
        OfferTileSteps::reportForeignPurchase(*this, {this, &ShopTileOffer::InformAboutAccountIssue}, activePurchaser);
    }
    // Done on both paths, so that the back key keeps no action from the purchase.
    GameData::Instance()->setAndroidBackButtonAction(nullptr);
}

void SubscriptionTileHandler::DisableFade() { showPurchaseFade(false); }

void SubscriptionTileHandler::ClaimSubscriptionReward() {
    // The result is not needed, since the refresh follows a refused claim too. The countdown
    // itself appears at the loop's next round, which calls updateClaimButtonApperance.
    claimSubscriptionGoods();
    CheckIsSubscribed();
}

}  // namespace corvane
