#pragma once

#include <optional>
#include <string>

#include "shop/ads/mediation_units.h"

namespace corvane {

struct TolvMediationConfiguration {
    /// What the ad service knows the game by: the setting "ads.applicationKey".
    static std::string APP_KEY();
};

/// Ads from the mediation service. Until `Initialize` has succeeded, whatever needs one of the units throws.
class TolvMediationImplementation final : public IAdsController {
public:
    bool Initialize(IAdsCallbacks& tolvAds) override;

    void ShowBanner() override { BannerAd.value().ShowBanner(); }
    void LoadBanner(BannerSize size, BannerPosition position, const std::string& placementName) override {
        BannerAd.value().LoadBanner(size, position, placementName);
    }
    bool IsBannerLoaded() override { return BannerAd.value().IsBannerLoaded(); }
    void CloseBanner() override { BannerAd.value().HideBanner(); }

    void LoadInterstitial(const std::string& placement) override { InterstitialAd.value().LoadInterstitial(placement); }
    bool IsInterstitialLoaded() override { return InterstitialAd.value().IsInterstitialReady(); }
    void ShowInterstitial() override { InterstitialAd.value().ShowInterstitial(); }

    /// Videos load by themselves, so this only reports whether one is available.
    void LoadRewardedVideo() override;
    void LoadRewardedVideo(const std::string& placement) { SetRewardedVideoPlacement(placement); }
    void ShowRewardedVideo() override { RewardedAd.value().ShowRewarderVideo(); }
    /// Only the player can close a video.
    void CloseRewardedVideo() override {}
    bool IsRewardedVideoAvailable() override { return RewardedAd.value().IsRewardedVideoAvailable(); }
    void SetRewardedVideoPlacement(const std::string& placement) override {
        RewardedAd.value().SetPlacement(placement);
    }

    void ShowOfferWall() { OfferwallAd.value().ShowOfferwall(); }

    void ApplicationPause(bool isPaused) override;
    void SetPersonalizedAdsConsent(bool consent) override;
    void SetUserId(const std::string& userId) override;

    std::optional<TolvMediationRewardedAd> RewardedAd;
    std::optional<TolvMediationInterstitial> InterstitialAd;
    std::optional<TolvMediationBannerAd> BannerAd;
    std::optional<TolvMediationOfferwall> OfferwallAd;

private:
    static void startService();

    IAdsCallbacks* adsCallbacks = nullptr;
};

}  // namespace corvane
