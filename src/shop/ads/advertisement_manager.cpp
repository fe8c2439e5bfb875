/*
 * Loads interstitials and rewarded videos, shows them over a suspended game and hands the outcome
 * to the caller's callback. An interstitial's result goes out within the event that closes or
 * fails it. A video's events mostly leave flags, which `onUpdate` reads to deliver the result and
 * to load the next video. One pending result of each kind is held at a time. Where ads have been
 * removed, the show calls answer true at once without an ad. State that must be reachable without
 * a manager sits in `Shared`.
 */
#include "shop/ads/advertisement_manager.h"

#include "engine/audio/audio.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/attribution/attribution_integration.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shell/crash_reports/crash_report_helper.h"
#include "shell/main_thread/main_thread_exec_manager.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shop/ads/ad_fade_manager.h"
#include "shop/ads/ad_reports.h"
#include "shop/ads/tolv_ads.h"
#include "shop/ads/tolv_mediation_implementation.h"
#include "shop/store/shop_manager.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr std::int64_t oneMegabyte = 1048576;
constexpr float kMemoryShareForAds = 0.2f;
constexpr std::string_view kWatchingVideoKey = "Watching_Rewarded_Video_Now";
constexpr std::string_view kWatchingInterstitialKey = "Watching_Interstitial_Now";

/// What others may reach while there is no manager.
struct Shared {
    bool InterstitialSystemActive = true;
    int interstitialsShown = 0;
    int videosPaid = 0;
    Callback<> GameFlowSuspend, GameFlowResume, videoCancelled;
    bool (*ConnectionCheckDelegate)() = nullptr;
};

// The callers pass the count before it is raised, so the first ad of a session logs 0.
void CrashReportLog(const std::string& adType, std::string_view key, int count) {
    CrashReportHelper::Log(adType + " starts to show");
    CrashReportHelper::SetKeyValue(key, count);
}

void CrashReportLog(const std::string& message, std::string_view key, bool value) {
    CrashReportHelper::Log(message);
    CrashReportHelper::SetKeyValue(key, value);
}

void hideFade() {
    if (AdFadeManager::Instance()) AdFadeManager::Instance()->Hide();
}

/// False, with the complaint logged, when the action throws.
template <class Action>
bool attempt(std::string_view complaint, Action action) {
    // Catches only what derives from `std::exception`; anything else thrown passes on to the
    // caller.
    try {
        action();
        return true;
    } catch (const std::exception&) {
        Debug::LogError(complaint);
        return false;
    }
}

}  // namespace

// Returns a reference to the stored function pointer, so callers can both read and replace the
// check. It is null until one is set, and `isOnline` then answers false.
bool (*&AdvertisementManager::ConnectionCheckDelegate())() { return runState<Shared>().ConnectionCheckDelegate; }
bool AdvertisementManager::isOnline() { return ConnectionCheckDelegate() && ConnectionCheckDelegate()(); }
bool& AdvertisementManager::InterstitialSystemActive() { return runState<Shared>().InterstitialSystemActive; }
int& AdvertisementManager::NumberOfInterstitialsShownThisSession() { return runState<Shared>().interstitialsShown; }
int& AdvertisementManager::NumberOfRewardedVideosShownThisSession() { return runState<Shared>().videosPaid; }
Callback<>& AdvertisementManager::GameFlowSuspend() { return runState<Shared>().GameFlowSuspend; }
Callback<>& AdvertisementManager::GameFlowResume() { return runState<Shared>().GameFlowResume; }
Callback<>& AdvertisementManager::SendVideoCancelledAnalyticsEvent() { return runState<Shared>().videoCancelled; }

void AdvertisementManager::describe(Type<AdvertisementManager>& type) {
    DESCRIBE_STATE(type, WasInitialized, RewardedFreqCapOverall, isPlayingRewardedVideo, isSuspended, isMemoryWarningOn,
                   IsTestDevice);
}

void AdvertisementManager::onCreate() {
    // A second manager removes itself before it touches any shared state. A connection check that
    // was set earlier is kept, and the online state is read here so that the first update does not
    // take it for a change.
    if (Instance()) return destroyNow(Ref(object()));
    claimInstance();
    if (!ConnectionCheckDelegate()) ConnectionCheckDelegate() = &InternetConnectionManager::isOnline;
    lastOnlineState = isOnline();
    Scenes::loaded().add(this, &AdvertisementManager::OnSceneLoaded);
    start(mobileAdsInitialize());
}

Routine AdvertisementManager::mobileAdsInitialize() {
    while (AnalyticsManager::GetUserId().empty()) co_await WaitUtils::General::WaitFor100Ms;
    // The handlers are added before the network starts, so that an early "initialized" event is
    // not missed. That event triggers the first loads.
    AdsEventRegistered();
    TolvAds::InitializeAds<TolvMediationImplementation>(GameData::Instance()->GetGDPRPersonalizedAds(),
                                                        AnalyticsManager::GetUserId());
}

