/*
 * Translates between the ad service and the `IAdsCallbacks` receiver, one class for each kind of
 * ad. Calls go straight to the shared service, while its events come back through subscriptions
 * that each constructor makes in `RegisterEvents`. Most events are passed on by one of the
 * `forward` overloads, and the rest have a lambda because their arguments must be changed or a
 * flag kept. The units hold little state of their own: a placement name, or whether a banner is
 * loaded.
 */
#include "shop/ads/mediation_units.h"

#include "engine/core/format.h"
#include "services/services.h"

namespace corvane {
namespace {

AdService& network() { return service<AdService>(); }

// A size without a case of its own gets the plain banner.
AdBannerSize standardSize(BannerSize size) {
    switch (size) {
        case BannerSize::LARGE: return AdBannerSize::large();
        case BannerSize::MEDIUM_RECT: return AdBannerSize::rectangle();
        case BannerSize::SMART: return AdBannerSize::smart();
        default: return AdBannerSize::banner();
    }
}

}  // namespace

// Chosen over the template in the header when the event carries an `AdError`, whose type does not
// match the report's string. The subscription keeps the bare `prefix` pointer, so it must be a
// literal or live as long. The prefix "Failed on load: " and the description "no fill" are
// reported as "Failed on load: no fill".
void MediationUnit::forward(Event<const AdError&>& event, void (IAdsCallbacks::*report)(const std::string&),
                            const char* prefix) {
    event.add(this,
              [this, report, prefix](const AdError& error) { (adsCallbacks.*report)(prefix + error.description); });
}

void MediationUnit::logOnly(Event<>& event, const char* debugText) {
    event.add(this, [this, debugText] { adsCallbacks.DebugLog(debugText); });
}

void TolvMediationRewardedAd::RegisterEvents() {
    AdService::VideoEvents& video = network().video;
    forward(video.opened, &IAdsCallbacks::CallRewardedVideoAdOpened);
    forward(video.closed, &IAdsCallbacks::CallRewardedVideoAdClose);
    forward(video.availabilityChanged, &IAdsCallbacks::CallIsRewardedVideoAdAvailable);
    forward(video.started, &IAdsCallbacks::CallRewardedVideoAdStarted);
    forward(video.ended, &IAdsCallbacks::CallRewardedVideoAdEnded);
    forward(video.showFailed, &IAdsCallbacks::CallRewardedVideoAdShowFailed);
    // A reward is a structure and the report takes two values, so `forward` cannot serve here. The
    // type of `amount` selects the report's integer or floating-point overload.
    video.rewarded.add(
        this, [this](const AdReward& reward) { adsCallbacks.CallRewardedVideoAdRewarded(reward.amount, reward.name); });
}

// The report is made inside this call, so a receiver must be ready for it before `SetPlacement`
// returns. The name is stored first and stays in use for later shows until it is replaced.
void TolvMediationRewardedAd::SetPlacement(const std::string& name) {
    placementName = name;
    adsCallbacks.CallIsRewardedVideoAdAvailable(IsRewardedVideoAvailable());
}

void TolvMediationRewardedAd::ShowRewarderVideo() { network().showRewardedVideo(placementName); }

bool TolvMediationRewardedAd::IsRewardedVideoAvailable() const { return network().isAvailable(AdUnit::RewardedVideo); }

bool TolvMediationRewardedAd::IsRewardedVideoPlacementCapped(const std::string& name) const {
    return network().isPlacementCapped(AdUnit::RewardedVideo, name);
}

bool TolvMediationRewardedAd::SetDynamicUserId(const std::string& dynamicUserID) {
    return network().setDynamicUserId(dynamicUserID);
}

void TolvMediationInterstitial::RegisterEvents() {
    AdService::InterstitialEvents& interstitial = network().interstitial;
    // This event carries no flag, so the state is asked of the service at the moment of the
    // report.
    interstitial.ready.add(this, [this] { adsCallbacks.CallInterstitialAdReady(IsInterstitialReady()); });
    // Failures to load and to show end in the same report, and only the prefix tells them apart.
    forward(interstitial.loadFailed, &IAdsCallbacks::CallInterstitialAdFailed, "Failed on load: ");
    forward(interstitial.showFailed, &IAdsCallbacks::CallInterstitialAdFailed, "Failed on show: ");
    forward(interstitial.opened, &IAdsCallbacks::CallInterstitialAdStarted);
    forward(interstitial.closed, &IAdsCallbacks::CallInterstitialAdClose);
    logOnly(interstitial.showSucceeded, "Interstitial shown");
    logOnly(interstitial.clicked, "Interstitial clicked");
}

// The service's load takes no placement. The name is kept for the `ShowInterstitial` without
// arguments, which passes it on at show time.
void TolvMediationInterstitial::LoadInterstitial(const std::string& placementName) {
    placement = placementName;
    network().loadInterstitial();
}

bool TolvMediationInterstitial::IsInterstitialReady() const { return network().isAvailable(AdUnit::Interstitial); }

void TolvMediationInterstitial::ShowInterstitial(const std::string& placementName) {
    network().showInterstitial(placementName);
}

bool TolvMediationInterstitial::IsInterstitialPlacementCapped(const std::string& placementName) const {
    return network().isPlacementCapped(AdUnit::Interstitial, placementName);
}

void TolvMediationBannerAd::RegisterEvents() {
    AdService::BannerEvents& banner = network().banner;
    banner.loaded.add(this, [this] {
        // Set before the report, so a receiver that calls `IsBannerLoaded` from inside it gets the
        // new answer. The failure handler below keeps the same order.
        isBannerLoaded = true;
        adsCallbacks.CallBannerAdLoaded("", "");
    });
    banner.loadFailed.add(this, [this](const AdError& error) {
        isBannerLoaded = false;
        adsCallbacks.CallBannerAdLoadFailed(error.description);
    });
    forward(banner.clicked, &IAdsCallbacks::CallBannerAdClicked);
    forward(banner.screenDismissed, &IAdsCallbacks::CallBannerAdClose);
    logOnly(banner.screenPresented, "Banner screen presented");
    logOnly(banner.leftApplication, "Banner left the application");
}

void TolvMediationBannerAd::LoadBanner(BannerSize size, BannerPosition position, const std::string& placementName) {
    // Unpacks the service's size into two numbers, so that standard and custom sizes share the
    // overload below.
    const auto [width, height] = standardSize(size);
    LoadBanner(width, height, position, placementName);
}

void TolvMediationBannerAd::LoadBanner(int width, int height, BannerPosition position,
                                       const std::string& placementName) {
    // Any position other than `TOP` puts the banner at the bottom.
    const AdBannerEdge edge = position == BannerPosition::TOP ? AdBannerEdge::Top : AdBannerEdge::Bottom;
    network().loadBanner({width, height}, edge, placementName);
}

void TolvMediationBannerAd::ShowBanner() { network().setBannerVisible(true); }
void TolvMediationBannerAd::HideBanner() { network().setBannerVisible(false); }

void TolvMediationBannerAd::DestroyBanner() {
    network().destroyBanner();
    // No report accompanies this change, so the flag is reset by hand. Hiding leaves it alone, as
    // the banner is still loaded then.
    isBannerLoaded = false;
}

bool TolvMediationBannerAd::IsBannerPlacementCapped(const std::string& placementName) const {
    return network().isPlacementCapped(AdUnit::Banner, placementName);
}

void TolvMediationOfferwall::RegisterEvents() {
    AdService::OfferwallEvents& offerwall = network().offerwall;
    forward(offerwall.closed, &IAdsCallbacks::CallOfferwallClosed);
    forward(offerwall.opened, &IAdsCallbacks::CallOfferwallOpened);
    forward(offerwall.credited, &IAdsCallbacks::CallOfferwallAdCredit);
    forward(offerwall.creditsFailed, &IAdsCallbacks::CallOfferwallCreditsFailedEvent);
    // Written out because this report includes the error's code, which `forward` drops: code 7
    // with "no fill" becomes "code: 7, description: no fill".
    offerwall.showFailed.add(this, [this](const AdError& error) {
        adsCallbacks.CallOfferwallShowFailed(formatText("code: {0}, description: {1}", error.code, error.description));
    });
    // The offerwall report takes text where the rewarded video's takes a flag, hence the
    // conversion.
    offerwall.availabilityChanged.add(
        this, [this](bool isAvailable) { adsCallbacks.CallOfferwallAvailable(toText(isAvailable)); });
}

void TolvMediationOfferwall::ShowOfferwall(const std::string& placementName) { network().showOfferwall(placementName); }
void TolvMediationOfferwall::GetOfferwallCredits() { network().requestOfferwallCredits(); }
bool TolvMediationOfferwall::IsOfferwallAvailable() const { return network().isAvailable(AdUnit::Offerwall); }

}  // namespace corvane
