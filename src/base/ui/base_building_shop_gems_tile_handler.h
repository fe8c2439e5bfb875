#pragma once

#include "shop/screen/shop_gems_tile_handler.h"

namespace corvane {

class BaseCurrencyEffectsHandler;

/// A gem pack in the base's own shop: the main shop's purchase, after which a paused base resumes and the bar shows
/// the new gems, whether or not the shop is still open.
class BaseBuildingShopGemsTileHandler : public ShopGemsTileHandler {
public:
    static void describe(Type<BaseBuildingShopGemsTileHandler>& type);

    void CompletePurchase(const StoreProduct& purchaseArgs) override;

    Ref<BaseCurrencyEffectsHandler> AddCurrencyEffectsHandler;
};

}  // namespace corvane
