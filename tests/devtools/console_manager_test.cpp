/*
 * Types developer commands into the command manager and checks their effect on the profile,
 * cheats, clock, notifications, cameras, shop and ads. The fixtures differ in what they put round
 * the console: the plain game, a running mission, the store or the ads. Most checks read game
 * state directly, while effects on outside services are read from a journal of what each service
 * was asked to do. Many effects come later than the command, so tests run frames or seconds before
 * they look.
 */
#include "devtools/console/console_manager.h"

#include <csignal>
#include <functional>

#include "combat/hero/player_shooting_handler.h"

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/json.h"
#include "engine/render/camera.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shell/notifications/push_notifications_manager.h"
#include "shop/ads/tolv_ads.h"
#include "shop/ads_test.h"
#include "shop/store_test.h"
#include "state/console_command_manager.h"
#include "support/game_test.h"
#include "support/mission_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class Console : public GameTest {
protected:
    static void type(std::string_view line) { EXPECT_TRUE(ConsoleCommandManager::CallConsoleCommand(line)) << line; }
    static ConsoleManager& console() { return *ConsoleManager::Instance(); }

    /// Everything that a command could change: the profile, the cheats and the clock.
    static std::string state() {
        // Joined into one text so that two snapshots can be compared as a whole. The save request
        // is part of it, so a command that changes nothing but still asks for a save is noticed.
        return toJson(toData(profile())) + toJson(toData(console())) + toText(Time::scale()) +
               toText(Time::frameCap()) + toText(hub().robotTier) + toText(hub().playerArmourTier) +
               toText(hub().getLocalTime) + toText(hub().isSaveRequested());
    }
};

/// The console's own commands, in the order in which it registers them.
std::vector<std::string> consoleCommands() {
    // Cuts the console's own block out of the full listing by its first and last command. If the
    // first is missing the result is empty, and the count in the test below fails.
    const std::vector<std::string> lines = split(ConsoleCommandManager::ListCommands(), '\n');
    const auto first =
        std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("addcoins - "); });
    const auto last =
        std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("analyticsconfig - "); });
    std::vector<std::string> names;
    for (auto line = first; line != lines.end() && line <= last; ++line)
        names.push_back(line->substr(0, line->find(' ')));
    return names;
}

TEST_F(Console, RegistersEightySevenCommandsWithTheAnalyticsOnesBetween) {
    const std::vector<std::string> names = consoleCommands();
    ASSERT_EQ(names.size(), 87u);
    // The name must be in the list and not be its last, since the entry after it is read without a
    // check.
    const auto after = [&](std::string_view name) { return *(std::ranges::find(names, name) + 1); };
    EXPECT_EQ(after("robotier"), "analyticsflush");
    EXPECT_EQ(after("spawngoblin"), "analyticspopups");
    EXPECT_EQ(names.back(), "analyticsconfig");
}

TEST_F(Console, ANumberThatDoesNotReadCountsAsZeroAndAFlagAsOff) {
    struct Case {
        const char* line;
        std::function<void()> before;
        std::function<bool()> holds;
    };
    const int coins = hub().getCoins();
    // Where a row has a `before` step, it sets the opposite of the expected result, so a command
    // that did nothing would fail. For example, the armour tier goes from 3 to 0.
    for (const Case& c : std::initializer_list<Case>{
             {"addCoins abc", [] {}, [&] { return hub().getCoins() == coins; }},
             {"god maybe", [] { console().godMode = true; }, [] { return !console().godMode; }},
             {"rgod x", [] {}, [] { return !console().godModeRobo; }},
             {"cooldown on", [] { console().cooldownCheat = true; }, [] { return !console().cooldownCheat; }},
             {"armourTier x", [] { hub().playerArmourTier = 3; }, [] { return hub().playerArmourTier == 0; }},
             {"cutscenes x", [] { hub().enableCutscenes(true); }, [] { return !hub().shouldShowCutscene(); }},
             {"analyticsPopups x", [] {}, [] { return hub().marketingPopupsDisabled(); }},
             {"timeScale abc", [] {}, [] { return Time::scale() == 0; }},
             // No stars, and none on a mission named by an empty part between two blanks; the profile is saved.
             {"setStarsOnMission a 3", [] {},
              [] { return !hub().isMissionStarObtained(2, 0) && hub().isSaveRequested(); }},
             {"setStarsOnMission 2  3", [] {},
              [] { return !hub().isMissionStarObtained(2, 0) && hub().isSaveRequested(); }},
             {"addStars 0", [] {}, [] { return !hub().isMissionStarObtained(0, 0) && hub().isSaveRequested(); }},
         }) {
        c.before();
        // Lets a save asked for by an earlier row be dealt with, so that a request seen afterwards
        // comes from this row's command.
        runFrames();
        type(c.line);
        EXPECT_TRUE(c.holds()) << c.line;
        // One row stops the clock, and the rows after it need it running again.
        Time::setScale(1);
    }
}

