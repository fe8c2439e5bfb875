/*
 * Launches the game against steerable services and a small backend, and checks what opens the gate
 * between start and the first scene, and what holds it. A test first sets the device, the backend
 * or the stored player, because a launch runs under whatever is in force at that moment. It then
 * lets game time pass through reaches, runUntil or awaitPopup, which give up after a limit. Error
 * numbers at the end of popup texts tell the causes apart. The later suites use the same fixture
 * for the consent popup and for outages once the menu is open.
 */
#include "backend/backend_operator.h"
#include "backend/client/social_sdk.h"
#include "backend/game/kvel_manager.h"
#include "campaign/text/typewriter.h"
#include "engine/data/settings.h"
#include "engine/ui/ui.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shell/start_up_test.h"
#include "shop/ads/advertisement_manager.h"

namespace corvane {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::SizeIs;

// Remote values are texts, so the boolean is quoted. The shipped default is true, so launches
// without this override have the sync switched on.
constexpr auto kSyncOff = R"({"KVEL": {"ProfileSyncEnabled": "false"}})";

using LoadingGate = StartUpTest;

TEST_F(LoadingGate, AReturningPlayerPassesSoonAfterTheFirstCheckOfTheConnectionWithOrWithoutSync) {
    giveConsent();
    for (const char* remote : {"{}", kSyncOff}) {
        launch(remote);
        // The connection is first checked a second after start, even though the gate asks for a check at once.
        EXPECT_FALSE(reaches("Intro", 0.9f)) << remote;
        // Counts on from the 0.9 seconds already run, so the scene has to come up within 1.9
        // seconds of the launch.
        EXPECT_TRUE(reaches("Intro", 1)) << remote;
    }
    // One session start for each of the two launches; the journal is not emptied between them.
    EXPECT_THAT(eventsSent("analytics", "general_sessionStart"), SizeIs(2));
}

TEST_F(LoadingGate, GrantsBothConsentsWhenThePopupIsSwitchedOff) {
    launch(R"({"GDPR_Popup_Android": {"Enabled": "false"}})");
    ASSERT_TRUE(reaches("Intro"));
    // No consent was given before the launch, so the launch itself must have set these flags.
    EXPECT_TRUE(hub().GetGDPRPersonalizedAds() && hub().GetGDPRAnalyticsAndSupport() && hub().GetGDPRPopupWasShown());
}

TEST_F(LoadingGate, AServerThatCannotBeUsedIsLeftOutAndEveryPlayerPasses) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"KVEL": {"ServerAddress": ""}})", "KVEL ServerAddress"},
        {R"({"KVEL": {"ServerPort": "0"}})", "KVEL ServerPort"},
        {R"({"KVEL": {"ServerPort": "-443"}})", "KVEL ServerPort"},
        {R"({"KVEL": {"ServerPort": "port"}})", "KVEL ServerPort"},
    };
    // A new player, then one who has answered the consent popup.
    for (const bool returning : {false, true}) {
        // Consent is stored and outlasts a launch, so the new player has to come first. In that
        // pass the popup is never answered, and the four launches each meet it again.
        if (returning) giveConsent();
        for (const auto& [remote, refused] : cases) {
            SCOPED_TRACE(remote);
            launch(remote);
            EXPECT_TRUE(returning ? reaches("Intro", 2)
                                  : runUntil([] { return SceneObject::findByName("Consent") != nullptr; }, 2));
            EXPECT_EQ(KVELManager::Instance()->IsProfileSyncFeaturesEnabled(), false);
            EXPECT_FALSE(SocialSDK::Instance());
            // Taking the errors also clears them, so a message from one case cannot satisfy the
            // next.
            EXPECT_THAT(takeErrors(), Contains(EndsWith(refused)));
        }
    }
}

TEST_F(LoadingGate, MaintenanceHoldsItForGood) {
    launchIntoMenu();
    // With a duration the popup shows error 2.510.0 and an EXIT button. The plain command used
    // further down gives 2.503.0 and a button that retries.
    operateBackend("maintenance 3600");
    launch();
    PopupHandler& popup = awaitPopup("KVEL_MAITANANCE");
    EXPECT_THAT(popup.PopupText->text(), EndsWith("\n(error: 2.510.0)"));
    EXPECT_EQ(popup.OkButtonText->text(), "EXIT");
    EXPECT_FALSE(reaches("MainMenu", 8));
    // One error after more than eight seconds of waiting: the closed gate does not log it again
    // and again.
    EXPECT_THAT(takeErrors(), SizeIs(1));
}

