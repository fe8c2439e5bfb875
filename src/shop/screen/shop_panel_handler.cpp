/*
 * On each enable the panel checks whether the player has paid, listens for purchases verified
 * while it is open, reports the visit and raises StoreShown. Callers that want a given tile use
 * OpenShop, which closes the chest details before it scrolls.
 */
#include "shop/screen/shop_panel_handler.h"

#include "engine/scene/describe.h"
#include "engine/ui/ui_rect.h"
#include "rewards/chests/chest_details_panel_handler.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "shell/analytics/analytics_manager.h"
#include "shop/store/shop_manager.h"
#include "state/game_data.h"
#include "ui/scrolling/scroll_to_object_handler.h"

namespace corvane {

void ShopPanelHandler::describe(Type<ShopPanelHandler>& type) {
    DESCRIBE_FIELDS(type, scrollHandler, coinsTile, hcTile, chestDetailsPanel, chestOpeningPanel,
                    interstitialDisablingInfo);
}

void ShopPanelHandler::onEnable() {
    ShouldHideInterstitialClosingInfo();
    if (const Ref<ShopManager> shop = ShopManager::Instance()) {
        // Lets a purchase made during the visit hide the notice at once. onDisable removes the
        // listener, or the next visit would add it a second time.
        shop->VerifiedPurchase.add(this, &ShopPanelHandler::ShouldHideInterstitialClosingInfo);
    }
    SendEventEnterStore();
    StoreShown();
}

void ShopPanelHandler::onDisable() {
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->VerifiedPurchase.removeOwnedBy(*this);
}

void ShopPanelHandler::ShouldHideInterstitialClosingInfo() {
    // Never shown from here: the scene decides whether the notice starts visible.
    if (GameData::Instance()->IsPayingUser()) interstitialDisablingInfo->setActive(false);
}

void ShopPanelHandler::SendEventEnterStore() {
    AnalyticsManager::SendEvent("menu_store");
    AnalyticsManager::UpdateUserProperties();
}

void ShopPanelHandler::OpenShop(Ref<UiRect> rectToScroll) {
    CloseChestDetailsIfOpened();
    scrollHandler->ScrollHorizontally(rectToScroll);
}

void ShopPanelHandler::OpenShop(GameCurrency currencyToScroll) {
    // Other currencies match neither line, so nothing scrolls and an open details panel stays
    // open: the closing happens in the overload that takes a rect.
    if (currencyToScroll == GameCurrency::GEMS) OpenShop(hcTile);
    if (currencyToScroll == GameCurrency::COINS) OpenShop(coinsTile);
}

void ShopPanelHandler::CloseChestDetailsIfOpened() {
    if (chestDetailsPanel->object().isActive()) chestDetailsPanel->ClosePanel();
}

}  // namespace corvane
