/*
 * When enabled, the popup fetches the subscription offer, shows it and takes over the back key.
 * ClaimItems then claims, releases the key and closes, while ClosePopup just closes.
 */
#include "shop/screen/subscription_popup_handler.h"

#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "shell/transitions/fade_manager.h"
#include "shop/offers/shop_3d_offer_ui_handler.h"
#include "shop/offers/shop_offers_manager.h"
#include "shop/screen/subscription_claim.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {

void SubscriptionPopupHandler::describe(Type<SubscriptionPopupHandler>& type) {
    DESCRIBE_FIELDS(type, TextHandler);
    DESCRIBE_METHODS(type, ClaimItems, ClosePopup);
}

void SubscriptionPopupHandler::onEnable() {
    const Ref<ShopOffersManager> offers = ShopOffersManager::Instance();
    if (std::optional<ShopOffer> subscription = offers ? offers->GenerateSubscriptionOffer() : std::nullopt) {
        // Moved into the member before it is shown, so that the displayed offer lives as long as
        // the popup. Without a new offer the member and the display are left as they were.
        offer = std::move(*subscription);
        TextHandler->SetDisplayedOffer(offer);
    }
    if (const Ref<AndroidBackButtonManager> keys = AndroidBackButtonManager::Instance())
        keys->SetAndroidBackButton({this, &SubscriptionPopupHandler::ClaimItems});
}

/// A refused claim still closes the popup, which has nothing else to offer.
void SubscriptionPopupHandler::ClaimItems() {
    claimSubscriptionGoods();
    // The key still points at ClaimItems, and a later press would call it on the closed popup.
    if (const Ref<AndroidBackButtonManager> keys = AndroidBackButtonManager::Instance())
        keys->SetAndroidBackButton(nullptr);
    ClosePopup();
}

void SubscriptionPopupHandler::ClosePopup() {
    // The popup closes even when there is no fade manager.
    if (const Ref<FadeManager> fades = FadeManager::Instance()) setActiveIfAny(fades->Fade, false);
    object().setActive(false);
}

}  // namespace corvane
