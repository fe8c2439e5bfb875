#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/event.h"

namespace corvane {

CORVANE_ENUM(AdUnit, RewardedVideo, Interstitial, Offerwall, Banner);
CORVANE_ENUM(AdBannerEdge, Top, Bottom);

struct AdError {
    int code = 0;
    std::string description;
};

struct AdReward {
    int amount = 0;
    std::string name;
};

struct AdBannerSize {
    static constexpr AdBannerSize banner() { return {320, 50}; }
    static constexpr AdBannerSize large() { return {320, 90}; }
    static constexpr AdBannerSize rectangle() { return {300, 250}; }
    static constexpr AdBannerSize smart() { return {0, 50}; }

    /// 0 is the width of the screen.
    int width = 0;
    int height = 0;
};

using OfferwallCredits = std::map<std::string, std::string>;

/// The ad network. Its events come on the main thread, never inside a call. An empty placement is the default one.
class AdService {
public:
    static std::unique_ptr<AdService> create();
    virtual ~AdService() = default;

    /// Without this the game is not told of rewards.
    virtual void enableClientRewards() = 0;
    virtual void enableDebugOutput() = 0;
    virtual void checkIntegration() = 0;
    /// Throws for a key that the network does not accept.
    virtual void start(std::string_view applicationKey, const std::vector<AdUnit>& units) = 0;

    virtual void setPaused(bool isPaused) = 0;
    virtual void setConsent(bool personalisedAds) = 0;
    virtual void setUserId(std::string_view id) = 0;
    /// False for an id that is refused.
    virtual bool setDynamicUserId(std::string_view id) = 0;

    /// Videos and the offerwall load by themselves, interstitials and banners on request. While an ad covers the
    /// screen, no other that would is available.
    virtual bool isAvailable(AdUnit unit) const = 0;
    virtual bool isPlacementCapped(AdUnit unit, std::string_view placement) const = 0;

    virtual void showRewardedVideo(std::string_view placement) = 0;
    virtual void loadInterstitial() = 0;
    virtual void showInterstitial(std::string_view placement) = 0;
    virtual void loadBanner(AdBannerSize size, AdBannerEdge edge, std::string_view placement) = 0;
    virtual void setBannerVisible(bool isVisible) = 0;
    virtual void destroyBanner() = 0;
    virtual void showOfferwall(std::string_view placement) = 0;
    virtual void requestOfferwallCredits() = 0;

    /// A show ends with either `closed` or `showFailed`.
    struct FullScreenEvents {
        Event<> opened, closed;
        Event<const AdError&> showFailed;
    };
    struct VideoEvents : FullScreenEvents {
        Event<bool> availabilityChanged;
        Event<> started, ended;
        Event<const AdReward&> rewarded;
    };
    struct InterstitialEvents : FullScreenEvents {
        Event<> ready, showSucceeded, clicked;
        Event<const AdError&> loadFailed;
    };
    struct BannerEvents {
        Event<> loaded, clicked, screenPresented, screenDismissed, leftApplication;
        Event<const AdError&> loadFailed;
    };
    struct OfferwallEvents : FullScreenEvents {
        Event<bool> availabilityChanged;
        Event<const OfferwallCredits&> credited;
        Event<const AdError&> creditsFailed;
    };

    VideoEvents video;
    InterstitialEvents interstitial;
    BannerEvents banner;
    OfferwallEvents offerwall;
};

}  // namespace corvane
