#pragma once

#include <optional>
#include <string>

#include "state/persistent.h"

namespace corvane {

/// The only road to rewarded videos and interstitials. It keeps one of each loaded, and suspends the game while one is
/// on show. The loading gate brings it to life, so `Instance` is none before that. For a player who has bought the ads
/// away, every show succeeds inside the call and nothing appears.
class AdvertisementManager : public Persistent<AdvertisementManager> {
public:
    static void describe(Type<AdvertisementManager>& type);

    /// Ask before offering a video: the shows themselves heed neither the cap nor the connection.
    bool HasRewardedVideo() const;
    /// `result` runs once: with false inside the call when nothing is loaded, and otherwise in the update after the
    /// video has closed or failed, with true only when the reward was earned.
    void ShowRewardedVideo(Callback<bool> result, const std::string& placement);
    /// The same, with the analytics and attribution events before and after.
    void ShowRewardedVideoWithEvents(Callback<bool> baseResult, const std::string& placement,
                                     const std::string& location, bool withAttributionEvents = false,
                                     const std::string& locationForSuccessEvent = {});
    void GetAndLoadRewardedVideo();

    bool HasInterstitial() const;
    /// `result` gets true when the ad closes, and false when none is loaded or it fails to show.
    void ShowInterstitial(Callback<bool> result);
    void GetAndLoadInterstitial();
    static bool InterstitialsDisabledForFirstSession();

    /// Pauses the sound and, outside the main menu, game time.
    void SuspendGame();
    /// Puts back what the last suspension saved, whether or not the game is suspended now.
    void ResumeGame();

    /// False while the game uses too much memory for an ad to be loaded.
    bool IsMemoryAvailableGuard();
    /// In megabytes.
    static int maxMemoryThresholdToLoadAds();

    /// The master switch of interstitials.
    static bool& InterstitialSystemActive();
    static int& NumberOfInterstitialsShownThisSession();
    /// Those that paid their reward.
    static int& NumberOfRewardedVideosShownThisSession();
    /// This device asks the ad network for its test ads; the developer command "realads" takes it off for the run.
    /// The local ad service serves the same ads either way.
    bool IsTestDevice = true;

    /// Hooks that run at the end of a suspension, of a resumption, and after a video that paid nothing.
    static Callback<>& GameFlowSuspend();
    static Callback<>& GameFlowResume();
    static Callback<>& SendVideoCancelledAnalyticsEvent();
    /// The connection test, set at the manager's creation unless something set it before.
    static bool (*&ConnectionCheckDelegate())();

private:
    static constexpr float kFirstRetrySeconds = 2;
    static constexpr int kDefaultVideoCap = 20;

    void onCreate() override;
    void onUpdate() override;
    void onAppPause(bool isPaused) override;
    void OnSceneLoaded(const std::string& scene) { DontManipulateTimeScale = scene == "MainMenu"; }

    Routine mobileAdsInitialize();
    void AdsEventRegistered();
    void AdsInitialized();

    /// False while there is no connection test.
    static bool isOnline();
    void watchConnectivity();
    void NetworkNotifierOnOnConnectivityChanged(bool online);
    void loadVideoIfDue();
    Routine loadVideoAfter(float delay);
    void deliverVideoOutcome();
    void readRemoteValues();

    void ShowPreviouslyLoadedRewardedVideo(Callback<bool> result, const std::string& placement);
    static void RewardedVideoNotLoaded(const Callback<bool>& result);
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad() { loadRewardedAfterTwoSeconds = true; }
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();
    void onVideoShowFailed();

    static void InterstitialOnAdLoaded();
    void InterstitialAdOnAdClosed();
    void onInterstitialFailed();
    void endInterstitial(bool wasShown);

    bool lastOnlineState = false;
    bool WasInitialized = false;
    bool wasResourcesLoaded = false;
    int RewardedFreqCapOverall = kDefaultVideoCap;
    bool isMemoryWarningOn = false;

    bool forceLoadRewardedVideo = false;
    bool loadRewardedAfterTwoSeconds = false;
    float timeBetweenRequest = kFirstRetrySeconds;

    Callback<bool> showRewardVideoResult;
    std::optional<bool> rewardVideoResultToPass;
    bool isPlayingRewardedVideo = false;
    bool adWasClosed = false;

    Callback<bool> showInterstitialResult;
    /// From the request until it is on the screen. A failure at any other time is that of a load.
    bool isInterstitialOpening = false;

    bool isSuspended = false;
    bool DontManipulateTimeScale = false;
    float previousTimeScale = 1;
    bool previousAudioState = false;
};

}  // namespace corvane
