/*
 * Tests the static entry point for ads together with one mediation implementation and a simulated
 * network. A test starts the ads, steers the network, and runs frames so that its answers arrive.
 * Reports are collected as text in a shared list, while misuse is checked through the logged
 * errors.
 */
#include "app/all_types.h"
#include "engine/data/settings.h"
#include "services/services.h"
#include "shop/ads/tolv_ads.h"
#include "shop/ads/tolv_mediation_implementation.h"
#include "support/service_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Mediation = TolvMediationImplementation;

class AdFacade : public ServiceTest {
protected:
    AdFacade() { registerAllTypes(); }

    // Reports of different events land in the same list, so a test can also check their order
    // across events.
    void listenTo(TolvAds::Events::Report& event) {
        event.add(Callback<const std::string&>::unowned([this](const std::string& text) { heard.push_back(text); }));
    }

    std::vector<std::string> heard;
};

TEST_F(AdFacade, UseBeforeStartingAndASecondStartOnlyLogErrors) {
    TolvAds::ApplicationPause(true);
    EXPECT_FALSE(TolvAds::IsRewardedVideoLoaded<Mediation>());
    EXPECT_FALSE(TolvAds::IsRewardedVideoLoaded());
    TolvAds::InitializeAds<Mediation>(true, "first");
    TolvAds::InitializeAds<Mediation>(true, "second");
    // Three uses came before the start, yet together they log one error; the other comes from the
    // second start.
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("There wasn't initialization of ad!"), HasSubstr("Another attempt")));
    runFrames();
    EXPECT_TRUE(TolvAds::IsRewardedVideoLoaded<Mediation>());
}

TEST_F(AdFacade, ARefusedKeyIsReportedAndLeavesNoAds) {
    // Has to be set before the ads are started, as the start is what gets refused.
    settings().setText("ads.applicationKey", "wrong");
    listenTo(TolvAds::events().OnAdInitializeFailed);
    TolvAds::InitializeAds<Mediation>(false, "user");
    EXPECT_FALSE(TolvAds::IsInterstitialLoaded());
    EXPECT_THAT(heard, ElementsAre(HasSubstr("Initialization failed! Error: Initialization failed ")));
    EXPECT_EQ(takeErrors().size(), 3u);
}

TEST_F(AdFacade, TheNetworksEventsBecomeItsReports) {
    TolvAds::Events& events = TolvAds::events();
    for (auto* event : {&events.OnBannerAdLoaded, &events.OnBannerAdClose, &events.OnOfferwallShowFailed,
                        &events.OnInterstitialAdFailed})
        listenTo(*event);
    // The listeners are added before this, so no report from the start onwards is missed.
    TolvAds::InitializeAds<Mediation>(false, "user");
    // The cast to a reference throws if another implementation is registered, so the test cannot
    // go on with the wrong one.
    auto& mediation = dynamic_cast<Mediation&>(*TolvAds::GetAdsImplementation(typeid(Mediation)));

    TolvAds::LoadBanner(BannerSize::MEDIUM_RECT, BannerPosition::TOP);
    runFrames();
    TolvAds::ShowBanner();
    Services::steer("ads", "click");
    TolvAds::CloseBanner();
    // Closing takes the banner off the screen but keeps it loaded; only destroying it makes it
    // unavailable.
    EXPECT_TRUE(TolvAds::IsBannerLoaded());
    mediation.BannerAd->DestroyBanner();
    EXPECT_FALSE(TolvAds::IsBannerLoaded());

    // From here on the network has no ad to give, so the offerwall and the interstitial each
    // report a failure, with code 1 given only for the offerwall.
    Services::steer("ads", "no-fill");
    runFrames();
    mediation.ShowOfferWall();
    TolvAds::LoadInterstitial("menu");
    runFrames();
    EXPECT_THAT(heard, ElementsAre("Banner has loaded, size: , position: ", "Banner has closed",
                                   "Offerwall show failed! Error: code: 1, description: no ad to show",
                                   "Interstitial Ad error: Failed on load: no ad to show"));
}

}  // namespace

}  // namespace corvane
