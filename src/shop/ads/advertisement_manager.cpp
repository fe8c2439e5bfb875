#include "shop/ads/advertisement_manager.h"

#include "engine/core/run_state.h"

namespace corvane {
namespace {

struct AdsState {
    bool InterstitialSystemActive = true;
};

}  // namespace

bool& AdvertisementManager::InterstitialSystemActive() { return runState<AdsState>().InterstitialSystemActive; }

}  // namespace corvane
