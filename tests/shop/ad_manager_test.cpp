/*
 * Tests the showing of rewarded videos and interstitials, from the request through the suspended
 * game to the outcome given to the caller. The network is simulated: a test asks for an ad, lets
 * seconds pass, presses a button of the ad and runs frames until the outcome is noted. The first
 * fixture covers single ads and checks that time, sound and the fade come back as they were. The
 * second goes through the menu and checks when an interstitial appears by itself. Outcomes are
 * kept in the order they arrive, so a missing or doubled answer shows up.
 */
#include "engine/audio/audio.h"
#include "shell/transitions/transition_manager.h"
#include "shop/ads/interstitial_rules.h"
#include "shop/ads/tolv_ads.h"
#include "shop/ads_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AdManager : public AdsTest {
protected:
    /// Where, unlike in the menu, an ad stops game time.
    void leaveMenu() {
        ASSERT_TRUE(Scenes::load("EmptyTransitionScene"));
        // A scale other than the usual 1 tells a restored value from one that was merely reset.
        Time::setScale(0.5f);
    }

    // After 5.2 seconds the video is over and can be closed with Done. The outcome is not there at
    // the press itself but in the frames after it.
    void watchVideo() {
        ads().ShowRewardedVideo(noteOutcome(), "");
        runSeconds(5.2f);
        press("Done");
        runFrames(2);
    }

    // One second in, the video is still playing and offers Skip, which gives the outcome false.
    void skipVideo() {
        ads().ShowRewardedVideo(noteOutcome(), "");
        runSeconds(1);
        press("Skip");
        runFrames(2);
    }

    // Expects the scale of 0.5 that leaveMenu sets, so a test that stays in the menu has to set it
    // itself.
    static void expectResumed() {
        EXPECT_EQ(Time::scale(), 0.5f);
        EXPECT_FALSE(Audio::isPaused());
        EXPECT_FALSE(isVisible("AdFade/Fade"));
    }
};

TEST_F(AdManager, AWatchedVideoSuspendsTheGameAndPaysAfterItCloses) {
    leaveMenu();
    ASSERT_TRUE(ads().HasRewardedVideo());
    // The names go to different places: "upgrade" to the network's show call, "skillupgrade" to
    // the analytics event for showing, and "card" to the one for closing.
    ads().ShowRewardedVideoWithEvents(noteOutcome(), "upgrade", "skillupgrade", true, "card");
    EXPECT_TRUE(isVisible("AdFade/Fade"));
    runSeconds(5.2f);
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_TRUE(Audio::isPaused());
    press("Done");
    // Pressing Done does not pay yet; the outcome follows in the next frames, when the ad has
    // closed.
    EXPECT_THAT(outcomes, IsEmpty());
    runFrames(2);

    EXPECT_THAT(outcomes, ElementsAre(true));
    expectResumed();
    EXPECT_THAT(journal("ads", "show"), ElementsAre(HasSubstr("upgrade")));
    EXPECT_EQ(eventsSent("analytics", "ads_rewardedShow").at(0).at("where").asText(), "skillupgrade");
    EXPECT_THAT(toJson(eventsSent("analytics", "ads_rewardedClose").at(0)),
                HasSubstr(R"("where":"card","rewarded":1)"));
    EXPECT_EQ(eventsSent("attribution", "ad_reward").size(), 2u);
}

TEST_F(AdManager, ASkippedVideoPaysNothingAndOnlyPaidOnesCountTowardsTheCap) {
    int cancellations = 0;
    AdvertisementManager::SendVideoCancelledAnalyticsEvent() = Callback<>::unowned([&] { ++cancellations; });
    leaveMenu();
    skipVideo();
    expectResumed();
    watchVideo();
    // One skipped and one watched video so far. If the skipped one counted, the cap of two would
    // already be reached here and not after the next video.
    EXPECT_TRUE(ads().HasRewardedVideo());
    watchVideo();
    EXPECT_FALSE(ads().HasRewardedVideo());
    EXPECT_THAT(outcomes, ElementsAre(false, true, true));
    EXPECT_EQ(cancellations, 1);
}

TEST_F(AdManager, EnterAndSpaceCloseAVideoOnceItIsOverAndNeverSkipIt) {
    leaveMenu();
    ads().ShowRewardedVideo(noteOutcome(), "");
    runSeconds(1);
    pressKey(Key::Space);
    pressKey(Key::Enter);
    // Still visible after both keys, so neither has skipped the video.
    EXPECT_TRUE(isVisible("Playing/Skip"));
    // Brings the total to 5.2 seconds, just past the end, where Space now closes the video.
    runSeconds(4.2f);
    pressKey(Key::Space);
    EXPECT_THAT(outcomes, ElementsAre(true));
    expectResumed();
}

