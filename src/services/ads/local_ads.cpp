/*
 * Runs an ad network without any ads: full-screen units open a placeholder screen, and banners
 * exist only as state and events. A unit must be started and have fill to become available; videos
 * and the offerwall are refilled on a later frame, interstitials and banners when they are loaded.
 * A show takes its unit out of the available set, waits for an answer, then either opens the
 * screen or fails, and both paths go through endShow(), which asks for the next refill. Commands
 * change fill, caps and credits, or raise clicks.
 */
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/core/next_frame.h"
#include "engine/core/text.h"
#include "engine/data/data_node.h"
#include "engine/data/settings.h"
#include "services/ads/ad_placeholder.h"
#include "services/ads/ad_service.h"
#include "services/local_service.h"
#include "services/service_screen.h"

namespace corvane {
namespace {

constexpr std::string_view kCreditsSetting = "ads.offerwallCredits";
constexpr std::size_t kKeyLength = 8;
constexpr int kLongestUserId = 64;

AdError noFill() { return {1, "no ad to show"}; }
AdError noAnswer() { return {2, "the network did not answer"}; }

/// Shows placeholders. `fail-next` and `fail-always` break shows and the query for credits; `no-fill` breaks loads.
class LocalAds final : public AdService, public LocalService {
public:
    LocalAds() : LocalService("ads") {
        addCommand("no-fill", {this, [this] { setFill(false); }});
        addCommand("fill", {this, [this] { setFill(true); }});
        // Nothing takes a cap away again, and it holds for each unit, since isPlacementCapped()
        // ignores which one is asked about.
        addCommand("cap", {this, [this](std::string_view placement) { cappedPlacements.emplace(placement); }});
        addCommand("credit", &earnCredits);
        addCommand("click", {this, &LocalAds::click});
    }

    void enableClientRewards() override { reportsRewards = true; }
    void enableDebugOutput() override { recordChange("state", "debugOutput", toText(true)); }
    void checkIntegration() override { record("integration", DataNode::map({{"clientRewards", reportsRewards}})); }

    void start(std::string_view applicationKey, const std::vector<AdUnit>& units) override {
        // Checked before anything changes, so a refused key leaves the started units as they were.
        // "0123abcd" passes; "0123ABCD" fails for its capitals.
        if (applicationKey.size() != kKeyLength ||
            applicationKey.find_first_not_of("0123456789abcdef") != std::string_view::npos)
            throw std::invalid_argument("the application key is not 8 lowercase hexadecimal characters");
        startedUnits = {units.begin(), units.end()};
        recordChange("state", "started", toText(true));
        refillLater();
    }

    void setPaused(bool isPaused) override {
        recordChange("state", "paused", toText(isPaused));
        if (screen) screen->object().setActive(!isPaused);
    }
    void setConsent(bool personalisedAds) override { recordChange("state", "consent", toText(personalisedAds)); }
    void setUserId(std::string_view id) override { recordChange("state", "userId", id); }

    bool setDynamicUserId(std::string_view id) override {
        // An id of length 64 is the longest accepted. A refused one is not recorded.
        if (id.empty() || length(id) > kLongestUserId) return false;
        recordChange("state", "dynamicUserId", id);
        return true;
    }

    bool isAvailable(AdUnit unit) const override {
        // A banner does not cover the screen, so it stays available during a full-screen ad.
        return available.contains(unit) && (unit == AdUnit::Banner || !adOnShow);
    }
    bool isPlacementCapped(AdUnit, std::string_view placement) const override {
        return cappedPlacements.contains(placement);
    }

    void showRewardedVideo(std::string_view placement) override { show(AdUnit::RewardedVideo, placement); }
    void showInterstitial(std::string_view placement) override { show(AdUnit::Interstitial, placement); }
    void showOfferwall(std::string_view placement) override { show(AdUnit::Offerwall, placement); }

    void loadInterstitial() override {
        runNextFrame(
            {this, [this] { load(AdUnit::Interstitial) ? interstitial.ready() : interstitial.loadFailed(noFill()); }});
    }

    void loadBanner(AdBannerSize size, AdBannerEdge edge, std::string_view placement) override {
        // The request goes into the journal at once, but the outcome comes on the next frame,
        // because events must not come inside a call. Loading does not make the banner visible;
        // that takes setBannerVisible().
        record(
            "banner",
            DataNode::map(
                {{"width", size.width}, {"height", size.height}, {"edge", enumName(edge)}, {"placement", placement}}));
        runNextFrame({this, [this] { load(AdUnit::Banner) ? banner.loaded() : banner.loadFailed(noFill()); }});
    }

    void setBannerVisible(bool isVisible) override {
        // Asking to show a banner that is not loaded leaves it hidden, and the journal gets the
        // resulting state, not the wish.
        isBannerVisible = isVisible && isAvailable(AdUnit::Banner);
        recordChange("state", "bannerVisible", toText(isBannerVisible));
    }

    void destroyBanner() override {
        // Taken out first, so that the banner is gone before its hidden state is recorded.
        available.erase(AdUnit::Banner);
        setBannerVisible(false);
    }

