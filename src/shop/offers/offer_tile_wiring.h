#pragma once

#include <cstdint>

#include "shop/store/shop_manager.h"
#include "shop/store/shop_purchaser.h"
#include "state/game_data.h"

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

/// Once the store is ready: the tile's period starts now if it never has, a redraw for restored purchases is no longer
/// due, and the tile stops listening for the store.
void startPeriodOnceShopIsReady(std::int64_t& periodStart, const Tracked& tile);

/// On enabling: the tile draws again after restored purchases, else brings its price label up to date.
template <class Tile>
void redrawAfterRestoreOrUpdatePrice(Tile& tile) {
    GameData& hub = *GameData::Instance();
    if (hub.ShouldMakeNewOfferForRestore()) {
        tile.ChangeDisplayedOffer();
        hub.TurnOffNewOfferForRestore();
    } else {
        tile.start(tile.UpdateSpecialOfferCost());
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
