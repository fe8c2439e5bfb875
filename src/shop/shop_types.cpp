#include "shop/shop_types.h"

#include "engine/scene/describe.h"
#include "shop/ads/ad_fade_manager.h"
#include "shop/ads/advertisement_manager.h"
#include "shop/ads/interstitial_rules.h"

namespace corvane {

void registerShopTypes() {
    registerTypes<AdvertisementManager, AdFadeManager, FirstInterstitial, BackFromGameplayInterstitial>();
}

}  // namespace corvane