TEST_F(Console, StrictNumbersAndCommandsWithNothingToDoChangeNothingAndSaySo) {
    for (const char* line : {"unLvl abc", "unLvl 0", "tokens 0", "tokens many", "setWeapon 999", "pingKVEL GET",
                             "timeScale -1", "fps 0", "rankup x", "rankup 999", "changediftime x", "addach 13",
                             "addach -1", "fakeBuy nothing", "analyticsConfig x", "tropall x", "tropprog 1"}) {
        // A save still pending from before would be in the first snapshot and could be gone in the
        // second, so it is given time to finish.
        runFrames();
        const std::string before = state();
        type(line);
        EXPECT_EQ(state(), before) << line;
        const std::string command = split(line, ' ')[0];
        // Besides leaving the state alone, the command must name itself in the log, as in "fps: "
        // or "fps takes".
        EXPECT_TRUE(wasLogged(command + ": ") || wasLogged(command + " takes")) << line;
    }
}

TEST_F(Console, FlagsFlipWithoutArgumentAndFollowANumber) {
    type("reload");
    EXPECT_TRUE(console().reloadCheat);
    // Without an argument a flag flips; with one, 0 switches it off and another number, such as 3,
    // switches it on.
    type("reload 0");
    EXPECT_FALSE(console().reloadCheat);
    type("COOLDOWN 3");
    EXPECT_TRUE(console().cooldownCheat) << "names are in any letter case";
    type("rgod");
    EXPECT_FALSE(console().godModeRobo) << "the robot's starts on";
}

TEST_F(Console, TheAnalyticsCommandSendsTheHeldEventsAndLeavesTheRobotTierAlone) {
    hub().SetGDPRAnalyticsAndSupport(true);
    AnalyticsManager::SendEvent("held");
    // Consent alone does not send the event. It stays held until the flush, which then reports how
    // many it sent.
    EXPECT_THAT(journal("analytics", "event"), testing::IsEmpty());
    type("roboTier 3");
    // The 1 must not be taken for a robot tier, so the tier of 3 set just before has to survive.
    type("analyticsFlush 1");
    EXPECT_THAT(journal("analytics", "event"), ElementsAre(testing::HasSubstr("held")));
    EXPECT_TRUE(wasLogged("analyticsFlush: 1 held events sent"));
    EXPECT_EQ(hub().robotTier, 3);
}

// The death test runs the command in a child process, so the abort ends that process and not the
// test run.
TEST_F(Console, CrashBringsTheGameDown) { EXPECT_EXIT(type("crash now"), testing::KilledBySignal(SIGABRT), ""); }

// A test crash leaves the game running and marks the crash reports, which say what came before it.
TEST_F(Console, ATestCrashMarksTheCrashReports) {
    type("ccrash");
    ASSERT_TRUE(runUntil([&] { return !journal("crash-reports", "key").empty(); }));
    EXPECT_THAT(journal("crash-reports", "key"), testing::Contains(R"({"name":"test_crash","value":"True"})"));
    EXPECT_THAT(journal("crash-reports", "log"),
                testing::Contains(testing::HasSubstr("A test crash was asked for from the developer console")));
}

TEST_F(Console, StarsFillFromTheFirstMissionOrOnTheOneNamed) {
    // The stars come first and the mission second, counted from 1: mission 3 is index 2, and 5
    // stars are cut to 3, the last of which has index 2.
    type("setStarsOnMission 5 3");
    EXPECT_TRUE(hub().isMissionStarObtained(2, 2)) << "at most three";
    EXPECT_FALSE(hub().isMissionStarObtained(0, 0));
    // Three stars fill the first mission and the fourth goes to the second, so star 0 of mission 1
    // is set and star 1 is not.
    type("addStars 4");
    EXPECT_TRUE(hub().isMissionStarObtained(1, 0));
    EXPECT_FALSE(hub().isMissionStarObtained(1, 1));
}

/// The messages that the device has shown.
std::vector<std::string> shownMessages(const std::vector<std::string>& journalLines) {
    std::vector<std::string> messages;
    for (const std::string& line : journalLines) messages.push_back(parseJson(line).at("message").asText());
    return messages;
}

