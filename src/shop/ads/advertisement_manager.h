#pragma once

#include "state/persistent.h"

namespace corvane {

/// Shows rewarded videos and interstitials. The loading gate brings it to life.
class AdvertisementManager : public Persistent<AdvertisementManager> {
public:
    /// The master switch of interstitials.
    static bool& InterstitialSystemActive();
};

}  // namespace corvane
