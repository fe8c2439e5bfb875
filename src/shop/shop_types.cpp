#include "shop/shop_types.h"

#include "engine/scene/describe.h"
#include "shop/ads/ad_fade_manager.h"
#include "shop/ads/advertisement_manager.h"
#include "shop/ads/interstitial_rules.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_manager.h"
#include "shop/store/shop_purchaser.h"

namespace corvane {

void registerShopTypes() {
    registerTypes<AdvertisementManager, AdFadeManager, FirstInterstitial, BackFromGameplayInterstitial, ShopManager,
                  ShopPurchaser, ShopItem>();
}

}  // namespace corvane