TEST_F(Console, TestPushesComeAfterTheirDelayAlsoWhenItIsShort) {
    type("push 40");
    type("multipush");
    type("push");
    // Long enough for the default delay but not for 40 s, so a push of 40 s that had not been
    // replaced would still be waiting.
    runSeconds(16);
    EXPECT_THAT(shownMessages(journal("notifications", "shown")),
                testing::UnorderedElementsAre("This is a test notification (2)", "This is a test notification"))
        << "the three of one id replace each other, and the default push replaces the one of 40 seconds";

    type("push 40");
    runSeconds(30);
    // After 30 s the count is still the two from before. The next 11 s pass the 40 s mark and
    // bring the third.
    EXPECT_EQ(journal("notifications", "shown").size(), 2u);
    runSeconds(11);
    EXPECT_THAT(shownMessages(journal("notifications", "shown")),
                testing::Contains("This is a test notification - after 40 sec."));
    EXPECT_THAT(PushNotificationsManager::Instance()->pending(), testing::IsEmpty()) << "kept in no list";
}

TEST_F(Console, APushWithADelayThatDoesNotReadIsTheUsualOne) {
    type("push soon");
    runSeconds(16);
    EXPECT_THAT(shownMessages(journal("notifications", "shown")), ElementsAre("This is a test notification"));
}

TEST_F(Console, ATestPopupWaitsForTheGameClock) {
    // With the game clock stopped, 4 s pass without a dialog; once it runs again, 3.2 s are
    // enough.
    Time::setScale(0);
    type("npop2");
    runSeconds(4);
    EXPECT_THAT(journal("device", "dialog"), testing::IsEmpty());
    Time::setScale(1);
    runSeconds(3.2f);
    EXPECT_THAT(journal("device", "dialog"), ElementsAre(testing::HasSubstr("Lorem ipsum test message")));
}

TEST_F(Console, AchievementOffersComeByIndexOrName) {
    type("addach 3");
    type("addachs AchievementOfferEventTop3");
    // Index 3 stands for the Chapter 6 offer. Other offers may be in the list as well, so this
    // asks for a superset.
    EXPECT_THAT(hub().AchievementOffersToShow(),
                testing::IsSupersetOf({"AchievementOfferChapter6", "AchievementOfferEventTop3"}));
}

TEST_F(Console, EnableCannotBringBackWhatDisableSwitchedOff) {
    const Ref<SceneObject> crate = spawn("{name: Crate, children: [{name: Lid}]}");
    type("disable Lid");
    // Reads the object's own flag, because the parent stays active and would say nothing about the
    // lid.
    EXPECT_FALSE(crate->findChild("Lid")->isActiveSelf());
    type("enable Lid");
    EXPECT_FALSE(crate->findChild("Lid")->isActiveSelf()) << "the name search sees active objects only";
}

TEST_F(Console, TurnOnCameraTakesTheStoredCameraOverTheSelector) {
    const Ref<SceneObject> main = spawn("{name: MainCamera, Camera: {}}");
    const Ref<SceneObject> ui = spawn("{name: UiCamera, Camera: {}}");
    type("turnOffCamera 1");
    type("turnOffCamera 2");
    // The number is ignored while a camera is stored. Switching off the second replaced the first
    // in that store, so asking for 1 brings back the UI camera.
    type("turnOnCamera 1");
    EXPECT_TRUE(ui->isActive()) << "the camera switched off last";
    EXPECT_FALSE(main->isActive());
    type("turnOnCamera 2");
    EXPECT_FALSE(main->isActive()) << "the stored camera again, and a switched-off one is not found by its name";

    type("turnOffCamera 4");
    EXPECT_THAT(takeErrors(), ElementsAre("Console Command ERROR - no camera on scene: ShadowPass"));
}

class ConsoleInMission : public MissionTest {
protected:
    static void type(std::string_view line) { ConsoleCommandManager::CallConsoleCommand(line); }
};

TEST_F(ConsoleInMission, GodZeroLeavesTheGodModeThatTheHeroStartedWith) {
    // Set before the mission loads, so the hero starts with a god mode of its own. `god 0` clears
    // the console's flag, but that first source still protects the hero.
    ConsoleManager::Instance()->godMode = true;
    loadMission();
    land();
    ASSERT_TRUE(heroHealth().isGodModeActive());

    type("god 0");
    EXPECT_TRUE(heroHealth().isGodModeActive()) << "only the console's own entry goes";
    EXPECT_FALSE(ConsoleManager::Instance()->godMode);
}

