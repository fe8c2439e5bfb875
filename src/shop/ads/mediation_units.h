#pragma once

#include <string>

#include "engine/core/ref.h"
#include "services/ads/ad_service.h"
#include "shop/ads/ads_interfaces.h"

namespace corvane {

/// One kind of ad: calls the ad service for it, and turns the service's events into reports.
class MediationUnit : public Tracked {
protected:
    explicit MediationUnit(IAdsCallbacks& receiver) : adsCallbacks(receiver) {}

    /// Has an event that carries nothing, or a flag, make that report.
    template <class... Args>
    void forward(Event<Args...>& event, void (IAdsCallbacks::*report)(Args...)) {
        event.add(this, [this, report](Args... arguments) { (adsCallbacks.*report)(arguments...); });
    }
    /// The report gets the error's description after `prefix`.
    void forward(Event<const AdError&>& event, void (IAdsCallbacks::*report)(const std::string&),
                 const char* prefix = "");
    void logOnly(Event<>& event, const char* debugText);

    IAdsCallbacks& adsCallbacks;
};

class TolvMediationRewardedAd : public MediationUnit {
public:
    explicit TolvMediationRewardedAd(IAdsCallbacks& receiver) : MediationUnit(receiver) { RegisterEvents(); }

    /// For the next show. It also reports whether a video is available.
    void SetPlacement(const std::string& name);
    void ShowRewarderVideo();
    bool IsRewardedVideoAvailable() const;
    bool IsRewardedVideoPlacementCapped(const std::string& name) const;
    bool SetDynamicUserId(const std::string& dynamicUserID);

private:
    void RegisterEvents();

    std::string placementName;
};

class TolvMediationInterstitial : public MediationUnit {
public:
    explicit TolvMediationInterstitial(IAdsCallbacks& receiver) : MediationUnit(receiver) { RegisterEvents(); }

    void LoadInterstitial(const std::string& placementName);
    bool IsInterstitialReady() const;
    /// At the placement of the last load.
    void ShowInterstitial() { ShowInterstitial(placement); }
    void ShowInterstitial(const std::string& placementName);
    bool IsInterstitialPlacementCapped(const std::string& placementName) const;

private:
    void RegisterEvents();

    std::string placement;
};

class TolvMediationBannerAd : public MediationUnit {
public:
    explicit TolvMediationBannerAd(IAdsCallbacks& receiver) : MediationUnit(receiver) { RegisterEvents(); }

    void LoadBanner(BannerSize size, BannerPosition position, const std::string& placementName);
    void LoadBanner(int width, int height, BannerPosition position, const std::string& placementName = {});
    void ShowBanner();
    /// It stays loaded.
    void HideBanner();
    void DestroyBanner();
    bool IsBannerLoaded() const { return isBannerLoaded; }
    bool IsBannerPlacementCapped(const std::string& placementName) const;

private:
    void RegisterEvents();

    bool isBannerLoaded = false;
};

class TolvMediationOfferwall : public MediationUnit {
public:
    explicit TolvMediationOfferwall(IAdsCallbacks& receiver) : MediationUnit(receiver) { RegisterEvents(); }

    void ShowOfferwall(const std::string& placementName = {});
    void GetOfferwallCredits();
    bool IsOfferwallAvailable() const;

private:
    void RegisterEvents();
};

}  // namespace corvane
