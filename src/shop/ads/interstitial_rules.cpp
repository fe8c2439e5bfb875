/*
 * Decides when the menu shows an interstitial on its own: once on entering it, and again after
 * play when a request has been set. An update first tries the rule and only then, until it has
 * succeeded, the one reading of remote thresholds, so a rule opens at the earliest in the update
 * after that reading. Both rules go through the same checks of moment, player and loaded ad before
 * they show anything. What has to survive a reload of the menu lies in run state, not in the
 * components.
 */
#include "shop/ads/interstitial_rules.h"

#include "backend/game/kvel_manager.h"
#include "engine/core/run_state.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shop/ads/ad_reports.h"
#include "shop/ads/advertisement_manager.h"
#include "shop/store/shop_manager.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr int kDefaultCap = 5;

// `FirstInterstitial` belongs to the menu scene and goes with it, so its once-a-run flag cannot be
// a member there.
struct RulesOfThisRun {
    bool interstitialShown = false;
    bool RequestShow = false;
    /// Loads of the menu.
    int tryCount = 0;
};

RulesOfThisRun& thisRun() { return runState<RulesOfThisRun>(); }

template <class T>
T remoteValue(std::string_view attribute, T fallback) {
    return RemoteConfigManager::GetTierAndPlatformSpecificResourceAttribute("AdsInterstitial", attribute, fallback);
}

bool isBelowCap(int cap) { return AdvertisementManager::NumberOfInterstitialsShownThisSession() < cap; }
int sessionCount() { return GameData::Instance()->getSessionCount(); }

}  // namespace

void InterstitialRule::describe(Type<InterstitialRule>& type) {
    DESCRIBE_FIELDS(type, MaximumTimeToShow, SceneToShowIn);
}

void InterstitialRule::onUpdate() {
    applyRule();
    if (wasResourcesLoaded || !KVELManager::IsRuntimeCountryCodeAvailable()) return;
    wasResourcesLoaded = RemoteConfigManager::isInitializedAndDownloadedResources();
    if (wasResourcesLoaded) readRemoteValues();
}

// Stays false until `readRemoteValues` has run, so the thresholds' initial values in the header
// never decide anything.
bool InterstitialRule::isConfigured() const {
    return wasResourcesLoaded && KVELManager::IsRuntimeCountryCodeAvailable();
}

// The limit is exclusive: with a maximum of 1, a try at 0.9 seconds passes and one at 1.0 does
// not.
bool InterstitialRule::isRightMoment(float timeSinceSceneLoad) const {
    return timeSinceSceneLoad < MaximumTimeToShow && Scenes::active() == SceneToShowIn &&
           GameData::Instance()->isTutorialCompleted();
}

bool InterstitialRule::HasInterstitialAndCanShow() {
    const Ref<AdvertisementManager> ads = AdvertisementManager::Instance();
    return !GameData::Instance()->IsPayingUser() && ads && ads->HasInterstitial() && !ShopManager::areAdsRemoved();
}

// Call it only after `HasInterstitialAndCanShow` has returned true, because the manager is used
// here without a null test. The callback keeps the bare `location` pointer until the ad ends, so
// pass a string literal.
void InterstitialRule::ShowInterstitial(const char* location) {
    const Ref<AdvertisementManager> ads = AdvertisementManager::Instance();
    AdReports::sendAnalyticsEvent("ads_interstitialShow", location);
    ads->ShowInterstitial({ads, [location] { AdReports::sendAnalyticsEvent("ads_interstitialClosed", location); }});
    AdReports::sendAttributionEvents("ad_interstitial", location);
}

void FirstInterstitial::onCreate() {
    Scenes::loaded().add(this, [this] { sceneLoadTime = Time::now(); });
}

void FirstInterstitial::readRemoteValues() {
    freqCapOverall = remoteValue("FreqCapOverall", kDefaultCap);
    menuActive = remoteValue("MenuActive", true);
    menuActiveAfterSessions = remoteValue("MenuActiveAfterSessions", 1);
}

void FirstInterstitial::applyRule() {
    const bool isOpen = menuActive && isBelowCap(freqCapOverall) && sessionCount() >= menuActiveAfterSessions &&
                        isConfigured() && !thisRun().interstitialShown;
    if (!isOpen || !isRightMoment(Time::now() - sceneLoadTime) || !HasInterstitialAndCanShow()) return;
    // Tested before the flag is set, so a refusal here leaves the run's one interstitial unspent.
    if (AdvertisementManager::InterstitialsDisabledForFirstSession()) return;
    thisRun().interstitialShown = true;
    ShowInterstitial("menu");
}

bool& BackFromGameplayInterstitial::RequestShow() { return thisRun().RequestShow; }

void BackFromGameplayInterstitial::onStart() {
    Scenes::loaded().add(this, &BackFromGameplayInterstitial::onSceneLoaded);
}

void BackFromGameplayInterstitial::onSceneLoaded(const std::string& scene) {
    scriptTimeSinceLevelLoad = 0;
    // The subscription must still arrive while the component is disabled, since this handler is
    // what enables it again.
    setEnabled(scene == "MainMenu");
    if (isEnabled()) ++thisRun().tryCount;
}

void BackFromGameplayInterstitial::readRemoteValues() {
    afterGameplayActive = remoteValue("AfterGameplayActive", true);
    afterGameplayFreqCap = remoteValue("AfterGameplayFreqCap", kDefaultCap);
    afterGameplayActiveAfterSessions = remoteValue("AfterGameplayActivateAfterSessions", 1);
    afterGameplayDisplayEachRuns = remoteValue("AfterGameplayDisplayEachRuns", 1);
    afterGameplayFirstSessionActivateAfter = remoteValue("AfterGameplayFirstSessionActivateAfter", 0);
}

bool BackFromGameplayInterstitial::isOpen() const {
    const int tryCount = thisRun().tryCount;
    // Either count is enough. With 3 sessions and 2 loads required, a player in session 1
    // qualifies from the second menu load, and one in session 3 at once.
    const bool hasPlayedEnough =
        sessionCount() >= afterGameplayActiveAfterSessions || tryCount >= afterGameplayFirstSessionActivateAfter;
    // A setting of 3 lets through loads 3, 6 and 9. The `max` turns 0 into 1, which lets through
    // each load and avoids a remainder by zero.
    return RequestShow() && isConfigured() && isBelowCap(afterGameplayFreqCap) && afterGameplayActive &&
           hasPlayedEnough && tryCount % std::max(1, afterGameplayDisplayEachRuns) == 0;
}

void BackFromGameplayInterstitial::applyRule() {
    scriptTimeSinceLevelLoad += Time::delta();
    if (!isOpen() || !isRightMoment(scriptTimeSinceLevelLoad)) return;

    const Ref<AdvertisementManager> ads = AdvertisementManager::Instance();
    if (HasInterstitialAndCanShow()) {
        // Cleared before the first-session test, so a refused session uses up the request too.
        RequestShow() = false;
        if (!AdvertisementManager::InterstitialsDisabledForFirstSession()) ShowInterstitial("aftergameplay");
    } else if (ads && !ads->HasInterstitial() && !std::exchange(RequestLoadInterstitial, true)) {
        // The exchange sets the flag as it tests it and nothing resets it, so a component asks for
        // one load at most, not one an update.
        ads->GetAndLoadInterstitial();
    }
}

}  // namespace corvane