TEST_F(ConsoleInMission, GodSwitchesTheConsolesOwnGodModeOnAndOff) {
    loadMission();
    land();
    // Here the hero starts without protection, so the console's entry is the sole source and
    // removing it ends the god mode.
    ASSERT_FALSE(heroHealth().isGodModeActive());
    type("god");
    EXPECT_TRUE(heroHealth().isGodModeActive());
    type("god 0");
    EXPECT_FALSE(heroHealth().isGodModeActive());
}

TEST_F(ConsoleInMission, DamageAppliesAtOnceAndKillPlayerKills) {
    hub().completeTutorialWithoutUltraBossAnimation();
    loadMission(2);
    land();
    type("dmg abc");
    EXPECT_EQ(hero().find<PlayerShootingHandler>()->getDamage(), 0) << "a damage that does not read is 0";
    type("dmg 7");
    EXPECT_EQ(hero().find<PlayerShootingHandler>()->getDamage(), 7);
    // A negative damage lifts the override instead of being used as a number, so the gun's own
    // value, which is above 7, returns.
    type("dmg -1");
    EXPECT_GT(hero().find<PlayerShootingHandler>()->getDamage(), 7) << "the gun's own damage";
    type("killPlayer");
    // Death shows after the next frame, not inside the command.
    runFrames();
    EXPECT_TRUE(heroHealth().isDead());
}

class ConsoleInShop : public StoreTest {};

TEST_F(ConsoleInShop, FakeRestoreRestoresEachProductInTurn) {
    // The store accepts all purchases from here on, since the restore runs through several
    // products one after another.
    Services::steer("store", "pay-always");
    ConsoleCommandManager::CallConsoleCommand("fakeRestore");
    EXPECT_TRUE(runUntil([] { return ShopManager::areAdsRemoved(); }));
    EXPECT_THAT(hub().GetRestoredPurchasesIds(), ElementsAre("ext_off_2", "ext_off_3", "ext_off_4", "ext_off_5"));
    EXPECT_THAT(journal("store", "failed"), testing::IsEmpty()) << "none was refused for coming while one ran";
    // Takes the errors that this scene is expected to raise and checks that no other kind is among
    // them.
    EXPECT_THAT(takeErrors(), testing::Each(testing::HasSubstr("this scene has no base")))
        << "the base offer's buildings, which only the base's scenes can take";
}

TEST_F(ConsoleInShop, FakeBuyOfAGemPackGrantsItsGemsOnce) {
    const int gems = hub().getGems();
    // Accepts a single purchase. The 2 s run after the grant give a second grant time to appear,
    // which the exact gem count would then show.
    Services::steer("store", "pay-next");
    ConsoleCommandManager::CallConsoleCommand("fakeBuy medium_hc");
    ASSERT_TRUE(runUntil([] { return !hub().GrantedStoreTransactions().empty(); }));
    runSeconds(2);
    EXPECT_EQ(hub().getGems(), gems + ShopItem::load("MediumHCPack")->GemsAmount);
    EXPECT_THAT(hub().GetVerifiedPurchasesIds(), ElementsAre("medium_hc"));
    EXPECT_EQ(hub().CurrentOfferName(), "") << "nothing is left in flight";
}

class ConsoleWithAds : public AdsTest {
protected:
    static bool isOnline() { return InternetConnectionManager::isOnline(); }
};

TEST_F(ConsoleWithAds, ComingBackOnlineDuringItsVideoLoadsNothingUntilTheVideoCloses) {
    ASSERT_TRUE(ConsoleCommandManager::CallConsoleCommand("rewvideo"));
    runSeconds(1);
    ASSERT_TRUE(isVisible("VideoAd"));
    int loads = 0;
    // Counts how often availability of a video is announced, which stands in for loads. It is
    // added once the video is up, so the announcements before that are not counted.
    TolvAds::events().OnIsRewardedVideoAdAvailable.add(Callback<const std::string&>::unowned([&] { ++loads; }));

    Services::steer("device", "offline");
    // The drop must be noticed before the connection returns; otherwise there would be no change
    // back to online for the ads to react to.
    ASSERT_TRUE(runUntil([] { return !isOnline(); }));
    Services::steer("device", "online");
    ASSERT_TRUE(runUntil(isOnline));
    runFrames(2);
    EXPECT_EQ(loads, 0);

    ASSERT_TRUE(runUntil([] { return isVisible("Done"); }));
    press("Done");
    // The load held back during the video must come now, which shows that it was postponed and not
    // lost.
    runFrames(2);
    EXPECT_GT(loads, 0) << "the next video, once this one has closed";
}

}  // namespace
}  // namespace corvane
