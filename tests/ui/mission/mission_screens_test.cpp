/*
 * Plays missions through to victory, failure or pause, and checks both the screens that appear and
 * what the profile is left with. A test typically loads a mission, lands, ends it through the
 * level or the mission controller, then waits for a panel by its object name and taps its buttons.
 * Tests about pay overwrite the session's counts once the victory panel is up, so that the sums
 * are known. Others relaunch the game part way and compare the profile with that of an undisturbed
 * run.
 */
#include <algorithm>

#include "campaign/text/ingame_text_handler.h"
#include "combat/camera/camera_main.h"
#include "engine/audio/sound_source.h"
#include "engine/core/time.h"
#include "engine/data/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/chests/token_currency_chest.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/audio/sound_config.h"
#include "shop/ads/rewarded_video.h"
#include "shop/ads/tolv_ads.h"
#include "shop/ads/tolv_mediation_implementation.h"
#include "state/profile/profile_records.h"
#include "state/session_data.h"
#include "support/mission_test.h"
#include "ui/mission/pause_screen_handler.h"
#include "ui/mission/results_records.h"

namespace corvane {
namespace {

// Shared steps for the mission tests: finding panels by name, waiting for them and tapping them.
class MissionScreens : public MissionTest {
protected:
    // The tutorial and the level-up popup are put out of the way first, so that neither comes
    // between a test and the screens it waits for.
    MissionScreens() {
        hub().completeTutorialWithoutUltraBossAnimation();
        hub().disableLevelUpPopup();
    }

    // A thing counts as shown when it can be found by name. The name may be a path, which tells
    // apart objects that share their last part, such as the two `Amount` labels.
    static bool isShown(std::string_view name) { return static_cast<bool>(SceneObject::findByName(name)); }
    // The object has to be there already. The result refers to the label's own string, so it is
    // meant to be read at once.
    static const std::string& textOf(std::string_view name) {
        return SceneObject::findByName(name)->find<Text>()->text();
    }

    // Returns nothing because `ASSERT_TRUE` can only be used in a function returning void.
    void await(std::string_view name) {
        ASSERT_TRUE(runUntil([&] { return isShown(name); })) << name;
    }

    // Waits only until the button exists, not until it takes taps.
    void tap(std::string_view name) {
        await(name);
        SceneObject::findByName(name)->find<Button>()->click();
    }

    /// As `tap`, once the button takes taps: the results' buttons wait out the panel's entrance.
    void tapWhenReady(std::string_view name) {
        awaitReady(name);
        SceneObject::findByName(name)->find<Button>()->click();
    }

    void awaitReady(std::string_view name) {
        // The object is looked up anew on each try, because the panel may not exist yet when the
        // wait begins.
        ASSERT_TRUE(runUntil([&] {
            const Ref<SceneObject> object = SceneObject::findByName(name);
            return object && object->find<Button>()->isActiveAndEnabled() && object->find<Button>()->isInteractable();
        })) << name;
    }

    void play() {
        loadMission();
        land();
    }

    // The looping XP sound is the sign that the results are counting; it may play on any one of
    // its sources.
    static bool isCounting() {
        return std::ranges::any_of(SoundConfig::getSpecs(SoundIds::SOUND_EXP_LOOP)->sources,
                                   [](const Ref<SoundSource>& source) { return source->isPlaying(); });
    }

