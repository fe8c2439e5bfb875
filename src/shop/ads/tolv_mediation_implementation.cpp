/*
 * Starts the mediation service and builds the four ad units on it, reporting the outcome through
 * the callbacks it is given. `Initialize` has to come first, because it stores those callbacks and
 * fills the units that the other methods unwrap. Pause, consent and user id go straight to the
 * service and need no unit.
 */
#include "shop/ads/tolv_mediation_implementation.h"

#include "engine/data/settings.h"
#include "services/services.h"
#include "state/debug.h"

namespace corvane {
namespace {

constexpr auto kFullName = "TolvPlugins.TolvFramework.AdsImplementations.TolvMediationImplementation";

}  // namespace

std::string TolvMediationConfiguration::APP_KEY() { return settings().getText("ads.applicationKey", "00000000"); }

bool TolvMediationImplementation::Initialize(IAdsCallbacks& tolvAds) {
    adsCallbacks = &tolvAds;
    // The success report is inside the try too, so an exception thrown while it is handled also
    // ends as a failed initialization.
    try {
        startService();
        RewardedAd.emplace(tolvAds);
        InterstitialAd.emplace(tolvAds);
        BannerAd.emplace(tolvAds);
        OfferwallAd.emplace(tolvAds);
        tolvAds.CallAdInitialized(kFullName);
        return true;
    } catch (const std::exception& failure) {
        const std::string complaint = formatText("Initialization failed {0}", kFullName);
        tolvAds.CallAdInitializeFailed(complaint);
        Debug::LogError(complaint);
        Debug::LogException(failure);
        return false;
    }
}

void TolvMediationImplementation::startService() {
    AdService& network = service<AdService>();
    network.enableClientRewards();
    if (Debug::isDebugBuild()) {
        network.enableDebugOutput();
        network.checkIntegration();
    }
    network.start(TolvMediationConfiguration::APP_KEY(),
                  {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Offerwall, AdUnit::Banner});
}

void TolvMediationImplementation::LoadRewardedVideo() {
    // The query comes first for a reason: before `Initialize` the empty unit throws here, and the
    // null callbacks are not reached.
    const bool isAvailable = IsRewardedVideoAvailable();
    adsCallbacks->CallIsRewardedVideoAdAvailable(isAvailable);
}

void TolvMediationImplementation::ApplicationPause(bool isPaused) { service<AdService>().setPaused(isPaused); }
void TolvMediationImplementation::SetPersonalizedAdsConsent(bool consent) { service<AdService>().setConsent(consent); }
void TolvMediationImplementation::SetUserId(const std::string& userId) { service<AdService>().setUserId(userId); }

}  // namespace corvane
