/*
 * Ties three buttons to the ads framework and loads the first interstitial from the event that
 * reports the ads ready. Later ones are loaded by the interLoaded button.
 */
#include "devtools/console/ad_test_mediation.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "shop/ads/tolv_ads.h"
#include "shop/ads/tolv_mediation_implementation.h"

namespace corvane {
namespace {

constexpr bool kPersonalisedAds = true;
constexpr auto kTestUser = "fake-user-id";

}  // namespace

void AdTestMediation::describe(Type<AdTestMediation>& type) {
    DESCRIBE_FIELDS(type, interstitial, rewarded, interLoaded);
}

/// A second start of the ads is refused by the framework, which says so.
void AdTestMediation::onStart() {
    // Added before the ads are started, so that a report of readiness made during that call is
    // heard too.
    TolvAds::events().OnAdInitialized.add(this, &AdTestMediation::onAdsReady);
    TolvAds::InitializeAds<TolvMediationImplementation>(kPersonalisedAds, kTestUser);
    interstitial->onClick.add(this, &AdTestMediation::showInterstitial);
    rewarded->onClick.add(this, &AdTestMediation::showRewardedVideo);
    interLoaded->onClick.add(this, &AdTestMediation::loadInterstitial);
}

void AdTestMediation::onAdsReady(const std::string&) { loadInterstitial(); }

void AdTestMediation::loadInterstitial() { TolvAds::LoadInterstitial(""); }

// Loads no successor: after a showing, the next interstitial has to be asked for separately.
void AdTestMediation::showInterstitial() { TolvAds::ShowInterstitial(); }

void AdTestMediation::showRewardedVideo() { TolvAds::ShowRewardedVideo(); }

}  // namespace corvane
