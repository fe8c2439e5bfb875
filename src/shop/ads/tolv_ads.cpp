/*
 * Gives the game one static front for whichever ad implementation is current. Requests travel
 * outwards through `guarded` to that implementation, and its reports come back to the `receiver`
 * object, whose `Call...` methods word them and raise the matching event. The implementations, the
 * current one and the events all live in a `Facade` kept as run state. `startAsCurrent` has to
 * come before the requests: without a current implementation they log an error and return an empty
 * result, while consent and user id throw.
 */
#include "shop/ads/tolv_ads.h"

#include <map>
#include <stdexcept>

#include "engine/core/run_state.h"
#include "engine/core/runtime_type_name.h"
#include "state/debug.h"

namespace corvane {
namespace {

constexpr std::string_view kNotInitialized = "There wasn't initialization of ad! Error: {0}";

// The order of members matters: they are destroyed from last to first, so the implementations in
// `registry` go before the `receiver` they were given and the events it raises.
// `defaultAdsImplementation` owns nothing and points into `registry`.
struct Facade {
    TolvAds::Events events;
    TolvAds receiver;
    std::map<std::type_index, std::unique_ptr<IAdsController>> registry;
    IAdsController* defaultAdsImplementation = nullptr;
};

Facade& facade() { return runState<Facade>(); }

IAdsController& current() {
    if (!facade().defaultAdsImplementation) throw std::logic_error("there is no current implementation");
    return *facade().defaultAdsImplementation;
}

// `Parameters` is deduced from `operation` alone, since `type_identity_t` keeps the arguments out
// of deduction; that is what lets a literal such as "" be passed for a string. The lookup of the
// current implementation sits inside the `try`, so its absence is logged just like an exception
// from the operation itself. After a failure a query returns false, which reads as "not loaded".
template <class Result, class... Parameters>
Result guarded(std::string_view complaint, Result (IAdsController::*operation)(Parameters...),
               std::type_identity_t<Parameters>... arguments) {
    try {
        return (current().*operation)(arguments...);
    } catch (const std::exception& failure) {
        Debug::LogErrorFormat(complaint, failure.what());
        return Result();
    }
}

}  // namespace

TolvAds::Events& TolvAds::events() { return facade().events; }

// Null for an unknown type, without a log entry; `GetAdsImplementation` is the variant that
// complains.
IAdsController* TolvAds::registered(std::type_index type) {
    const auto found = facade().registry.find(type);
    return found == facade().registry.end() ? nullptr : found->second.get();
}

void TolvAds::refuseSecond(const std::string& implementationName) {
    Debug::LogErrorFormat("Error! Another attempt to register implementation of {0}.", implementationName);
}

void TolvAds::startAsCurrent(std::unique_ptr<IAdsController> implementation, bool adsConsent,
                             const std::string& userId) {
    // The pointer is taken before the move empties `implementation`. The type must not be
    // registered yet: the registry would keep the earlier object, the new one would be destroyed,
    // and this pointer would dangle.
    facade().defaultAdsImplementation = implementation.get();
    RegisterAdsImplementation(std::move(implementation));
    // Consent and user id reach the implementation before `Initialize`, so it can start with both
    // known.
    SetPersonalizedAdsConsent(adsConsent);
    SetUserId(userId);
    current().Initialize(facade().receiver);
}

void TolvAds::RegisterAdsImplementation(std::unique_ptr<IAdsController> implementation) {
    const IAdsController& added = *implementation;
    // `typeid` on a reference gives the object's dynamic type, so the key is the concrete class
    // and not `IAdsController`. The pointer must not be null. For a type already present,
    // `try_emplace` keeps the first object.
    facade().registry.try_emplace(typeid(added), std::move(implementation));
}

IAdsController* TolvAds::GetAdsImplementation(std::type_index typeOfImplementation) {
    IAdsController* implementation = registered(typeOfImplementation);
    if (!implementation) {
        Debug::LogErrorFormat("Error! There is no implementation initialized of {0}. Initialize first.",
                              runtimeTypeName(typeOfImplementation));
    }
    return implementation;
}

// Only the pointer changes: consent, user id and `Initialize` are not repeated for the new choice.
// An unregistered type leaves the current one in place.
void TolvAds::SetAsCurrent(std::type_index implementation) {
    if (IsRegistered(implementation)) facade().defaultAdsImplementation = registered(implementation);
}

void TolvAds::ApplicationPause(bool isPaused) {
    // A pause can arrive before any implementation has been started, and `current` would throw
    // then.
    if (facade().defaultAdsImplementation) current().ApplicationPause(isPaused);
}

// Not guarded, so with no current implementation the `logic_error` reaches the caller.
void TolvAds::SetPersonalizedAdsConsent(bool consent) { current().SetPersonalizedAdsConsent(consent); }
void TolvAds::SetUserId(const std::string& userId) { current().SetUserId(userId); }

void TolvAds::ShowBanner() { guarded(kNotInitialized, &IAdsController::ShowBanner); }
bool TolvAds::IsBannerLoaded() { return guarded(kNotInitialized, &IAdsController::IsBannerLoaded); }
void TolvAds::CloseBanner() { guarded(kNotInitialized, &IAdsController::CloseBanner); }

void TolvAds::LoadBanner(BannerSize size, BannerPosition position) {
    guarded(kNotInitialized, &IAdsController::LoadBanner, size, position, "");
}

void TolvAds::ShowInterstitial() {
    guarded("There wasn't initialization of ad system while trying to show interstitial. Error: {0}",
            &IAdsController::ShowInterstitial);
}

void TolvAds::LoadInterstitial(const std::string& /*placement*/) {
    guarded(kNotInitialized, &IAdsController::LoadInterstitial, "");
}

bool TolvAds::IsInterstitialLoaded() {
    return guarded("Something went wrong while trying to check is interstitial loaded! Stacktrace: {0}",
                   &IAdsController::IsInterstitialLoaded);
}

void TolvAds::SetPlacement(const std::string& placement) {
    guarded(kNotInitialized, &IAdsController::SetRewardedVideoPlacement, placement);
}

void TolvAds::LoadRewardedVideo() { guarded(kNotInitialized, &IAdsController::LoadRewardedVideo); }
void TolvAds::ShowRewardedVideo() { guarded(kNotInitialized, &IAdsController::ShowRewardedVideo); }
void TolvAds::CloseRewardedVideo() { guarded(kNotInitialized, &IAdsController::CloseRewardedVideo); }
bool TolvAds::IsRewardedVideoLoaded() { return guarded(kNotInitialized, &IAdsController::IsRewardedVideoAvailable); }

void TolvAds::CallAdInitialized(const std::string& result) {
    events().OnAdInitialized(formatText("Success initialization, type of provider: {0}", result));
}

void TolvAds::CallAdInitializeFailed(const std::string& error) {
    events().OnAdInitializeFailed(formatText("Initialization failed! Error: {0}", error));
}

// Raised for false as well as true, and the flag survives only inside the text. A listener that
// acts on it should ask `IsInterstitialLoaded`.
void TolvAds::CallInterstitialAdReady(bool isAdAvailable) {
    events().OnInterstitialAdReady(formatText("Interstitial video ready: {0}", isAdAvailable));
}

void TolvAds::CallInterstitialAdStarted() { events().OnInterstitialAdStarted("Interstitial starts playing"); }

// Load and show failures both arrive here, so a listener has to know from its own state which one
// it was waiting for.
void TolvAds::CallInterstitialAdFailed(const std::string& error) {
    events().OnInterstitialAdFailed(formatText("Interstitial Ad error: {0}", error));
}

void TolvAds::CallInterstitialAdClose() { events().OnInterstitialAdClose("Interstitial ad closed"); }

void TolvAds::CallBannerAdShowed() { events().OnBannerAdShowed("Banner showed"); }

void TolvAds::CallBannerAdLoaded(const std::string& size, const std::string& position) {
    events().OnBannerAdLoaded(formatText("Banner has loaded, size: {0}, position: {1}", size, position));
}

void TolvAds::CallBannerAdLoadFailed(const std::string& error) {
    events().OnBannerAdLoadFailed(formatText("Banner Ad error: {0}", error));
}

void TolvAds::CallBannerAdClose() { events().OnBannerAdClose("Banner has closed"); }

void TolvAds::CallOfferwallOpened() { events().OnOfferwallOpened("Offerwall has opened"); }

void TolvAds::CallOfferwallShowFailed(const std::string& error) {
    events().OnOfferwallShowFailed(formatText("Offerwall show failed! Error: {0}", error));
}

void TolvAds::CallOfferwallAvailable(const std::string& isAdAvailable) {
    events().OnOfferwallAvailable(formatText("Offerwall Ad ready: {0}", isAdAvailable));
}

void TolvAds::CallRewardedVideoAdFailedToLoad(const std::string& error) {
    events().OnRewardedVideoAdFailedToLoad(formatText("RewardedVideo failed to load, error: {0}", error));
}

void TolvAds::CallRewardedVideoAdStarted() { events().OnRewardedVideoAdStarted("RewardedVideo starts playing"); }

void TolvAds::CallRewardedVideoAdShowFailed(const std::string& error) {
    events().OnRewardedVideoAdShowFailed(formatText("RewardedVideo error: {0}", error));
}

void TolvAds::CallRewardedVideoAdClose() { events().OnRewardedVideoAdClose("RewardedVideo will be close"); }

// As with interstitials, the event alone does not mean that a video is ready;
// `IsRewardedVideoLoaded` answers that.
void TolvAds::CallIsRewardedVideoAdAvailable(bool isAdAvailable) {
    events().OnIsRewardedVideoAdAvailable(formatText("Rewarded video ready: {0}", isAdAvailable));
}

void TolvAds::CallRewardedVideoAdRewarded(int rewardedAmount, const std::string& rewardedName) {
    // The cast selects the overload below. Without it the call would choose this same function
    // again and never end.
    CallRewardedVideoAdRewarded(static_cast<double>(rewardedAmount), rewardedName);
}

void TolvAds::CallRewardedVideoAdRewarded(double rewardedAmount, const std::string& rewardedName) {
    // The event takes the name first and the amount second, the reverse of this method's
    // parameters. It carries the values themselves, not a worded message.
    events().OnRewardedSuccessful(rewardedName, rewardedAmount);
}

void TolvAds::DebugError(const std::string& errorMessage) { Debug::LogError(errorMessage); }

}  // namespace corvane