void AdvertisementManager::AdsEventRegistered() {
    TolvAds::Events& events = TolvAds::events();
    events.OnAdInitialized.add(this, &AdvertisementManager::AdsInitialized);
    events.OnInterstitialAdClose.add(this, &AdvertisementManager::InterstitialAdOnAdClosed);
    events.OnInterstitialAdReady.add(&AdvertisementManager::InterstitialOnAdLoaded);
    events.OnIsRewardedVideoAdAvailable.add(this, &AdvertisementManager::HandleRewardBasedVideoLoaded);
    events.OnRewardedVideoAdFailedToLoad.add(this, &AdvertisementManager::HandleRewardBasedVideoFailedToLoad);
    events.OnRewardedVideoAdClose.add(this, &AdvertisementManager::HandleRewardBasedVideoClosed);
    events.OnRewardedSuccessful.add(this, &AdvertisementManager::HandleRewardBasedVideoRewarded);
    events.OnRewardedVideoAdShowFailed.add(this, &AdvertisementManager::onVideoShowFailed);
    events.OnInterstitialAdFailed.add(this, &AdvertisementManager::onInterstitialFailed);
    // Once the ad has started it no longer counts as opening, so `onInterstitialFailed` ignores
    // later failures and the close event ends it.
    events.OnInterstitialAdStarted.add(this, [this] { isInterstitialOpening = false; });
}

void AdvertisementManager::AdsInitialized() {
    WasInitialized = true;
    CrashReportLog("Ads Initialized", "AdMob_Initialized", true);
    GetAndLoadInterstitial();
    GetAndLoadRewardedVideo();
}

void AdvertisementManager::onAppPause(bool isPaused) { TolvAds::ApplicationPause(isPaused); }

void AdvertisementManager::onUpdate() {
    // Connectivity comes first because it may ask for a load, which `loadVideoIfDue` can then
    // carry out in the same frame.
    watchConnectivity();
    loadVideoIfDue();
    deliverVideoOutcome();
    readRemoteValues();
}

void AdvertisementManager::watchConnectivity() {
    const bool online = isOnline();
    // Before there is a user id the ads have not been started, so a change is skipped. The state
    // is still stored, and that change is not reported later.
    if (online != lastOnlineState && !AnalyticsManager::GetUserId().empty())
        NetworkNotifierOnOnConnectivityChanged(online);
    lastOnlineState = online;
}

void AdvertisementManager::NetworkNotifierOnOnConnectivityChanged(bool online) {
    // A load is asked for only on coming online, when no video's result is awaited and none is
    // loaded.
    if (online && !showRewardVideoResult && !TolvAds::IsRewardedVideoLoaded()) forceLoadRewardedVideo = true;
}

void AdvertisementManager::loadVideoIfDue() {
    // The flag is consumed at once, so one request gives one timer. The timer gets the present
    // wait and the next wait is doubled: 2 seconds would be followed by 4, then 8, until a video
    // loads and resets it. With a forced load pending no timer starts, but the wait still doubles.
    if (std::exchange(loadRewardedAfterTwoSeconds, false)) {
        if (!forceLoadRewardedVideo) start(loadVideoAfter(timeBetweenRequest));
        timeBetweenRequest *= 2;
    }
    // The request is cleared only once the other conditions hold, so when memory is short it stays
    // set and is tried again on the next update.
    if (WasInitialized && forceLoadRewardedVideo && IsMemoryAvailableGuard()) {
        forceLoadRewardedVideo = false;
        GetAndLoadRewardedVideo();
    }
}

Routine AdvertisementManager::loadVideoAfter(float delay) {
    co_await realSeconds(delay);
    GetAndLoadRewardedVideo();
}

void AdvertisementManager::deliverVideoOutcome() {
    // Both the result and the close are needed, as a reward may be reported on either side of the
    // close. One that arrives after the close but before this runs still replaces the false that
    // the close filled in.
    if (!rewardVideoResultToPass || !adWasClosed) return;
    // Everything is cleared first, since the callback may show the next video.
    const bool rewarded = *std::exchange(rewardVideoResultToPass, std::nullopt);
    isPlayingRewardedVideo = adWasClosed = false;
    std::exchange(showRewardVideoResult, nullptr)(rewarded);
    if (!rewarded) SendVideoCancelledAnalyticsEvent()();
}

