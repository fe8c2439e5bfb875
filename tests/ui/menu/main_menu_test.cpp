/*
 * Drives the real main menu scene from start to finish: profile and progress are set first, then
 * the menu is entered, buttons are clicked by name, and the tests read which windows and texts
 * appear. The order matters, since several greetings are decided as the menu opens and react to
 * later changes only on the next entry. Tests of accounts, profiles and bans go through
 * enterOnline, which waits for the backend check-in before the scene loads. Two tests count layout
 * work to show that an idle menu does none.
 */
#include <functional>

#include "backend/backend_operator.h"
#include "backend/client/default_connection_service.h"
#include "backend/client/social_sdk.h"
#include "backend/game/kvel_manager.h"
#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_queue.h"
#include "engine/ui/text.h"
#include "rewards/xp/xp_to_topbar_transport_handler.h"
#include "services/store/store_service.h"
#include "shell/localization/localizer.h"
#include "shell/social/social_network_manager.h"
#include "shop/store/shop_manager.h"
#include "state/utils.h"
#include "support/game_test.h"
#include "ui/menu/menu_state_manager.h"
#include "ui/menu/navigation/menu_navigation_bar.h"
#include "ui/menu/navigation/menu_panel.h"
#include "ui/menu/options/player_panel_handler.h"
#include "ui/menu/options/settings_screen_handler.h"
#include "ui/menu/top_bar/top_bar_handler.h"
#include "ui/popups/popup_handler.h"

namespace corvane {
namespace {

class MainMenu : public GameTest {
protected:
    // Runs before a test loads the menu, so that it opens for a player who has the tutorial behind
    // him.
    MainMenu() {
        hub().completeTutorialWithoutUltraBossAnimation();
        hub().tutorialTrophyRoomCompleted() = true;
    }

    void enter() {
        // A failed assertion leaves just this method; the test that called it goes on, and its
        // later look-ups may then find nothing.
        ASSERT_TRUE(Scenes::load("MainMenu"));
        runFrames(3);
    }
    // Initialisation and its event come first, because the check-in awaited here follows from
    // them; the menu is loaded last and so starts with the connection in place.
    void enterOnline() {
        SocialNetworkManager::InitSocialNetworkManager();
        SocialNetworkManager::RaiseInitializationEvent();
        ASSERT_TRUE(runUntil([] { return SocialSDK::Instance() && SocialSDK::Instance()->IsCheckedIn(); }));
        enter();
    }

