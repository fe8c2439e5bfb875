/*
 * Sets the two sides of the contract between the game and an ad network. The game gives orders and
 * asks for state through `IAdsController`; the network answers through the `IAdsCallbacks` that it
 * was handed in `Initialize`. The load and show orders return nothing, so their outcome has to
 * come back as a callback or be read from the queries for a loaded ad.
 */
#pragma once

#include <map>
#include <string>

namespace corvane {

enum class BannerSize { BANNER, LARGE, MEDIUM_RECT, SMART };
enum class BannerPosition { TOP, BOTTOM };

/// What an ad implementation reports to.
class IAdsCallbacks {
public:
    virtual ~IAdsCallbacks() = default;

    virtual void CallAdInitialized(const std::string& result) = 0;
    virtual void CallAdInitializeFailed(const std::string& error) = 0;

    virtual void CallInterstitialAdReady(bool isAdAvailable) = 0;
    virtual void CallInterstitialAdStarted() = 0;
    virtual void CallInterstitialAdFailed(const std::string& error) = 0;
    virtual void CallInterstitialAdClose() = 0;

    virtual void CallBannerAdShowed() = 0;
    virtual void CallBannerAdLoaded(const std::string& size, const std::string& position) = 0;
    virtual void CallBannerAdLoadFailed(const std::string& error) = 0;
    virtual void CallBannerAdClose() = 0;
    // Callbacks with an empty body may be left out by a receiver; those marked `= 0` must be
    // implemented.
    virtual void CallBannerAdClicked() {}

    virtual void CallOfferwallCreditsFailedEvent(const std::string& /*getDescription*/) {}
    virtual void CallOfferwallAdCredit(const std::map<std::string, std::string>& /*dict*/) {}
    virtual void CallOfferwallClosed() {}
    virtual void CallOfferwallOpened() = 0;
    virtual void CallOfferwallShowFailed(const std::string& error) = 0;
    // Availability comes as text here, whereas the interstitial and rewarded video callbacks pass
    // a bool.
    virtual void CallOfferwallAvailable(const std::string& isAdAvailable) = 0;

    virtual void CallRewardedVideoAdFailedToLoad(const std::string& error) = 0;
    virtual void CallRewardedVideoAdStarted() = 0;
    virtual void CallRewardedVideoAdShowFailed(const std::string& error) = 0;
    virtual void CallRewardedVideoAdClose() = 0;
    virtual void CallIsRewardedVideoAdAvailable(bool isAdAvailable) = 0;
    virtual void CallRewardedVideoAdRewarded(int rewardedAmount, const std::string& rewardedName) = 0;
    // The argument's type picks the overload: 1 goes to the int version, 1.0 to this one. A
    // receiver has to implement both.
    virtual void CallRewardedVideoAdRewarded(double rewardedAmount, const std::string& rewardedName) = 0;
    virtual void CallRewardedVideoAdOpened() {}
    virtual void CallRewardedVideoAdEnded() {}

    virtual void DebugError(const std::string& errorMessage) = 0;
    virtual void DebugLog(const std::string& /*debugMessage*/) {}
};

/// An ad network as `TolvAds` sees it.
class IAdsController {
public:
    virtual ~IAdsController() = default;

    /// True when the network has started. The receiver lives for the whole run.
    virtual bool Initialize(IAdsCallbacks& tolvAds) = 0;

    virtual void ShowBanner() = 0;
    // Size and position go out as enums, but `CallBannerAdLoaded` hands them back as text.
    virtual void LoadBanner(BannerSize size, BannerPosition position, const std::string& placementName) = 0;
    virtual bool IsBannerLoaded() = 0;
    virtual void CloseBanner() = 0;

    virtual void LoadInterstitial(const std::string& placement) = 0;
    // A plain query for the present state; `ShowInterstitial` gives no sign of its own when there
    // is nothing to show, so ask first.
    virtual bool IsInterstitialLoaded() = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void CloseRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() = 0;

    virtual void ApplicationPause(bool isPaused) = 0;
    /// These two are called before `Initialize`.
    virtual void SetPersonalizedAdsConsent(bool consent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    /// For the next video.
    virtual void SetRewardedVideoPlacement(const std::string& placement) = 0;
};

}  // namespace corvane