void AdvertisementManager::readRemoteValues() {
    // Runs its body once, on the first update after the remote values have arrived.
    if (wasResourcesLoaded || !RemoteConfigManager::isInitializedAndDownloadedResources()) return;
    RewardedFreqCapOverall = RemoteConfigManager::GetPlatformSpecificResourceAttribute(
        "AdsRewardedVideos", "FreqCapOverall", kDefaultVideoCap);
    wasResourcesLoaded = true;
}

int AdvertisementManager::maxMemoryThresholdToLoadAds() {
    // A device with 4096 MB gives 819.2, cut to 819.
    return static_cast<int>(static_cast<float>(service<DeviceService>().memoryMegabytes()) * kMemoryShareForAds);
}

bool AdvertisementManager::IsMemoryAvailableGuard() {
    // Reaching the threshold already counts as too much: with a limit of 819, an allocation of 819
    // MB blocks loading and 818 MB does not.
    isMemoryWarningOn = service<DeviceService>().allocatedBytes() / oneMegabyte >= maxMemoryThresholdToLoadAds();
    return !isMemoryWarningOn;
}

bool AdvertisementManager::HasRewardedVideo() const {
    // The counter rises only when a video pays its reward, so videos closed early do not use up
    // the cap. The cap is checked first and so holds also where ads have been removed.
    if (NumberOfRewardedVideosShownThisSession() >= RewardedFreqCapOverall) return false;
    return ShopManager::areAdsRemoved() || (TolvAds::IsRewardedVideoLoaded() && isOnline());
}

void AdvertisementManager::GetAndLoadRewardedVideo() {
    if (ShopManager::areAdsRemoved()) return;
    attempt("ADManager Error RewardBasedVideo.LoadAd()", [] { TolvAds::LoadRewardedVideo(); });
}

void AdvertisementManager::ShowRewardedVideoWithEvents(Callback<bool> baseResult, const std::string& placement,
                                                       const std::string& location, bool withAttributionEvents,
                                                       const std::string& locationForSuccessEvent) {
    if (!ShopManager::areAdsRemoved()) {
        AdReports::SendAnalyticsEventOnRewardedShow(location);
        if (withAttributionEvents) AdReports::SendAttributionEventOnRewardedShow(location);
    }
    // Captures copies, because the outcome arrives long after this call has returned and the
    // caller's strings may be gone. The report goes out before the caller's own callback.
    const auto reportAndPassOn = [=](bool rewarded) {
        if (!ShopManager::areAdsRemoved())
            AdReports::SendResultEvent(rewarded, location, withAttributionEvents, locationForSuccessEvent);
        baseResult(rewarded);
    };
    ShowRewardedVideo({this, reportAndPassOn}, placement);
}

void AdvertisementManager::ShowRewardedVideo(Callback<bool> result, const std::string& placement) {
    if (ShopManager::areAdsRemoved()) return result(true);
    // The cover goes up before the check for a loaded video, so the path without one has to take
    // it down again.
    if (AdFadeManager::Instance()) AdFadeManager::Instance()->Show();
    if (!TolvAds::IsRewardedVideoLoaded()) return RewardedVideoNotLoaded(result);
    ShowPreviouslyLoadedRewardedVideo(std::move(result), placement);
}

void AdvertisementManager::RewardedVideoNotLoaded(const Callback<bool>& result) {
    result(false);
    hideFade();
}

void AdvertisementManager::ShowPreviouslyLoadedRewardedVideo(Callback<bool> result, const std::string& placement) {
    // A reward that was reported late must not pay for this video.
    rewardVideoResultToPass.reset();
    adWasClosed = false;

    // Everything the outcome handlers rely on is set before the network is called, since it may
    // report back during the call: `onVideoShowFailed` does nothing unless
    // `isPlayingRewardedVideo` is true.
    isPlayingRewardedVideo = true;
    CrashReportLog("Rewarded video", "Rewarded_Video_Count", NumberOfRewardedVideosShownThisSession());
    forceLoadRewardedVideo = false;
    showRewardVideoResult = std::move(result);
    SuspendGame();
    CrashReportLog("User started to watch rewarded video", kWatchingVideoKey, true);
    const bool isUnderWay = attempt("ADManager Error RewardBasedVideo.Show()", [&] {
        TolvAds::SetPlacement(placement);
        TolvAds::ShowRewardedVideo();
    });
    // A throw is treated like a video that was closed, so the game resumes and the caller hears
    // false on an update.
    if (!isUnderWay) onVideoShowFailed();
}

void AdvertisementManager::HandleRewardBasedVideoLoaded() {
    timeBetweenRequest = kFirstRetrySeconds;
    CrashReportLog("Rewarded video loaded and ready", "Rewarded_Video_Loaded", true);
}

void AdvertisementManager::HandleRewardBasedVideoRewarded() {
    rewardVideoResultToPass = true;
    ++NumberOfRewardedVideosShownThisSession();
    CrashReportHelper::SetKeyValue(kWatchingVideoKey, "false");
}