    // This and the helpers below dereference what they find, so they need a loaded menu and an
    // existing name; shows is the one to ask when an object may be absent.
    static MenuStateManager& menu() { return *findAny<MenuStateManager>(); }
    static TopBarHandler& topBar() { return *findAny<TopBarHandler>(); }
    static bool shows(std::string_view name) { return static_cast<bool>(SceneObject::findByName(name)); }
    static const std::string& textOf(std::string_view name) {
        return SceneObject::findByName(name)->find<Text>()->text();
    }
    static float fillOf(std::string_view name) { return SceneObject::findByName(name)->find<Image>()->fillAmount(); }
    static void click(std::string_view name) { SceneObject::findByName(name)->find<Button>()->click(); }
    void pressBackKey() {
        // Goes through the input as a player's key does, with frames to react, while
        // executeAndroidBackButtonAction calls the hub directly.
        InputFeed::keyDown(Key::Escape);
        InputFeed::keyUp(Key::Escape);
        runFrames(2);
    }
};

TEST_F(MainMenu, AsksForARatingBeforePayingALevelAndOneAtATime) {
    profile().highestCompletedLevelIndex = 4;
    // Exactly enough XP for the level after the last rewarded one, so both the rating and the
    // level reward are due at the same entry.
    hub().addXp(hub().GetExperienceToLevel(hub().getPlayerLevelRewardGiven() + 1, false));
    enter();
    EXPECT_TRUE(shows("RateUs"));
    EXPECT_FALSE(shows("RewardPanel/LevelUp"));

    // Closing the rating does not bring up the reward at once; it comes with the next entry.
    hub().executeAndroidBackButtonAction();
    enter();
    EXPECT_FALSE(shows("RateUs"));
    EXPECT_TRUE(shows("RewardPanel/LevelUp"));
}

// The back key leads from the terms to the short text, where it accepts: both consents are granted, as Accept there
// grants them, even after an earlier refusal. Only the switches refuse.
TEST_F(MainMenu, BackingOutOfTheTermsAcceptsAsTheShortTextDoes) {
    hub().SetGetGDPRPopupWasShown(true);
    // A refusal is stored first, so that the true value found below can come only from accepting.
    hub().SetGDPRPersonalizedAds(false);
    enter();
    click("OptionsButton");
    click("Links/Terms");
    for (int press = 0; press < 2; ++press) hub().executeAndroidBackButtonAction();
    EXPECT_FALSE(shows("Consent"));
    EXPECT_TRUE(hub().GetGDPRPersonalizedAds() && hub().GetGDPRAnalyticsAndSupport());
    // The popup kept one entry of its own on the back key and took it away: the options' entry is left, and the next
    // press does not bring the popup back.
    hub().executeAndroidBackButtonAction();
    EXPECT_FALSE(shows("Consent"));
}

TEST_F(MainMenu, TheConsentSwitchesShowAndKeepWhatWasStored) {
    hub().SetGetGDPRPopupWasShown(true);
    // The two consents are stored with different values: switches that were exchanged, or reset
    // when opened, would be caught once Ok writes them back.
    hub().SetGDPRPersonalizedAds(false);
    hub().SetGDPRAnalyticsAndSupport(true);
    enter();
    click("OptionsButton");
    click("Links/Terms");
    click("Consent/Window/Buttons/Additional");
    click("Consent/Window/Buttons/Ok");
    EXPECT_FALSE(hub().GetGDPRPersonalizedAds());
    EXPECT_TRUE(hub().GetGDPRAnalyticsAndSupport());
}

TEST_F(MainMenu, AnnouncesANewVersionBesideTheGreetingThatItDoesNotHoldBack) {
    relaunch(R"({"Lifecycle": {"CurrentGameVersionAndroid": "99.0.0"}})");
    // The relaunch comes after the constructor's set-up, so the progress that the menu needs is
    // set again here.
    hub().completeTutorialWithoutUltraBossAnimation();
    profile().highestCompletedLevelIndex = 4;
    enter();
    EXPECT_TRUE(shows("UpdateGame"));
    EXPECT_TRUE(shows("RateUs"));

    // Closing one window must not take the other with it.
    click("UpdateGame/Window/Close");
    runFrames(2);
    EXPECT_FALSE(shows("UpdateGame"));
    EXPECT_TRUE(shows("RateUs"));
}

TEST_F(MainMenu, AQueuedAchievementOfferThatWasSeenBlocksTheQueueAndSoDoesARunningOne) {
    hub().AchievementOffersToShow() = {"seen", "first"};
    hub().AddSeenOfferPopup("seen");
    // The head of the queue alone decides: "seen" was already shown, so nothing is offered
    // although "first" waits behind it, and the queue stays as it is.
    EXPECT_EQ(MenuStateManager::getAchievementOfferToDisplay(), "");
    EXPECT_EQ(hub().AchievementOffersToShow(), (std::vector<std::string>{"seen", "first"}));

    hub().AchievementOffersToShow() = {"first", "second"};
    EXPECT_EQ(MenuStateManager::getAchievementOfferToDisplay(), "first");
    // Moving the start back makes the running offer older: at a day less 60 s it still blocks, and
    // with 60 s more the full day is over and "second" follows.
    hub().AchievementOfferTimestamp() -= Utils::DAY_IN_SECONDS - 60;
    MenuStateManager::updateAchievementOfferTimeout();
    EXPECT_EQ(MenuStateManager::getAchievementOfferToDisplay(), "");

    hub().AchievementOfferTimestamp() -= 60;
    MenuStateManager::updateAchievementOfferTimeout();
    EXPECT_EQ(MenuStateManager::getAchievementOfferToDisplay(), "second");
}

TEST_F(MainMenu, SwitchesPanelsAfterASecondOfBlackScreen) {
    enter();
    menu().changePanel(SceneObject::findByName("Panels")->findChild("Options")->find<MenuPanel>(),
                       SceneObject::findByName("OptionsButton")->find<NavigationButton>());
    // At 0.9 s the old panel is still current; at 1.4 s the change is done.
    runSeconds(0.9f);
    EXPECT_EQ(hub().getCurrentScreenName(), "Galaxy");
    runSeconds(0.5f);
    EXPECT_EQ(hub().getCurrentScreenName(), "Options");
    EXPECT_FALSE(shows("Panels/Galaxy"));
    // The ribbon marks the chosen button, so it has to end at that button's height.
    EXPECT_NEAR(SceneObject::findByName("Buttons/Ribbon")->localPosition().y,
                SceneObject::findByName("OptionsButton")->localPosition().y, 0.01f);
}

/// Counts how often the layouts of its object run.
struct LayoutProbe : LayoutRule {
    void apply() override { ++runs; }
    int runs = 0;
};

TEST_F(MainMenu, AnIdleFrameLaysNothingOutOnAnyPanel) {
    enter();
    click("OptionsButton");
    for (const auto& button : SceneObject::findByName("NavigationBar")->findAllInChildren<NavigationButton>()) {
        button->find<Button>()->click();
        runFrames(2);
        std::vector<Ref<LayoutProbe>> probes;
        // An object gets one probe however many rules it has, and keeps it while the loop goes
        // through further panels.
        for (const auto& rule : findEvery<LayoutRule>()) probes.push_back(rule->object().findOrAdd<LayoutProbe>());
        // Adding a probe and changing the panel both cause layout. They get 2 s to settle before
        // the counts are set to zero and the measured second begins.
        runSeconds(2);
        for (const auto& probe : probes) {
            // A probe can vanish together with its object, for instance when a list is rebuilt;
            // its reference is then false.
            if (probe) probe->runs = 0;
        }
        runSeconds(1);
        // A vanished probe counts as 0 and passes, and the message is built only on a failure, so
        // path() is not asked of a missing object.
        for (const auto& probe : probes) EXPECT_EQ(probe ? probe->runs : 0, 0) << probe->object().path();
    }
}

TEST_F(MainMenu, AnIdleFrameGivesNoRuleOrTextWorkOnAnyPanelOrPopup) {
    const LayoutQueue& layout = runState<LayoutQueue>();
    // Both counters only grow, so work is seen by comparing two readings, not by their values.
    const auto laidOut = [&] { return std::pair(layout.rulesApplied, layout.textsReshaped); };
    // Each opening lays out, which shows that the counts see it; a second later nothing does any more.
    // A panel with a countdown reshapes that text once a second, and lays out nothing.
    const auto expectIdleAfter = [&](std::string_view what, const std::function<void()>& open,
                                     bool countsDown = false) {
        const auto closed = laidOut();
        open();
        // Longer than the second of black screen between panels, so the opening is complete when
        // the settled counts are read.
        runSeconds(1.5f);
        const auto settled = laidOut();
        EXPECT_NE(settled, closed) << what;
        runSeconds(1);
        if (countsDown) {
            EXPECT_EQ(laidOut().first, settled.first) << what;
            // Leaves room for a few reshaped texts, as the measured second need not line up with
            // the countdown's own ticks.
            EXPECT_LE(laidOut().second - settled.second, 3) << what;
        } else {
            EXPECT_EQ(laidOut(), settled) << what;
        }
    };
    // Keeps a view of the name and not a copy, so it has to be given text that lives on, such as
    // the literals used here.
    const auto clicking = [](std::string_view name) { return [name] { click(name); }; };
    profile().highestCompletedLevelIndex = 1;
    enter();
    click("OptionsButton");
    for (const auto& button : SceneObject::findByName("NavigationBar")->findAllInChildren<NavigationButton>()) {
        expectIdleAfter(
            button->object().name(), [button] { button->find<Button>()->click(); },
            button->object().name() == "ShopButton" || button->object().name() == "EventsButton");
    }
    click("GalaxyButton");

    expectIdleAfter("planet popup", clicking("Center/ChapterMap/Planet 1/Select"));
    pressBackKey();
    expectIdleAfter("star chest's contents", clicking("StarChest"));
    expectIdleAfter("name popup", [] { menu().ShowPopupChooseName(); });
    pressBackKey();
    expectIdleAfter("quick settings", clicking("QuickSettingsButton"));
    // The quick settings close by their own buttons; the back key is the menu's.
    findAny<SettingsScreenHandler>()->closeSettings();
    runSeconds(0.5f);
    // With nothing left open, the back key brings up the quit popup, and a second press closes it
    // again.
    expectIdleAfter("quit popup", [this] { pressBackKey(); });
    pressBackKey();

    click("OptionsButton");
    expectIdleAfter("credits", clicking("ShowCredits"));
    pressBackKey();
    expectIdleAfter("languages", clicking("Language"));
}

TEST_F(MainMenu, TheCreditsShowTheLastAccountThatTheBackendGaveEvenOffline) {
    // Stored directly in the profile and entered without going online, so the number shown cannot
    // come from the backend.
    profile().lastKVELValidAccountId = 4711;
    enter();
    click("OptionsButton");
    click("ShowCredits");
    EXPECT_THAT(textOf("Credits/Window/Content/Ids"), testing::StartsWith("ID: 4711/"));
}

TEST_F(MainMenu, AFailedDownloadOfTheProfileChangesNothing) {
    enterOnline();
    Services::steer("social-network", "log-in", "Vega");
    runSeconds(1);
    // A download that succeeds comes first; it shows that the log-in survives both that and the
    // failure steered below.
    MenuStateManager::DownloadRemoteProfileAction();
    runSeconds(1);
    EXPECT_TRUE(SocialNetworkManager::IsLoggedIn());

    operateBackend("fail-next");
    MenuStateManager::DownloadRemoteProfileAction();
    runSeconds(1);
    EXPECT_TRUE(SocialNetworkManager::IsLoggedIn());
}

TEST_F(MainMenu, ATakenProfileThatChoseNoLanguageGoesOnFollowingTheDevice) {
    enterOnline();
    Services::steer("social-network", "log-in", "Vega");
    runSeconds(1);
    hub().SetPlayerLanguage("");
    profile().playerName = "Altair";
    hub().savePlayerDataNow();
    // The callback writes to this local variable, so the test waits for it here; going on sooner
    // would also let the download overtake the upload.
    bool isStored = false;
    KVELManager::Instance()->UploadProfileToRemote(hub().getPlayerDataAsBase64(),
                                                   Callback<>::unowned([&] { isStored = true; }), {});
    ASSERT_TRUE(runUntil([&] { return isStored; }));
    // The language and the name are both changed locally after the upload, so the download has to
    // replace both. The name "Altair" tells that it has arrived, and by then "de" must be gone as
    // well.
    hub().SetPlayerLanguage("de");
    profile().playerName = "Deneb";

    MenuStateManager::DownloadRemoteProfileAction();
    ASSERT_TRUE(runUntil([] { return hub().getPlayerName() == "Altair"; }));
    EXPECT_EQ(hub().GetPlayerLanguage(), "");
}

TEST_F(MainMenu, ABanIsToldOnceAndABackendErrorWaitsUntilThePopupIsFree) {
    enterOnline();
    DefaultConnectionService& connection = *KVELManager::Instance()->ConnectionService();
    // Both problems are raised before the same frame, and the ban is the one that takes the popup.
    connection.KvelPlayerIsBanned = true;
    connection.ServerErrorMessage = "Down";
    runFrames();
    EXPECT_TRUE(textOf("BAN_REPORT/Window/Content/Body").ends_with("\n(error: 2.403.90)"));
    EXPECT_TRUE(menu().CheckKvelErrors());

    menu().PopupScreen->OnOkClick();
    runFrames(2);
    EXPECT_FALSE(menu().PopupScreen->IsOpened());
    // The acknowledged ban is not reported again, and the waiting error has been taken off the
    // connection.
    EXPECT_FALSE(menu().CheckKvelErrors());
    EXPECT_EQ(connection.ServerErrorMessage, "");
    // Not a maintenance: the way out is labelled, though its button is hidden.
    EXPECT_EQ(menu().PopupScreen->BackButtonText->text(), Localizer::text("EXIT"));
}

TEST_F(MainMenu, TheBanIsToldOnceInAVisitEvenWhenTheBannedPlayerPressesLogIn) {
    enterOnline();
    operateBackend("ban cheating");
    ASSERT_TRUE(runUntil([] { return shows("BAN_REPORT"); }));
    takeErrors();
    menu().PopupScreen->OnOkClick();
    runFrames(2);
    ASSERT_FALSE(menu().PopupScreen->IsOpened());

    click("OptionsButton");
    // Long enough for the options panel to replace the galaxy before the log-in is pressed.
    runSeconds(1.1f);
    menu().ToggleFacebookLoginLogout();
    runSeconds(1);
    EXPECT_FALSE(shows("BAN_REPORT"));
}

TEST_F(MainMenu, RestoringOfflineExplainsItself) {
    Services::steer("device", "offline");
    enter();
    click("OptionsButton");
    findAny<PlayerPanelHandler>()->RestorePressed();
    // The menu's popup reference now points at the connection popup, so Ok has to be pressed
    // through it.
    EXPECT_EQ(menu().PopupScreen->object().name(), "InternetConnectionCheckPopup");
    menu().PopupScreen->OnOkClick();
    EXPECT_FALSE(menu().PopupScreen->IsOpened());
}

TEST_F(MainMenu, InvitesToLogInAsTheMenuOpensFromTheFifthMissionUntilTheOptionsWereOpened) {
    // The index counts from zero: 3 is one mission short of the hint, and 4 reaches it.
    profile().highestCompletedLevelIndex = 3;
    enterOnline();
    runFrames(2);
    EXPECT_FALSE(shows("LoginHint"));
    profile().highestCompletedLevelIndex = 4;
    // The progress now suffices, but the open menu does not decide again; it takes the new entry
    // below.
    runFrames();
    EXPECT_FALSE(shows("LoginHint"));

    enter();
    EXPECT_TRUE(shows("LoginHint"));
    click("OptionsButton");
    runFrames();
    EXPECT_TRUE(shows("LoginHint")) << "It was decided as the menu opened";
    Services::steer("social-network", "log-in", "Vega");
    runSeconds(1);
    EXPECT_FALSE(shows("LoginHint"));
    // The progress is still enough on this entry, but the options have been opened since, so the
    // hint stays away.
    enter();
    EXPECT_FALSE(shows("LoginHint"));
}

TEST_F(MainMenu, PreviewsAnUpgradeThatCrossesALevel) {
    // The player starts at level 1 without XP, so this is the whole first level, and half of it
    // fills the bar to 0.5.
    const int step = hub().getRemainingXpToLevelUp();
    hub().addXp(step / 2);
    enter();
    topBar().SetUpgradeFillActive(true);
    // The upgrade completes the first level with one half and puts a quarter of the next on top.
    // The bar therefore shows level 2 with an empty main fill and a preview of 0.25.
    hub().setTopBarUpgradedXp(step / 2 + hub().GetExperienceToLevel(3) / 4);
    runFrames();
    EXPECT_EQ(textOf("Experience/Level/Number"), "2");
    EXPECT_EQ(fillOf("Experience/Fill"), 0);
    EXPECT_NEAR(fillOf("Experience/Preview"), 0.25f, 0.01f);

    // A smaller upgrade inside the level leaves the main fill as the crossing one left it.
    hub().setTopBarUpgradedXp(step / 4);
    runFrames();
    EXPECT_EQ(textOf("Experience/Level/Number"), "1");
    EXPECT_EQ(fillOf("Experience/Fill"), 0);
    EXPECT_NEAR(fillOf("Experience/Preview"), 0.75f, 0.01f);

    // Closing the preview puts back the real state, level 1 at 0.5.
    topBar().SetUpgradeFillActive(false);
    hub().setTopBarAfterClosedUpgrade();
    EXPECT_EQ(textOf("Experience/Level/Number"), "1");
    EXPECT_NEAR(fillOf("Experience/Fill"), 0.5f, 0.01f);
}

TEST_F(MainMenu, TheBarWaitsForFlyingXpAndGetsAllOfItEvenIfTheSenderCloses) {
    enter();
    const float step = static_cast<float>(hub().getRemainingXpToLevelUp());
    const auto sender =
        spawn("{XpToTopbarTransportHandler: {FlyingXpsPrefab: Prefabs/Menu/FlyingXp, XpTransportSourcePosition: .}}");
    const auto earnFrom = [&](const Ref<SceneObject>& from, int xp) {
        // The animation is given the level and XP from before the gain, so it has to be called
        // before addXp.
        from->find<XpToTopbarTransportHandler>()->AnimateXp(xp, hub().getPlayerLevel(), hub().getPlayerXp());
        hub().addXp(xp);
    };
    const auto earn = [&](int xp) { earnFrom(sender, xp); };
    // Turns the bar's fill back into points. That holds while the level is not crossed, and the 45
    // points of this test stay below it.
    const auto shownXp = [&] { return roundToInt(fillOf("Experience/Fill") * step); };

    earn(25);
    runSeconds(1.4f);
    EXPECT_EQ(shownXp(), 0);
    ASSERT_TRUE(runUntil([&] { return shownXp() > 0; }, 1));
    // The XP arrives in parts: the first brings 2 of the 25, and the rest follows within 1.2 s.
    EXPECT_EQ(shownXp(), 2);
    runSeconds(1.2f);
    EXPECT_EQ(shownXp(), 25);

    earn(3);
    runSeconds(0.3f);
    // Switched off while the 3 points are in flight. They must not be lost: 25 + 3 + the 10 added
    // directly make 38.
    sender->setActive(false);
    runSeconds(2);
    hub().addXp(10);
    runFrames();
    EXPECT_EQ(shownXp(), 38);

    // Set to no icons, a sender still brings its XP, in one.
    earnFrom(spawn("{XpToTopbarTransportHandler: {FlyingXpsPrefab: Prefabs/Menu/FlyingXp, XpTransportSourcePosition: .,"
                   " NumberXpOfElements: 0}}"),
             7);
    runSeconds(2);
    // The 7 points arrive on top of the 38.
    EXPECT_EQ(shownXp(), 45);
}

TEST_F(MainMenu, TheBalanceCountsOnFromWhatItShowsAndEndsExactly) {
    enter();
    // An odd number above 16,777,216 cannot be held by a single-precision float, so a balance that
    // was counted in one would end a coin off.
    hub().addCoins(20'000'001 - hub().getCoins(), "Test");
    runSeconds(1.8f);
    // Copied, because textOf returns a reference to a text that goes on changing.
    const std::string halfway = textOf("TopBar/Coins/Amount");
    EXPECT_NEAR(std::stoi(halfway), 10'000'000, 2'000'000);
    hub().addCoins(2, "Test");
    runSeconds(0.5f);
    // A new gain in the middle of the count goes on from the number shown; jumping to the old
    // total or back to the start would change this text.
    EXPECT_EQ(textOf("TopBar/Coins/Amount"), halfway);

    // A spending leaves the text's shake from the gain to run out.
    const Ref<SceneObject> label = SceneObject::findByName("TopBar/Coins/Amount");
    hub().addCoins(1, "Test");
    runSeconds(1.3f);
    hub().spendCoins(1);
    // Any height other than 1 shows that the shake of the last gain is still running after the
    // spending.
    EXPECT_TRUE(runUntil([&] { return label->localScale().y != 1; }, 0.3f));
    runSeconds(2);

    hub().notEnoughCoinsForPurchase(5);
    // 20,000,001 + 2 + 1 - 1 = 20,000,003, to the last coin.
    EXPECT_EQ(textOf("TopBar/Coins/Amount"), "20000003");
    const Ref<Text> amount = SceneObject::findByName("TopBar/Coins/Amount")->find<Text>();
    EXPECT_EQ(amount->color(), Color::red());
    // The red is a short signal and has faded back to white after 1.2 s.
    runSeconds(1.2f);
    EXPECT_EQ(amount->color(), Color::white());
}

TEST_F(MainMenu, ABurstOfRestoresShowsOneNoticeAndTheNextBurstAnother) {
    enter();
    ASSERT_TRUE(runUntil([] { return ShopManager::Instance() && ShopManager::Instance()->IsInitialized(); }));
    const std::string weapon = ShopManager::GetProductIdPrefix() + "ext_off_2";
    const std::string armour = ShopManager::GetProductIdPrefix() + "ext_off_1";
    for (const std::string& product : {weapon, armour}) {
        // Steered again before each of the two purchases, so that both are paid and can be
        // restored later.
        Services::steer("store", "pay-next");
        service<StoreService>().buy(product);
        runSeconds(1);
    }
    // Clears away what the purchases opened, so that the notice found below belongs to a restore.
    ShopManager::Instance()->ClosePopup();
    runFrames();

    for (int burst = 0; burst < 2; ++burst) {
        SCOPED_TRACE(burst);
        Utils::repeatAutoRestore();
        ASSERT_TRUE(runUntil([] { return shows("RestoreInfo"); }));
        // Two deliveries come from the purchases and two more from each burst: 4 after the first
        // and 6 after the second.
        EXPECT_EQ(journal("store", "deliver").size(), 2u + 2 * (burst + 1)) << "both came back";
        // Gives a second notice for the other product time to appear; after one click on Ok none
        // may be left.
        runSeconds(1);
        click("RestoreInfo/Window/Buttons/Ok");
        runFrames();
        EXPECT_FALSE(shows("RestoreInfo"));
        // The offers that say what a restore gives again are not there yet.
        takeErrors();
    }
}

}  // namespace

}  // namespace corvane