    // Ends the mission as lost and returns once the failure panel is up.
    void die() {
        level().debugEndGame(false);
        await("Failure");
    }
};

TEST_F(MissionScreens, TheResultsPayOnceAndCountEverythingIn) {
    play();
    level().completeMission();
    await("Victory");
    SessionData& session = hub().sessionData();
    // The counts are replaced after the victory panel appears and before it is tapped, so whatever
    // the mission itself earned does not disturb the sums.
    session.clearCounts();
    session.enemyCoinsAmount = 120;
    session.mandatoryObjectivesXpAmount = 4;
    session.enemyXpAmount = 2;
    hub().playerXPBoost = 0.5f;
    const int coins = hub().getCoins();

    tap("Victory");
    runSeconds(6);
    EXPECT_EQ(hub().getCoins(), coins + 120);
    // Objectives and enemies give 4 + 2 = 6 XP, and the boost of a half adds 3 more.
    EXPECT_EQ(hub().getPlayerXp(), 9);
    EXPECT_EQ(textOf("Loot/Coins/Amount"), "+120");
    EXPECT_EQ(textOf("Loot/Xp/Amount"), "+9");
    EXPECT_TRUE(textOf("XpBar/Label").starts_with("9 / "));
    // This is a first win, which offers no replay. The tests that tap `Replay` mark a level as
    // completed beforehand.
    EXPECT_FALSE(isShown("Replay"));
}

TEST_F(MissionScreens, AChaptersBossEndsItAndGivesTheBossChest) {
    hub().setCompletedLevels(2);
    // Two stars of this mission are already held, so the win can bring only one new one, which is
    // what the obtained count has to say.
    hub().setMissionStar(2, 1);
    hub().setMissionStar(2, 2);
    loadMission(2);
    land();
    hub().sessionData().enemyCoinsAmount = 200;
    level().completeMission();
    tap("Victory");

    const CorvaneTrophies& trophies = *hub().getTrophies();
    EXPECT_EQ(hub().LastMissionStarsObtained, 1);
    EXPECT_EQ(TrophiesManager::GetPlayerTrophyProgress(trophies.PerfectBossFightsTrophies.at(0)), 1);
    EXPECT_EQ(TrophiesManager::GetPlayerTrophyProgress(trophies.FinishChapterTrophies.at(0)), 1);
    // 200 coins in one mission make progress towards the first of these trophies but none towards
    // the second.
    EXPECT_GT(TrophiesManager::GetPlayerTrophyProgress(trophies.GatherCoinsSingleMissionA.at(0)), 0);
    EXPECT_EQ(TrophiesManager::GetPlayerTrophyProgress(trophies.GatherCoinsSingleMissionB.at(0)), 0);
    EXPECT_TRUE(hub().AchievementRealCorvaneUnlocked());
    EXPECT_TRUE(isShown("Loot/Gems"));
    EXPECT_FALSE(isShown("Loot/Crystals"));

    tapWhenReady("Success/Buttons/Continue");
    EXPECT_TRUE(isShown("Chests/BossChest"));
}

TEST_F(MissionScreens, EachFlagDescribesItsOwnStarAlsoWhereTwoShareAKind) {
    loadMission(0, R"({PlanetType: PLANET_ICE, Objectives: [{MainTemplate: Prefabs/Objectives/ObjectiveKillCount}],
                       starConditionsList: [{starConditionScript: Config/Stars/LifeMaintain, starConditionParam: "0.3"},
                                            {starConditionScript: Config/Stars/AvoidGettingHit},
                                            {starConditionScript: Config/Stars/LifeMaintain, starConditionParam: "0.8"}]})");
    land();
    level().completeMission();
    tap("Victory");
    // The first and third stars share a script and differ only in their parameter. A description
    // found by the script alone would give both flags the same number, where 0.3 has to read as 30
    // and 0.8 as 80.
    EXPECT_THAT(textOf("Success/Flag1/Description"), testing::HasSubstr("30"));
    EXPECT_THAT(textOf("Success/Flag3/Description"), testing::HasSubstr("80"));
}

TEST_F(MissionScreens, TheXpLoopRunsUntilContinueEvenWithNothingToCount) {
    play();
    level().completeMission();
    await("Victory");
    // With nothing earned, no number has to run up, yet the loop is expected to sound until
    // `Continue` is tapped.
    hub().sessionData().clearCounts();
    tap("Victory");
    runSeconds(3);
    EXPECT_TRUE(isCounting());
    tap("Success/Buttons/Continue");
    EXPECT_FALSE(isCounting());
}

TEST_F(MissionScreens, OnlyContinueCountsTheMissionForTheTrophies) {
    // The replay has to come first: trophy progress is kept between the rounds, so after a
    // `Continue` the count would already be 1.
    for (const char* button : {"Replay", "Success/Buttons/Continue"}) {
        SCOPED_TRACE(button);
        hub().setCompletedLevels(1);
        loadMission(0, "{PlanetType: PLANET_ICE, Objectives: [{MainTemplate: Prefabs/Objectives/ObjectiveKillCount}]}");
        land();
        hub().setSessionArtifactCollected();
        level().completeMission();
        tapWhenReady(button);
        // The names are compared as string views, because comparing the bare pointers would not
        // compare the text.
        EXPECT_EQ(TrophiesManager::GetPlayerTrophyProgress(hub().getTrophies()->GetArtifactsTrophies.at(0)),
                  std::string_view(button) == "Replay" ? 0 : 1);
    }
}

TEST_F(MissionScreens, AReviveForGemsNeedsThePriceAndFreesTheBackKey) {
    // Leaves exactly 4 gems, one short of the price. The first tap must therefore change nothing,
    // and the one gem added later makes 5, all of which the revive takes.
    hub().spendGems(hub().getGems() - 4);
    play();
    die();
    tap("ReviveForGems");
    EXPECT_TRUE(isShown("Failure"));

    hub().addGems(1, "Test");
    tap("ReviveForGems");
    EXPECT_EQ(hub().getGems(), 0);
    EXPECT_FALSE(heroHealth().isDead());
    EXPECT_TRUE(level().gameRunning);
    EXPECT_TRUE(isShown("AttackButton"));
    // The failure screen's hold on the back key has to end with the revive, or the key would still
    // act for a screen that is gone.
    EXPECT_FALSE(hub().getAndroidBackButton());
}

TEST_F(MissionScreens, RetryLeavesTheBackKeyToTheDeclineWhileDeclineSilencesIt) {
    for (const char* button : {"Retry", "Decline"}) {
        SCOPED_TRACE(button);
        play();
        die();
        hub().SetGDPRAnalyticsAndSupport(true);
        // Events of the first round are still in the list during the second, so only the
        // difference is compared.
        const std::size_t before = eventsSent("analytics", "mission_retryPopup").size();
        tap(button);
        // After `Retry` the back key still declines, which sends a second event. After `Decline`
        // the press is still taken but sends nothing more, so one event is all there is.
        EXPECT_TRUE(hub().executeAndroidBackButtonAction());
        EXPECT_EQ(eventsSent("analytics", "mission_retryPopup").size() - before,
                  std::string_view(button) == "Retry" ? 2u : 1u);
        // Lets what the tap set off run its course before the next round loads a mission.
        runSeconds(3);
    }
}

TEST_F(MissionScreens, AVideoThatEndsAfterThePlayerHasGivenUpRevivesNobody) {
    instantiate(loadTemplate("Prefabs/Managers/AdvertisementManager"));
    // The video can be offered only once the mediation is registered and has a video ready, which
    // takes some frames.
    ASSERT_TRUE(
        runUntil([] { return TolvAds::IsRegistered(typeid(TolvMediationImplementation)) && isRewardedVideoReady(); }));
    play();
    die();
    tap("ReviveForVideo");
    // Clicked directly while the video is still running. Its reward then arrives for a player who
    // has already given up, and must not bring the hero back.
    SceneObject::findByName("Decline")->find<Button>()->click();
    ASSERT_TRUE(runUntil([] { return isShown("Done"); }));
    SceneObject::findByName("Done")->find<Button>()->click();
    runFrames(2);
    EXPECT_TRUE(heroHealth().isDead());
    EXPECT_FALSE(level().gameRunning);
}

TEST_F(MissionScreens, AnOwnedReviveComesFirstButNotOnceAnObjectiveIsLost) {
    // Two revives, so that one is still owned at the second failure. Its button is then missing
    // because of the lost objective and not because the stock ran out.
    hub().AddUsableRevives(2);
    play();
    die();
    // While the player owns a revive, he is not asked for gems.
    EXPECT_FALSE(isShown("ReviveForGems"));
    tap("ReviveForRevive");
    EXPECT_EQ(hub().getUsableRevives(), 1);

    runSeconds(2);
    missionController().ObjectiveFailed(*objective(0).Handler);
    await("Failure");
    EXPECT_FALSE(isShown("ReviveForRevive"));
    EXPECT_FALSE(isShown("ReviveForGems"));
}

TEST_F(MissionScreens, AReviveIsWithdrawnWhenTheObjectiveIsLostBehindTheScreen) {
    hub().AddUsableRevives(1);
    play();
    die();
    // Makes sure that the offer was there, as its absence below would otherwise prove nothing.
    ASSERT_TRUE(isShown("ReviveForRevive"));
    missionController().ObjectiveFailed(*objective(0).Handler);
    runFrames();
    EXPECT_FALSE(isShown("ReviveForRevive"));
}

TEST_F(MissionScreens, ObjectivesFinishedBehindTheFailureScreenWinNothing) {
    hub().setCompletedLevels(1);
    loadMission(1);
    land();
    missionController().ObjectiveFailed(*objective(0).Handler);
    await("Failure");
    // As a developer's end does: whatever is left is finished, and the mission would read as won.
    level().completeMission();
    runSeconds(1);
    tap("Leave/Decline");
    runFrames();
    // One completed level means that the highest index is 0; a win counted here would make it 1.
    EXPECT_EQ(hub().getHighestCompletedLevel(), 0);
    EXPECT_FALSE(hub().MissionResultsOwed());
}

TEST_F(MissionScreens, QuittingAtTheVictoryPanelKeepsWhatWasWonAndItsChest) {
    play();
    level().completeMission();
    await("Victory");
    hub().sessionData().clearCounts();
    hub().sessionData().enemyCoinsAmount = 120;
    hub().sessionData().mandatoryObjectivesXpAmount = 4;
    // Read while the victory panel is up, before any of the loot is paid, so the launch has to add
    // the whole of it.
    const int coins = hub().getCoins();
    const int chestCoins =
        Resources::load<TokenCurrencyChest>("Config/TokenCurrencyChests/MissionChest")->CoinsAmount();

    // Quits without a tap on the panel. The next launch pays the mission's coins and XP, and also
    // opens the chest, whose coins and cards are in the sums below.
    relaunch();
    runFrames();
    EXPECT_EQ(hub().getCoins(), coins + 120 + chestCoins);
    EXPECT_EQ(hub().getPlayerXp(), 4);
    EXPECT_FALSE(profile().tokens.empty());
}

/// What the end of a mission leaves the player: his level, XP, coins and stars, his cards, and whatever is still owed.
struct EndOfMission {
    int level, xp, coins, stars, cards, highestCompletedLevel;
    bool isAnythingOwed;
    // Compares field by field, so a field added above joins the comparison by itself, but has to
    // be added to `PrintTo` by hand.
    bool operator==(const EndOfMission&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it, a failed comparison would print raw bytes.
void PrintTo(const EndOfMission& end, std::ostream* out) {
    *out << "level " << end.level << ", XP " << end.xp << ", " << end.coins << " coins, " << end.stars << " stars, "
         << end.cards << " cards, mission index " << end.highestCompletedLevel
         << (end.isAnythingOwed ? ", something owed" : "");
}

// Adds a run that can be cut short at a chosen moment, and a snapshot by which such runs are
// compared.
class MissionEnd : public MissionScreens {
protected:
    /// The bar counts objectives' XP twice over, as it can only once it has been shown.
    static constexpr std::string_view kRemote = R"({"Gameplay": {"XpMultiplierForObjectives": "2"}})";

    static EndOfMission endOfMission() {
        int cards = 0;
        for (const SavedLevelString& held : profile().tokens) cards += held.value;
        // The values are matched to the fields by position alone, and most are plain ints, so a
        // swapped pair would still compile. Something is owed if mission results, a chest or a
        // chest's coins are still waiting.
        return {hub().getPlayerLevel(),
                hub().getPlayerXp(),
                hub().getCoins(),
                hub().getStarsCount(),
                cards,
                hub().getHighestCompletedLevel(),
                hub().MissionResultsOwed() || !hub().ChestsOwed().empty() || hub().ChestCoinsOwed()};
    }

    /// Wins the first mission and goes through its results and chest to the menu, unless the run is killed on the way:
    /// on the victory panel, on the results or inside the chest.
    void winAndKillAt(std::string_view moment) {
        loadMission(0);
        land();
        level().completeMission();
        await("Victory");
        // A moment that matches none of the three names, such as `nowhere`, lets the run go
        // through to its end.
        if (moment == "victory") return relaunchAfterAKill(kRemote);
        tap("Victory");
        // Waits out the entrance of the results, so that the kill falls on a finished panel.
        awaitReady("Success/Buttons/Continue");
        if (moment == "results") return relaunchAfterAKill(kRemote);
        tapWhenReady("Success/Buttons/Continue");
        tap("ChestOpening/TapToOpen");
        await("ChestOpening/Buttons/Continue");
        if (moment == "chest") return relaunchAfterAKill(kRemote);
        tap("ChestOpening/Buttons/Continue");
        runFrames();
        // The undisturbed run ends with a launch too, so that its snapshot is taken at the same
        // point as those of the killed runs.
        relaunch(kRemote);
        runFrames();
    }
};

TEST_F(MissionEnd, AKillAtAnyMomentOfItLeavesWhatTheWholeOfItLeavesAndPaysItOnce) {
    // The remote values have to be in force before the first run as well, or its XP would be
    // counted without the multiplier that the later ones get.
    relaunch(kRemote);
    const int coinsAtStart = hub().getCoins();
    winAndKillAt("nowhere");
    const EndOfMission whole = endOfMission();
    // The run must have brought coins, cards and stars; otherwise runs that lost everything could
    // still compare equal.
    ASSERT_GT(whole.coins, coinsAtStart);
    ASSERT_GT(whole.cards, 0);
    ASSERT_GT(whole.stars, 0);
    ASSERT_FALSE(whole.isAnythingOwed);

    for (const char* moment : {"victory", "results", "chest"}) {
        SCOPED_TRACE(moment);
        // Puts the player back to the start for each moment. The tutorial is completed again after
        // the reset, and the state is saved, because the kill leaves the next launch only what was
        // stored.
        hub().resetPlayerProgress();
        hub().completeTutorialWithoutUltraBossAnimation();
        hub().savePlayerData();
        runFrames();
        winAndKillAt(moment);
        EXPECT_EQ(endOfMission(), whole);
        // A second kill and launch shows that the debt was cleared when it was paid.
        relaunchAfterAKill(kRemote);
        EXPECT_EQ(endOfMission(), whole) << "Paid once only";
    }
}

TEST_F(MissionEnd, WhatALaunchPaysGoesByTheRemoteExperienceTableAndNeverForAMissionNotWon) {
    // This launch's own pay-out, which finds nothing owed, is over.
    runFrames();
    hub().setCompletedLevels(1);
    // Plants a debt for the first mission, which counts as won because one level is completed.
    hub().MissionResultsOwed() = OwedMissionResults{.level = 0, .xp = 150};
    hub().savePlayerData();
    runFrames();
    // With the built-in table, 150 XP is no level.
    relaunchAfterAKill(R"({"Player": {"Experience": "100,200"}})");
    // The remote table asks 100 XP for the first level, so 150 XP leaves 50 towards the next.
    EXPECT_EQ(hub().getPlayerXp(), 50);

    const int coins = hub().getCoins();
    // No mission has such an index, let alone a won one. The launch must drop the debt, pay
    // neither its coins nor its star, and say so in the log.
    hub().MissionResultsOwed() = OwedMissionResults{.level = 2'000'000'000, .coins = 10, .newStars = 1};
    hub().savePlayerData();
    runFrames();
    relaunchAfterAKill();
    EXPECT_EQ(hub().getCoins(), coins);
    EXPECT_EQ(hub().getStarsCount(), 0);
    EXPECT_FALSE(hub().MissionResultsOwed());
    EXPECT_TRUE(wasLogged("cannot be read, and are not paid"));
}

TEST_F(MissionEnd, WhatTheMissionEarnsWhileTheVictoryShowsIsKeptTooAsAQuitWouldPayIt) {
    loadMission(0);
    land();
    level().completeMission();
    await("Victory");
    const int coins = hub().getCoins();
    // A kill that the robot or a turret makes meanwhile.
    hub().sessionData().enemyCoinsAmount += 30;
    // Taken after the extra 30, so it is the sum that a quit at this moment would pay.
    const int earned = missionCoins();
    const int chestCoins =
        Resources::load<TokenCurrencyChest>("Config/TokenCurrencyChests/MissionChest")->CoinsAmount();
    // Gives the game frames to store the raised sum before the kill.
    runFrames();
    relaunchAfterAKill();
    EXPECT_EQ(hub().getCoins() - coins, earned + chestCoins);
    // Guards the sum above: had the 30 not been counted, both of its sides could be short by the
    // same amount.
    EXPECT_GE(earned, 30);
}

TEST_F(MissionEnd, WhatAnEarlierVictoryOfTheRunStillOwesIsPaidOnceAsTheNextShows) {
    runFrames();
    hub().setCompletedLevels(1);
    // Stands for an earlier win whose 50 coins were never paid out.
    hub().MissionResultsOwed() = OwedMissionResults{.level = 0, .coins = 50};
    const int coins = hub().getCoins();
    loadMission(0);
    land();
    hub().sessionData().clearCounts();
    level().completeMission();
    await("Victory");
    // The old debt is paid as soon as the new victory shows, before its panel is tapped.
    EXPECT_EQ(hub().getCoins(), coins + 50);
    runFrames();
    ASSERT_TRUE(hub().MissionResultsOwed());
    // What is owed now belongs to the new victory alone. The launch adds this and the chest to the
    // 50 already paid; a second payment of the 50 would show as a surplus.
    const int owed = hub().MissionResultsOwed()->coins;
    const int chestCoins =
        Resources::load<TokenCurrencyChest>("Config/TokenCurrencyChests/MissionChest")->CoinsAmount();
    relaunchAfterAKill();
    EXPECT_EQ(hub().getCoins(), coins + 50 + owed + chestCoins) << "the earlier victory is not paid again";
}

TEST_F(MissionEnd, AReplayForfeitsTheChestAlsoAtTheNextLaunch) {
    hub().setCompletedLevels(1);
    loadMission(0);
    land();
    level().completeMission();
    tap("Victory");
    tapWhenReady("Replay");
    runFrames();
    // The snapshot is taken after the replay has begun, with the chest already given up. The
    // launch after the kill must not bring it back.
    const EndOfMission replayed = endOfMission();
    EXPECT_FALSE(replayed.isAnythingOwed);
    relaunchAfterAKill();
    EXPECT_EQ(endOfMission(), replayed);
}

TEST_F(MissionScreens, ASpeechBoxStaysWholeOnTheScreenWhileItsUnitIsOnItAndGoesHomeOnceThereIsRoom) {
    play();
    const Camera& camera = *CameraMain::main();
    const Vec2 screen = camera.pixelSize();
    // Turns a place on the screen, given as shares of its width and height, into the point of the
    // ground seen there. Shares above 1 lie outside the screen. The ray must meet the ground, as
    // the result is used without a check.
    const auto groundAt = [&](float x, float y) {
        const Ray ray = camera.screenPointToRay({screen.x * x, screen.y * y});
        return ray.at(*ray.hitPlane({}, Vec3::up()));
    };
    const Ref<SceneObject> unit = spawn("{name: Unit}");
    const Ref<SceneObject> speech = instantiate(loadTemplate("Prefabs/Hud/SpeechBox"), unit);
    const Vec3 home = speech->localPosition();
    speech->find<IngameTextHandler>()->showText("Step into the circle", 0);
    // Gives the leftmost and rightmost screen x of the box's plate. The search starts from the
    // opposite edges, so that any corner on the screen replaces both starting values.
    const auto plateSpan = [&] {
        float low = screen.x, high = 0;
        for (const Vec3& corner : speech->findInChildren<Image>()->uiRect().worldCorners()) {
            low = std::min(low, camera.worldToScreenPoint(corner).x);
            high = std::max(high, camera.worldToScreenPoint(corner).x);
        }
        return std::pair{low, high};
    };

    // At the right edge, the box would hang half out of the screen.
    unit->setPosition(groundAt(0.99f, 0.5f));
    runSeconds(1);
    const auto [low, high] = plateSpan();
    EXPECT_GT(low, 0);
    EXPECT_LE(high, screen.x);
    // The box can only have stayed whole by leaving its usual place above the unit.
    EXPECT_NE(speech->localPosition(), home);

    // Further in there is room for the whole box, so it must return to exactly the offset it
    // started with.
    unit->setPosition(groundAt(0.75f, 0.55f));
    runFrames(2);
    EXPECT_EQ(speech->localPosition(), home);

    // The unit itself out of sight: its box goes with it.
    unit->setPosition(groundAt(1.5f, 0.5f));
    runFrames(2);
    EXPECT_EQ(speech->localPosition(), home);
}

TEST_F(MissionScreens, TheHudComesBackOnceAfterTheDeveloperResume) {
    play();
    const Vec3 home = SceneObject::findByName("SafeArea/ObjectivesTracker")->position();
    // The developer resume leaves the pause flag set, so that the next toggle only takes it down.
    tap("PauseButton");
    level().pauseScreen->debugResumeGame();
    level().pauseScreen->togglePause();
    runSeconds(0.5f);
    // A return played twice would leave the tracker away from the place it had before the pause.
    EXPECT_NEAR(SceneObject::findByName("SafeArea/ObjectivesTracker")->position().x, home.x, 1);
    tap("PauseButton");
    EXPECT_TRUE(isShown("Pause"));
}

TEST_F(MissionScreens, APauseAndAResumeBeforeThePauseScreenFirstStartsLetTheMissionGoOn) {
    play();
    const Vec3 home = SceneObject::findByName("SafeArea/ObjectivesTracker")->position();
    // As when the app goes away and comes back within one frame, before the first pause of the mission.
    level().pauseScreen->togglePause();
    level().pauseScreen->togglePause();
    runSeconds(0.5f);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_NEAR(SceneObject::findByName("SafeArea/ObjectivesTracker")->position().x, home.x, 1);
}

TEST_F(MissionScreens, PauseHoldsTheClockUntilItsPanelOrItsSceneHasGone) {
    play();
    tap("PauseButton");
    tap("Panel/Sound");
    EXPECT_FALSE(hub().isSoundEnabled());
    EXPECT_TRUE(isShown("Sound/Off"));

    tap("Resume");
    // This toggle comes while the panel is still on its way out. It must neither open a new pause
    // nor release the clock early: the scale stays 0 now and is 1 once the panel has gone.
    level().pauseScreen->togglePause();
    EXPECT_EQ(Time::scale(), 0);
    runSeconds(0.5f);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(isShown("Pause"));

    tap("PauseButton");
    // Replaces the scene while the pause is open. A scale left at 0 would leave the next scene
    // standing still.
    loadScene("- {name: Empty}");
    EXPECT_EQ(Time::scale(), 1);
}

}  // namespace

}  // namespace corvane