void AdvertisementManager::HandleRewardBasedVideoClosed() {
    ResumeGame();
    // A reward already noted stays true; without one the close counts as false. Setting
    // `adWasClosed` then releases the result to `deliverVideoOutcome`.
    rewardVideoResultToPass = rewardVideoResultToPass.value_or(false);
    adWasClosed = true;
    forceLoadRewardedVideo = true;
    CrashReportHelper::SetKeyValue(kWatchingVideoKey, false);
    MainThreadExecManager::Instance()->Exec(&hideFade);
}

void AdvertisementManager::onVideoShowFailed() {
    // A failure that comes while no video is playing is ignored, as no caller waits for a result.
    if (isPlayingRewardedVideo) HandleRewardBasedVideoClosed();
}

bool AdvertisementManager::HasInterstitial() const {
    if (!InterstitialSystemActive()) return false;
    return ShopManager::areAdsRemoved() || (TolvAds::IsInterstitialLoaded() && isOnline());
}

bool AdvertisementManager::InterstitialsDisabledForFirstSession() {
    if (ShopManager::areAdsRemoved()) return true;
    // The session count is 0 during the first session. Without the remote value the fallback is
    // false, and interstitials are not held back.
    return RemoteConfigManager::GetTierAndPlatformSpecificResourceAttribute("AdsInterstitial", "DisableForFirstSession",
                                                                            false) &&
           GameData::Instance()->getSessionCount() == 0;
}

void AdvertisementManager::GetAndLoadInterstitial() {
    if (!ShopManager::areAdsRemoved()) TolvAds::LoadInterstitial("");
}

void AdvertisementManager::ShowInterstitial(Callback<bool> result) {
    if (ShopManager::areAdsRemoved()) return result(true);
    if (!TolvAds::IsInterstitialLoaded() && IsMemoryAvailableGuard()) TolvAds::LoadInterstitial("");
    // Asked again after the load request, which helps this call only if the ad is there at once.
    // Otherwise the caller hears false and nothing is suspended.
    if (!TolvAds::IsInterstitialLoaded()) return result(false);

    // Stored before the show, because the network may start, fail or close the ad within the call.
    showInterstitialResult = std::move(result);
    isInterstitialOpening = true;
    const bool isUnderWay = attempt("ADManager Error InterstitialAd.Show()", [this] {
        CrashReportLog("Interstitial", "Interstitial_Count", NumberOfInterstitialsShownThisSession());
        CrashReportLog("User started to watch interstitial video", kWatchingInterstitialKey, true);
        SuspendGame();
        TolvAds::ShowInterstitial();
        // Reached only if the show did not throw, so a failed attempt is not counted.
        ++NumberOfInterstitialsShownThisSession();
    });
    if (!isUnderWay) onInterstitialFailed();
}

void AdvertisementManager::InterstitialOnAdLoaded() {
    CrashReportLog("Interstitial loaded and ready", "Interstitial_Loaded", true);
}

void AdvertisementManager::InterstitialAdOnAdClosed() { endInterstitial(true); }

void AdvertisementManager::onInterstitialFailed() {
    // Counts only between the show request and the ad's start. A failure outside that span has no
    // caller to answer.
    if (isInterstitialOpening) endInterstitial(false);
}

void AdvertisementManager::endInterstitial(bool wasShown) {
    isInterstitialOpening = false;
    ResumeGame();
    // The callback is taken out of its field before it runs, so it may store a new one by showing
    // another ad. The game has resumed by then.
    std::exchange(showInterstitialResult, nullptr)(wasShown);
    TolvAds::LoadInterstitial("");
    if (wasShown) AttributionIntegration::TrackEvent("ad_view_interstitial");
    CrashReportHelper::SetKeyValue(kWatchingInterstitialKey, false);
}

void AdvertisementManager::SuspendGame() {
    // A second suspension changes nothing. Otherwise it would save the time scale of 0 set by the
    // first, and resuming would leave the game frozen instead of going back to, say, 1.
    if (std::exchange(isSuspended, true)) return;
    if (!DontManipulateTimeScale) {
        previousTimeScale = Time::scale();
        Time::setScale(0);
    }
    previousAudioState = Audio::isPaused();
    Audio::setPaused(true);
    GameFlowSuspend()();
}

void AdvertisementManager::ResumeGame() {
    // What the last suspension saved comes back, also when the game is not suspended now.
    if (!DontManipulateTimeScale) Time::setScale(previousTimeScale);
    Audio::setPaused(previousAudioState);
    // Cleared before the resume callback runs, so that a handler may suspend the game again.
    isSuspended = false;
    GameFlowResume()();
}

}  // namespace corvane
