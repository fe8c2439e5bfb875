/*
 * Sells gems for real money through the store and coins for gems within the game. For a gem pack,
 * ButtonBuyClicked records with ShopManager which offer is being bought, and PurchaseComplete
 * later hands the delivered product and its items back to it to be consumed. Meanwhile the
 * purchaser's events switch a fade on and off. The coin exchange involves no store: it checks the
 * balance, swaps the currencies and saves in a single call.
 */
#include "shop/screen/shop_gems_tile_handler.h"

#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/text.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/transitions/fade_manager.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_manager.h"
#include "shop/store/shop_purchaser.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {

void ShopGemsTileHandler::describe(Type<ShopGemsTileHandler>& type) {
    DESCRIBE_FIELDS(type, CurrencyAmountText, ShopItem);
    DESCRIBE_METHODS(type, ButtonBuyClicked, PurchaseComplete);
}

void ShopGemsTileHandler::onCreate() {
    purchaser = find<ShopPurchaser>();
    CurrencyAmountText->setText(std::to_string(ShopItem->GemsAmount));
    // The amount is shown either way; a tile without a purchaser just has no purchase events to
    // follow.
    if (!purchaser) return;
    purchaser->OnPurchaseStarted.add(this, &ShopGemsTileHandler::activateFade);
    purchaser->OnPurchaseComplete.add(this, &ShopGemsTileHandler::deactivateFade);
    purchaser->OnPurchaseFailed.add(this, &ShopGemsTileHandler::deactivateFade);
}

void ShopGemsTileHandler::activateFade() {
    const Ref<FadeManager> fades = FadeManager::Instance();
    // Without a fade manager the back button is left alone too.
    if (!fades) return;
    setActiveIfAny(fades->Fade, true);
    GameData::Instance()->disableAndroidBackButton();
}

void ShopGemsTileHandler::deactivateFade() {
    if (const Ref<FadeManager> fades = FadeManager::Instance()) setActiveIfAny(fades->Fade, false);
}

void ShopGemsTileHandler::ButtonBuyClicked() {
    ShopManager& shop = *ShopManager::Instance();
    // Lower-cased first so that capitals in the product id do not hide the prefix. With a prefix
    // of shop. the id Shop.Gems1 becomes gems1; an id without the prefix is looked up whole.
    std::string productSuffix = toLower(purchaser->ProductID());
    const std::string prefix = ShopManager::GetProductIdPrefix();
    if (productSuffix.starts_with(prefix)) productSuffix.erase(0, prefix.size());
    const std::optional<suffix> value = suffixOf(productSuffix);
    if (!value) {
        // The tile still grants its pack when the purchase completes.
        Debug::LogError("A gem tile sells " + purchaser->ProductID() + ", which is no product");
        return;
    }
    ShopOffer offer;
    offer.Name = ShopItem->Name;
    offer.ProductSuffix = *value;
    offer.SetTransactionIdSuffix(suffixText(*value));
    // The offer holds just this tile's pack, and the same single item is what gets saved under
    // GEMS_OFFER.
    offer.ShopItems = {ShopItem};
    displayedOffer = offer;

    shop.IsPurchase = true;
    // Keeps the full product id next to the offer, whereas the offer itself carries only the
    // suffix.
    shop.GeneratePotencialPurchaseOffer(offer.TransactionIdSuffix(), purchaser->ProductID(), displayedOffer);
    shop.SavePotencialPurchaseOffer("GEMS_OFFER", displayedOffer->ShopItems);
}

void ShopGemsTileHandler::PurchaseComplete() {
    // With no purchase to hand over nothing is consumed, and only the back button action is
    // cleared.
    if (const std::optional<StoreProduct>& purchase = ShopManager::Instance()->GetPurchaseArgs()) {
        CompletePurchase(*purchase);
    }
    GameData::Instance()->setAndroidBackButtonAction(nullptr);
}

/// What was bought as the delivered product, as the purchaser kept it when the purchase started; the tile's own pack
/// only when it has no purchaser.
void ShopGemsTileHandler::CompletePurchase(const StoreProduct& purchaseArgs) {
    ShopManager& shop = *ShopManager::Instance();
    if (!purchaser) return shop.ConsumeItem(purchaseArgs, ShopItem);
    shop.ConsumeItems(purchaseArgs, purchaser->BoughtOffer(purchaseArgs).ShopItems, "");
}

void ShopCoinsForGemsTileHandler::describe(Type<ShopCoinsForGemsTileHandler>& type) {
    DESCRIBE_FIELDS(type, ShopItem, CoinsText, GemsText);
    DESCRIBE_METHODS(type, ExchangeCurrency);
}

void ShopCoinsForGemsTileHandler::onStart() {
    CoinsText->setText(std::to_string(ShopItem->CoinsAmount));
    GemsText->setText(std::to_string(ShopItem->GemsCost));
}

void ShopCoinsForGemsTileHandler::ExchangeCurrency() {
    GameData& hub = *GameData::Instance();
    // Read once, so the check, the charge and the analytics event use the same figure. For a cost
    // of 50 with 30 gems in hand, a lack of 20 is reported and nothing changes.
    const int cost = ShopItem->GemsCost;
    if (hub.getGems() < cost) return hub.notEnoughGemsForPurchase(cost - hub.getGems());
    hub.spendGems(cost);
    hub.addCoins(ShopItem->CoinsAmount, "Exchange", true);
    // Saved after both changes, so the stored profile has the gems gone and the coins added
    // together.
    hub.savePlayerData();
    AnalyticsManager::SendPurchase(ShopItem->Name, AnalyticsManager::Currency::HC, cost, 1);
    TrophiesManager::SetTrophyProgressToCompleted(hub.getTrophies()->ExchangeGemsForCoins);
}

}  // namespace corvane