TEST_F(AdManager, AFailedShowResumesTheGameAndAnswersFalse) {
    leaveMenu();
    Services::steer("ads", "fail-always");
    ads().ShowRewardedVideo(noteOutcome(), "");
    runFrames(3);
    expectResumed();
    ads().ShowInterstitial(noteOutcome());
    runFrames(3);
    expectResumed();
    EXPECT_THAT(outcomes, ElementsAre(false, false));
    // A show that fails must not leave the player without ads; both kinds are available again
    // afterwards.
    EXPECT_TRUE(ads().HasRewardedVideo() && ads().HasInterstitial());
}

TEST_F(AdManager, WithNothingLoadedAShowAnswersFalseAtOnce) {
    Services::steer("ads", "no-fill");
    runFrames();
    EXPECT_FALSE(ads().HasRewardedVideo() || ads().HasInterstitial());
    ads().ShowRewardedVideo(noteOutcome(), "");
    ads().ShowInterstitial(noteOutcome());
    // Checked before any frame runs: with nothing to show, the game is not even covered.
    EXPECT_FALSE(isVisible("AdFade/Fade"));
    runFrames(2);
    EXPECT_THAT(outcomes, ElementsAre(false, false));
}

TEST_F(AdManager, ALateRewardDoesNotPayForTheNextVideo) {
    skipVideo();
    // This reward arrives after the first video has ended. If it were remembered, the second video
    // would pay although it is skipped.
    TolvAds().CallRewardedVideoAdRewarded(1, "late");
    skipVideo();
    EXPECT_THAT(outcomes, ElementsAre(false, false));
}

TEST_F(AdManager, ResumingPutsBackWhatTheLastSuspensionSavedAndTheMenuKeepsItsTime) {
    leaveMenu();
    ads().SuspendGame();
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_TRUE(Audio::isPaused());
    ads().ResumeGame();
    expectResumed();
    // Without a suspension in between, the same values come back.
    Time::setScale(0.25f);
    Audio::setPaused(true);
    ads().ResumeGame();
    expectResumed();

    ASSERT_TRUE(Scenes::load("MainMenu"));
    Time::setScale(0.75f);
    ads().SuspendGame();
    EXPECT_EQ(Time::scale(), 0.75f);
    EXPECT_TRUE(Audio::isPaused());
    // Changed during the suspension on purpose. The menu's time was not saved, so resuming must
    // leave this 0.5 alone and not bring back 0.75.
    Time::setScale(0.5f);
    ads().ResumeGame();
    expectResumed();
}

TEST_F(AdManager, AVideoShownFromTheOutcomeOfTheLastGetsItsOwnOutcome) {
    leaveMenu();
    ads().ShowRewardedVideo(Callback<bool>::unowned([this](bool outcome) {
                                outcomes.push_back(outcome);
                                // Asks for the next video from inside the outcome of the last, so
                                // cleaning up after the first must not drop the callback just
                                // handed over.
                                ads().ShowRewardedVideo(noteOutcome(), "");
                            }),
                            "");
    for (int video = 0; video < 2; ++video) {
        runSeconds(5.2f);
        press("Done");
        runFrames(2);
    }
    EXPECT_THAT(outcomes, ElementsAre(true, true));
}

TEST_F(AdManager, WithTheAdsBoughtAwayEveryShowSucceedsAtOnce) {
    // The menu of a returning player has the store's manager.
    ASSERT_TRUE(ShopManager::Instance());
    ShopManager::Instance()->AdsRemoved = true;
    // The caller is paid as if an ad had been watched, but neither the network nor analytics hears
    // of a show.
    ads().ShowRewardedVideoWithEvents(noteOutcome(), "freeGems", "shopfreegems", true);
    ads().ShowInterstitial(noteOutcome());
    EXPECT_THAT(outcomes, ElementsAre(true, true));
    EXPECT_THAT(journal("ads", "show"), IsEmpty());
    EXPECT_THAT(eventsSent("analytics", "ads_rewardedShow"), IsEmpty());
}