    void requestOfferwallCredits() override {
        answerLater({this, [this](bool succeeded) {
                         if (!succeeded) return offerwall.creditsFailed(noAnswer());
                         // The credits are read and removed before the event, so a handler that
                         // asks again is not paid the same ones twice. After a failure they stay
                         // stored for the next request.
                         const int credits = settings().getInt(kCreditsSetting);
                         settings().remove(kCreditsSetting);
                         offerwall.credited({{"credits", toText(credits)}});
                     }});
    }

private:
    static void earnCredits(std::string_view amount) {
        if (!parseInt(amount)) throw std::invalid_argument("expected: credit AMOUNT");
        // Earnings add up until they are collected: 50 and then 20 pay out as 70.
        settings().setInt(kCreditsSetting, settings().getInt(kCreditsSetting) + *parseInt(amount));
    }

    void setFill(bool isOn) {
        hasFill = isOn;
        // Only the interstitial goes at once, as it has no event for a change of availability. The
        // video and the offerwall must stay in the set until refill() runs, which compares old
        // with new; erased here, their loss would go unreported.
        if (!hasFill) available.erase(AdUnit::Interstitial);
        refillLater();
    }

    // Success and failure both settle the unit's state: a load without fill also takes away what
    // an earlier load had brought.
    bool load(AdUnit unit) {
        if (hasFill && startedUnits.contains(unit)) {
            available.insert(unit);
        } else {
            available.erase(unit);
        }
        return available.contains(unit);
    }

    void refillLater() {
        runNextFrame({this, [this] {
                          // While an ad is on show, isAvailable() is false for both units, so the
                          // comparison in refill() would mislead. endShow() asks for this again.
                          if (adOnShow) return;
                          refill(AdUnit::RewardedVideo, video.availabilityChanged);
                          refill(AdUnit::Offerwall, offerwall.availabilityChanged);
                      }});
    }

    void refill(AdUnit unit, const Event<bool>& changed) {
        const bool wasAvailable = isAvailable(unit);
        // Reports changes only. After a video the unit was unavailable, so a load that succeeds
        // sends true; if it was available and still is, nothing is sent.
        if (load(unit) != wasAvailable) changed(!wasAvailable);
    }

    FullScreenEvents& eventsOf(AdUnit unit) {
        if (unit == AdUnit::RewardedVideo) return video;
        if (unit == AdUnit::Interstitial) return interstitial;
        // Meant for full-screen units alone: whatever is neither a video nor an interstitial gets
        // the offerwall's events.
        return offerwall;
    }

    void show(AdUnit unit, std::string_view placement) {
        record("show", DataNode::map({{"unit", enumName(unit)}, {"placement", placement}}));
        // The refusal waits for the next frame so that showFailed does not run inside the caller's
        // show. An ad already on show is not disturbed, since adOnShow is left alone.
        if (!isAvailable(unit) || isPlacementCapped(unit, placement))
            return runNextFrame({this, [this, unit] { eventsOf(unit).showFailed(noFill()); }});

        available.erase(unit);
        // Set before the answer comes, so a second show during the wait is refused.
        adOnShow = unit;
        answerLater({this, [this, unit](bool succeeded) {
                         if (succeeded) return open(unit);
                         // The show is over before the event goes out, so a handler sees no ad on
                         // show and may start another unit right away.
                         endShow();
                         eventsOf(unit).showFailed(noAnswer());
                     }});
    }

    void open(AdUnit unit) {
        const bool isVideo = unit == AdUnit::RewardedVideo;
        screen = ServiceScreen::open(isVideo ? "VideoAd" : "Ad", {this, [this, unit] {
                                                                      endShow();
                                                                      eventsOf(unit).closed();
                                                                  }});
        // The screen is in place before the handlers hear of it.
        eventsOf(unit).opened();
        if (unit == AdUnit::Interstitial) interstitial.showSucceeded();
        if (!isVideo) return;

        screen->find<AdPlaceholder>()->playedToTheEnd.add(this, &LocalAds::payReward);
        // The video was used up when the show began; listeners learn of it here, once the ad is
        // open.
        video.availabilityChanged(false);
        video.started();
    }

    void payReward() {
        // Skipped in the very frame in which it ends.
        if (!adOnShow) return;
        video.ended();
        // The video counts as ended either way, but the reward is told only after
        // enableClientRewards().
        if (reportsRewards) video.rewarded({1, "reward"});
    }

    void endShow() {
        adOnShow.reset();
        refillLater();
    }

    void click() {
        // An interstitial takes the click before a banner does, as it covers the screen. With
        // neither on show the command throws.
        if (adOnShow == AdUnit::Interstitial) return interstitial.clicked();
        if (!isBannerVisible) throw std::invalid_argument("neither an interstitial nor a banner is on show");
        banner.clicked();
        banner.screenPresented();
        banner.leftApplication();
        banner.screenDismissed();
    }

    std::set<AdUnit> startedUnits;
    std::set<AdUnit> available;
    std::set<std::string, std::less<>> cappedPlacements;
    // Holds the unit from the start of a show to endShow(), the wait for the answer included.
    std::optional<AdUnit> adOnShow;
    Ref<ServiceScreen> screen;
    bool hasFill = true;
    bool reportsRewards = false;
    bool isBannerVisible = false;
};

}  // namespace

std::unique_ptr<AdService> AdService::create() { return std::make_unique<LocalAds>(); }

}  // namespace corvane
