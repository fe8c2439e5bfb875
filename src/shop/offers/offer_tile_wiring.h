#pragma once

#include "shop/store/shop_manager.h"
#include "shop/store/shop_purchaser.h"

namespace corvane::OfferTileSteps {

/// Runs the tile's `initialize` now when the store is ready, else once it is; `initialize` stops the listening.
template <class Tile>
void initializeWhenShopIsReady(Tile& tile) {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (shop && shop->IsInitialized()) {
        tile.initialize();
    } else if (shop) {
        shop->InitializationCompleted.add(&tile, &Tile::initialize);
    }
}

/// The tile's fade comes on while its purchaser buys, and goes when the purchase ends either way.
template <class Tile>
void fadeWhilePurchasing(ShopPurchaser& purchaser, Tile& tile) {
    purchaser.OnPurchaseStarted.add(&tile, &Tile::activateFade);
    purchaser.OnPurchaseComplete.add(&tile, &Tile::deactivateFade);
    purchaser.OnPurchaseFailed.add(&tile, &Tile::deactivateFade);
}

}  // namespace corvane::OfferTileSteps
