/*
 * Settles the offer's rate once at start, shows it, and later carries out the exchange at that
 * same stored rate. A click first compares the player's gems with the cost; after that the
 * balances change, the profile is saved, and analytics, effects and the trophy follow. The effects
 * handlers and the base controller are optional, so the exchange itself does not depend on what is
 * wired on screen.
 */
#include "base/ui/base_shop_crystals_for_gems_tile_handler.h"

#include "base/controller/base_controller.h"
#include "base/ui/base_currency_effects_handler.h"
#include "base/ui/base_shp_panel_snap_handler.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shop/store/shop_item.h"
#include "state/game_data.h"

namespace corvane {

void BaseShopCrystalsForGemsTileHandler::describe(Type<BaseShopCrystalsForGemsTileHandler>& type) {
    DESCRIBE_FIELDS(type, ShopItem, CrystalsText, GemsText, NameText, BaseController, ShopSnapHandler,
                    GemsCurrencyEffectsHandler, CrystalsCurrencyEffectsHandler, AnalyticsPurchaseItemName);
    DESCRIBE_STATE(type, GemsCost, CrystalsAmount);
    DESCRIBE_METHODS(type, ExchangeCurrency);
}

void BaseShopCrystalsForGemsTileHandler::onStart() {
    // The goods' rate is loaded first so that it remains in force when the remote array is not a
    // pair.
    GemsCost = ShopItem->GemsCost;
    CrystalsAmount = ShopItem->CrystalsAmount;
    // A negative rate would take crystals for gems, or pay gems for crystals.
    const std::vector<int> remote =
        RemoteConfigManager::GetNonNegativeResourceAttributeArray<int>("BaseBuilding", ShopItem->Name, {0});
    // Crystals given first, then gems asked; anything else keeps the goods' own rate.
    if (remote.size() == 2) {
        // A remote pair of 500, 20 gives 500 crystals for 20 gems. The default array holds a
        // single 0, so it fails the size test and cannot turn the offer into a free one.
        CrystalsAmount = remote[0];
        GemsCost = remote[1];
    }
    if (CrystalsText) CrystalsText->setText(toText(CrystalsAmount));
    if (GemsText) GemsText->setText(toText(GemsCost));
    if (NameText) NameText->setText(ShopItem->GetLocalizedName());
}

void BaseShopCrystalsForGemsTileHandler::ExchangeCurrency() {
    GameData& hub = *GameData::Instance();
    // Holding exactly the cost is enough. A shortfall leaves before any balance, save or analytics
    // call is touched.
    if (hub.getGems() < GemsCost) {
        if (GemsCurrencyEffectsHandler) GemsCurrencyEffectsHandler->NotEnoughCurrency();
        if (ShopSnapHandler) ShopSnapHandler->SnapTo(BaseShpPanelSnapHandler::kGemsSection);
        return;
    }
    // Both sides of the exchange reach the profile in the same write.
    hub.spendGems(GemsCost);
    hub.addCrystals(CrystalsAmount, "Exchange");
    hub.savePlayerData();
    AnalyticsManager::UpdateUserProperties();
    AnalyticsManager::SendPurchase(AnalyticsPurchaseItemName, AnalyticsManager::Currency::HC, GemsCost, 1);

    if (CrystalsCurrencyEffectsHandler) CrystalsCurrencyEffectsHandler->CurrencyAmountIncreased();
    if (GemsCurrencyEffectsHandler) GemsCurrencyEffectsHandler->CurrencyAmountDecreased();
    // Runs after both balances have changed, so the texts are refreshed against the new amounts.
    if (BaseController) {
        BaseController->GemsAmountDecreesedFX();
        BaseController->CrystalsAmountIncreasedFX();
        BaseController->ResourceAmountTextUpdate();
        BaseController->GemsAmountTextUpdate();
    }
    // Each successful exchange marks this trophy as completed, including repeated ones; a refused
    // exchange returns earlier and does not reach it.
    TrophiesManager::SetTrophyProgressToCompleted(hub.getTrophies()->ExchangeGemsForCoins);
}

}  // namespace corvane