TEST_F(AdManager, FailedLoadsAreRetriedAfterAGrowingDelay) {
    int loads = 0;
    TolvAds::events().OnIsRewardedVideoAdAvailable.add(Callback<const std::string&>::unowned([&] { ++loads; }));
    for (int failure = 0; failure < 2; ++failure) {
        TolvAds().CallRewardedVideoAdFailedToLoad("busy");
        runFrames();
    }
    // The count is read about 1.5, 3 and 4.5 seconds after the failures. The first retry thus
    // falls between 1.5 and 3 seconds and the second between 3 and 4.5, so they do not come
    // together.
    for (const int expected : {0, 1, 2}) {
        runSeconds(1.5f);
        EXPECT_EQ(loads, expected);
    }
}

TEST_F(AdManager, TheMemoryThresholdIsAFifthOfTheDevice) {
    Services::steer("device", "memory", "2048");
    // A fifth of 2048 is 409.6, and the fraction is cut off.
    EXPECT_EQ(AdvertisementManager::maxMemoryThresholdToLoadAds(), 409);
    Services::steer("device", "memory", "4");
    EXPECT_FALSE(ads().IsMemoryAvailableGuard());
}

class InterstitialRules : public AdsTest {
protected:
    // Waits for the transition to end before looking, since the ad belongs to the menu that has
    // then been loaded.
    bool menuShowsAnAd() {
        TransitionManager::Instance()->transitionTo("MainMenu");
        runFrames();
        EXPECT_TRUE(runUntil([] { return !TransitionManager::Instance()->isTransitioning(); }));
        return closeAd();
    }

    // Tells whether an ad came up within 1.2 seconds and closes it with the back key, so that the
    // next check does not see the same one again.
    bool closeAd() {
        runSeconds(1.2f);
        const bool wasShown = isVisible("Ad");
        if (wasShown) pressBackKey();
        return wasShown;
    }
};

/// The game ships with this rule off, so that no launch begins with an ad.
constexpr const char* kMenuRuleOn = R"({"AdsInterstitial_Android": {"MenuActive": "true"},
                                       "AdsInterstitial_Tier1_Android": {"MenuActive": "true"}})";

TEST_F(InterstitialRules, TheMenuShowsOneARunToAReturningPlayerWhoHasNotPaid) {
    launchIntoMenu(kMenuRuleOn);
    EXPECT_TRUE(closeAd());
    EXPECT_EQ(eventsSent("analytics", "ads_interstitialClosed").at(0).at("where").asText(), "menu");
    // The rule has had its one ad for this run, so coming back to the menu brings none.
    EXPECT_FALSE(menuShowsAnAd());

    // Needs no save of its own, because launchIntoMenu saves the player data before it restarts
    // the game.
    hub().AddVerifiedPurchase("gems", 1);
    launchIntoMenu(kMenuRuleOn);
    EXPECT_FALSE(closeAd());
}

TEST_F(InterstitialRules, ARequestAfterGameplayWaitsForEverySecondLoadOfTheMenu) {
    const std::string rules =
        R"({"MenuActive": "false", "AfterGameplayDisplayEachRuns": "2", "AfterGameplayFreqCap": "2"})";
    launchIntoMenu(R"({"AdsInterstitial_Android": )" + rules + R"(, "AdsInterstitial_Tier1_Android": )" + rules + "}");
    // The launch was load 1. Loads 2 and 4 are second ones and show an ad, 3 and 5 are not, and 6
    // would be due but the cap of two is used up.
    for (int load = 2; load <= 6; ++load) {
        BackFromGameplayInterstitial::RequestShow() = true;
        outcomes.push_back(menuShowsAnAd());
    }
    EXPECT_THAT(outcomes, ElementsAre(true, false, true, false, false));
}

TEST_F(InterstitialRules, WhenBothAreDueTheSecondDoesNotEndTheAdOfTheFirst) {
    launchIntoMenu(kMenuRuleOn);
    // Now the rule for returning from gameplay is due as well, while the menu's own ad is coming
    // up.
    BackFromGameplayInterstitial::RequestShow() = true;
    runSeconds(1.2f);
    EXPECT_TRUE(isVisible("Ad"));
    EXPECT_TRUE(Audio::isPaused());
    EXPECT_EQ(AdvertisementManager::NumberOfInterstitialsShownThisSession(), 1);
    // No closing may be reported yet, as the first ad is still on the screen.
    EXPECT_THAT(eventsSent("analytics", "ads_interstitialClosed"), IsEmpty());
}

}  // namespace

}  // namespace corvane