TEST_F(LoadingGate, ANewPlayerIsToldOfAServerErrorAndGetsInOnceItIsOver) {
    operateBackend("maintenance");
    launch();
    PopupHandler& popup = awaitPopup("KVEL_MAITANANCE", 10);
    EXPECT_THAT(popup.PopupText->text(), EndsWith("(error: 2.503.0)"));
    // The server has to be back before the click, since the click is what starts the new attempt.
    operateBackend("maintenance off");
    popup.OkButton->click();
    EXPECT_TRUE(runUntil([] { return SceneObject::findByName("Consent") != nullptr; }, 10));
    // The retry leaves the error popup open, and the consent popup comes over it and takes the taps.
    EXPECT_TRUE(popup.IsOpened());
    runSeconds(1);
    const Ref<SceneObject> accept = SceneObject::findByName("Consent")->find<PopupHandler>()->OkButton->object();
    // Asks which object a tap at the button's centre would hit. Finding the button itself proves
    // that the older popup, still open, does not cover it.
    EXPECT_EQ(Ui::tapTargetAt(*Ui::screenCentreOf(*accept)), accept);
    EXPECT_THAT(takeErrors(), SizeIs(1));
}

TEST_F(LoadingGate, AServerErrorHoldsItWithInterstitialsOffUntilRetried) {
    launchIntoMenu();
    operateBackend("maintenance");
    launch();
    PopupHandler& popup = awaitPopup("KVEL_MAITANANCE");
    EXPECT_THAT(popup.PopupText->text(), EndsWith("later.\n(error: 2.503.0)"));
    // Interstitials stay off for as long as the gate is held and come back once the menu is
    // reached, which the end of the test checks.
    EXPECT_FALSE(AdvertisementManager::InterstitialSystemActive());

    operateBackend("maintenance off");
    popup.OkButton->click();
    EXPECT_TRUE(popup.IsOpened()) << "the retry leaves it open";
    EXPECT_TRUE(reaches("MainMenu", 10));
    EXPECT_TRUE(AdvertisementManager::InterstitialSystemActive());
    EXPECT_THAT(takeErrors(), SizeIs(1));
}

TEST_F(LoadingGate, AnOutdatedGameHasAnErrorNumberOfItsOwn) {
    launchIntoMenu();
    operateBackend("minimum-version 999.0");
    launch();
    EXPECT_THAT(awaitPopup("InternetConnectionCheckPopup", 8).PopupText->text(), EndsWith("(error: 2.403.110)"));
    // Set before the second popup is awaited: its text then consists of the server's message with
    // the error number on a line of its own.
    KVELManager::Instance()->ConnectionService()->ServerErrorMessage = "Update!";
    EXPECT_EQ(awaitPopup("KVEL_MAITANANCE").PopupText->text(), "Update!\n(error: 2.403.110)");
    EXPECT_THAT(takeErrors(), SizeIs(1));
}

TEST_F(LoadingGate, NeedsSixteenHundredMegabytes) {
    giveConsent();
    // The limit is inclusive: 1600 passes and 1599 is stopped, with a popup whose button quits the
    // game.
    Services::steer("device", "memory", "1600");
    launch();
    EXPECT_TRUE(reaches("Intro"));

    Services::steer("device", "memory", "1599");
    launch();
    PopupHandler& popup = awaitPopup("DeviceConfiguractionPopup");
    EXPECT_FALSE(reaches("Intro", 2));
    popup.OkButton->click();
    EXPECT_TRUE(Engine::isQuitting());
}

TEST_F(LoadingGate, WaitsOfflineUntilTheNetworkIsBack) {
    giveConsent();
    Services::steer("device", "offline");
    launch();
    PopupHandler& popup = awaitPopup("InternetConnectionCheckPopup");
    EXPECT_THAT(popup.PopupText->text(), EndsWith("\n(error: 0.100.0)"));
    Services::steer("device", "online");
    // No button is pressed here. The gate has to notice the returned network by itself, within six
    // seconds.
    EXPECT_TRUE(reaches("Intro", 6));
}

TEST_F(LoadingGate, TheRobotTypesANewCommentEveryFiveSeconds) {
    // Being offline keeps the gate shut, so the robot stays on screen long enough to start another
    // comment.
    Services::steer("device", "offline");
    launch();
    const Ref<Typewriter> speech = findAny<Typewriter>();
    runSeconds(4.9f);
    // Ready means that nothing is being typed. At 4.9 seconds the earlier comment is finished, and
    // at 5.1 the next one is under way.
    EXPECT_TRUE(speech->isReady());
    runSeconds(0.2f);
    EXPECT_FALSE(speech->isReady());
}

