#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/event.h"
#include "engine/core/type_name.h"
#include "shop/ads/ads_interfaces.h"

namespace corvane {

/// Loads and shows ads without the game knowing which network serves them. An instance has no state: it turns an
/// implementation's reports into the events that all share. Like the rest of the game it is for the main thread.
class TolvAds final : public IAdsCallbacks {
public:
    using BannerSize = corvane::BannerSize;
    using BannerPosition = corvane::BannerPosition;

    struct Events {
        using Report = Event<const std::string&>;

        Report OnAdInitialized, OnAdInitializeFailed;
        Report OnInterstitialAdReady, OnInterstitialAdStarted, OnInterstitialAdFailed, OnInterstitialAdClose;
        Report OnRewardedVideoAdFailedToLoad, OnRewardedVideoAdStarted, OnRewardedVideoAdShowFailed,
            OnRewardedVideoAdClose, OnIsRewardedVideoAdAvailable;
        /// The reward's name and amount.
        Event<const std::string&, double> OnRewardedSuccessful;
        Report OnBannerAdShowed, OnBannerAdLoaded, OnBannerAdLoadFailed, OnBannerAdClose;
        Report OnOfferwallOpened, OnOfferwallShowFailed, OnOfferwallAvailable;
    };
    static Events& events();

    /// Makes a `T` the current implementation and starts it. A second time it only logs an error.
    template <std::derived_from<IAdsController> T>
    static void InitializeAds(bool adsConsent, const std::string& userId) {
        if (IsRegistered(typeid(T))) return refuseSecond(typeName<T>());
        startAsCurrent(std::make_unique<T>(), adsConsent, userId);
    }
    static void RegisterAdsImplementation(std::unique_ptr<IAdsController> implementation);
    static bool IsRegistered(std::type_index typeOfImplementation) { return registered(typeOfImplementation); }
    /// Null, after logging an error, when there is none.
    static IAdsController* GetAdsImplementation(std::type_index typeOfImplementation);
    static void SetAsCurrent(std::type_index implementation);

    /// Does nothing before `InitializeAds`.
    static void ApplicationPause(bool isPaused);
    /// These two throw before `InitializeAds`.
    static void SetPersonalizedAdsConsent(bool consent);
    static void SetUserId(const std::string& userId);

    // On the current implementation. A failure, or the lack of one, logs an error and gives false.

    static void ShowBanner();
    static bool IsBannerLoaded();
    static void LoadBanner(BannerSize size, BannerPosition position);
    static void CloseBanner();
    static void ShowInterstitial();
    /// Interstitials always load for the default placement.
    static void LoadInterstitial(const std::string& placement);
    static bool IsInterstitialLoaded();
    static void SetPlacement(const std::string& placement);
    static void LoadRewardedVideo();
    static void ShowRewardedVideo();
    static void CloseRewardedVideo();
    static bool IsRewardedVideoLoaded();

    // On the implementation `T`, if it is registered. Failures reach the caller.

    template <class T>
    static void ShowBanner(const std::string& /*adUnitID*/) {
        callOn<T>(&IAdsController::ShowBanner);
    }
    template <class T>
    static bool IsBannerLoaded(const std::string& /*adUnitID*/) {
        return callOn<T>(&IAdsController::IsBannerLoaded);
    }
    template <class T>
    static void CloseBanner(const std::string& /*adUnitID*/) {
        callOn<T>(&IAdsController::CloseBanner);
    }
    template <class T>
    static void ShowInterstitial() {
        callOn<T>(&IAdsController::ShowInterstitial);
    }
    template <class T>
    static void LoadInterstitial(const std::string& /*placement*/) {
        callOn<T>(&IAdsController::LoadInterstitial, "");
    }
    template <class T>
    static void IsInterstitialLoaded() {
        callOn<T>(&IAdsController::IsInterstitialLoaded);
    }
    template <class T>
    static void LoadRewardedVideo() {
        callOn<T>(&IAdsController::LoadRewardedVideo);
    }
    template <class T>
    static void ShowRewardedVideo() {
        callOn<T>(&IAdsController::ShowRewardedVideo);
    }
    template <class T>
    static void CloseRewardedVideo() {
        callOn<T>(&IAdsController::CloseRewardedVideo);
    }
    template <class T>
    static bool IsRewardedVideoLoaded() {
        return callOn<T>(&IAdsController::IsRewardedVideoAvailable);
    }

    void CallAdInitialized(const std::string& result) override;
    void CallAdInitializeFailed(const std::string& error) override;
    void CallInterstitialAdReady(bool isAdAvailable) override;
    void CallInterstitialAdStarted() override;
    void CallInterstitialAdFailed(const std::string& error) override;
    void CallInterstitialAdClose() override;
    void CallBannerAdShowed() override;
    void CallBannerAdLoaded(const std::string& size, const std::string& position) override;
    void CallBannerAdLoadFailed(const std::string& error) override;
    void CallBannerAdClose() override;
    void CallOfferwallOpened() override;
    void CallOfferwallShowFailed(const std::string& error) override;
    void CallOfferwallAvailable(const std::string& isAdAvailable) override;
    void CallRewardedVideoAdFailedToLoad(const std::string& error) override;
    void CallRewardedVideoAdStarted() override;
    void CallRewardedVideoAdShowFailed(const std::string& error) override;
    void CallRewardedVideoAdClose() override;
    void CallIsRewardedVideoAdAvailable(bool isAdAvailable) override;
    void CallRewardedVideoAdRewarded(int rewardedAmount, const std::string& rewardedName) override;
    void CallRewardedVideoAdRewarded(double rewardedAmount, const std::string& rewardedName) override;
    void DebugError(const std::string& errorMessage) override;

private:
    static IAdsController* registered(std::type_index type);
    static void refuseSecond(const std::string& implementationName);
    static void startAsCurrent(std::unique_ptr<IAdsController> implementation, bool adsConsent,
                               const std::string& userId);

    template <class T, class Result, class... Parameters>
    static Result callOn(Result (IAdsController::*operation)(Parameters...),
                         std::type_identity_t<Parameters>... arguments) {
        IAdsController* implementation = registered(typeid(T));
        return implementation ? (implementation->*operation)(arguments...) : Result();
    }
};

}  // namespace corvane
