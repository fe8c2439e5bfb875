#pragma once

#include "shop/screen/shop_gems_tile_handler.h"

namespace corvane {

class BaseCurrencyEffectsHandler;

/// A gem pack in the base's own shop: the main shop's purchase, after which a paused base resumes and the bar shows
/// the new gems, whether or not the shop is still open. Once the purchase ends, the back key closes the shop again.
class BaseBuildingShopGemsTileHandler : public ShopGemsTileHandler {
public:
    static void describe(Type<BaseBuildingShopGemsTileHandler>& type);

    void CompletePurchase(const StoreProduct& purchaseArgs) override;
    void PurchaseFailed();

    Ref<BaseCurrencyEffectsHandler> AddCurrencyEffectsHandler;

private:
    void onCreate() override;
    /// Once the purchaser has let the back key go, which it does after the purchase's own calls.
    void giveTheBackKeyBackSoon();
    void giveTheBackKeyBack();
};

}  // namespace corvane