using Consent = StartUpTest;

TEST_F(Consent, ARefusalIsReportedOnceAndStored) {
    launch();
    PopupHandler& popup = awaitPopup("Consent");
    // Two presses lead on to the part of the popup that holds the switches.
    popup.AdditionalButton->click();
    popup.AdditionalButton->click();
    // The switches start in the off position: one click turns ads on, and analytics, left
    // untouched, is reported as refused.
    SceneObject::findByName("Ads/Switch")->find<Button>()->click();
    popup.OkButton->click();

    const std::vector<DataNode> events = eventsSent("analytics", "popup_SettingsGDPR");
    ASSERT_THAT(events, SizeIs(1));
    EXPECT_EQ(events[0].at("adsConsent").asText(), "True");
    EXPECT_EQ(events[0].at("analyticsConsent").asText(), "False");
    // Reading the flags after a new start shows that they were saved and not just held in memory.
    relaunch();
    EXPECT_TRUE(hub().GetGDPRPersonalizedAds());
    EXPECT_FALSE(hub().GetGDPRAnalyticsAndSupport());
}

TEST_F(Consent, TheBackKeyRetracesThePartsAcceptsAndLeavesNothingOnTheStack) {
    launch();
    PopupHandler& popup = awaitPopup("Consent");
    // The second round shows that the back key really returned to the first part, from which the
    // same step can be taken again.
    for (int round = 0; round < 2; ++round) {
        popup.AdditionalButton->click();
        EXPECT_TRUE(popup.BackButton->object().isActive());
        pressBackKey();
        EXPECT_FALSE(popup.BackButton->object().isActive());
    }
    // On the first part there is nothing to go back to, so the back action accepts instead, which
    // grants both consents. Afterwards no action may be left registered.
    EXPECT_TRUE(hub().executeAndroidBackButtonAction());
    EXPECT_TRUE(hub().GetGDPRPersonalizedAds() && hub().GetGDPRAnalyticsAndSupport());
    EXPECT_FALSE(hub().getAndroidBackButton());
}

TEST_F(Consent, TheDataButtonOpensThePageThatAnalyticsNames) {
    const Ref<SceneObject> button = spawn("from: Prefabs/Buttons/DataPrivacy");
    EXPECT_THAT(button->findInChildren<Text>()->text(), EndsWith(": TOLVEN"));
    settings().setText("analytics.privacyPage", "https://data.example/me");
    // The click made while analytics fails opens nothing, and the one after recovery opens the
    // page, so two clicks leave a single address in the journal.
    for (const char* state : {"fail-always", "recover"}) {
        Services::steer("analytics", state);
        button->find<Button>()->click();
        runFrames(2);
    }
    EXPECT_THAT(journal("device", "address"), testing::ElementsAre(testing::HasSubstr("https://data.example/me")));
}

using Connectivity = StartUpTest;

TEST_F(Connectivity, EachOutageIsReportedOnceHoweverOftenItsPopupReturns) {
    launchIntoMenu(kSyncOff);
    for (int outage = 1; outage <= 2; ++outage) {
        Services::steer("device", "offline");
        // Closing the popup while still offline brings it back within a tenth of a second, but
        // adds no event: after the first outage the count is 1, after the second 2.
        awaitPopup("InternetConnectionCheckPopup", 6).OkButton->click();
        PopupHandler& popup = awaitPopup("InternetConnectionCheckPopup", 0.1f);
        EXPECT_THAT(eventsSent("analytics", "internet_connectionOff"), SizeIs(outage));

        Services::steer("device", "online");
        EXPECT_TRUE(runUntil([] { return InternetConnectionManager::Instance()->isConnected(); }, 6));
        // Now that the connection is back, the same button closes the popup for good.
        popup.OkButton->click();
        runFrames(2);
        EXPECT_FALSE(popup.IsOpened());
    }
}

TEST_F(Connectivity, RemoteConfigurationCanAskForTheSystemsDialog) {
    launchIntoMenu(R"({"InternetConnectionPopup": {"ShowNativePopup": "true"}})");
    Services::steer("device", "offline");
    // As long as the other outage test allows for the game's own popup, which must not appear
    // here.
    runSeconds(6);
    EXPECT_THAT(journal("device", "dialog"), SizeIs(1));
    EXPECT_FALSE(SceneObject::findByName("InternetConnectionCheckPopup"));
}

}  // namespace

}  // namespace corvane
