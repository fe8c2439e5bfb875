#pragma once

#include "shop/ads/advertisement_manager.h"

namespace corvane {

/// Whether a screen may offer a rewarded video. False too while there is no ads manager.
inline bool isRewardedVideoReady() {
    const Ref<AdvertisementManager> ads = AdvertisementManager::Instance();
    return ads && ads->HasRewardedVideo();
}

}  // namespace corvane
