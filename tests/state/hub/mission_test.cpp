/*
 * Checks how the hub sets up a mission or live event, counts what happens in it and stores
 * progress in the profile. A test gives the hub a mission asset or an event, records what play
 * would record, and reads the result through the hub's getters or from the profile's arrays. The
 * session lives in one shared hub, so order matters: setting up a level or an event replaces the
 * session that later checks read. Where expected values depend on balance, tune or a spawned table
 * fixes the numbers first.
 */
#include "level/mission/mission.h"
#include "campaign/model/galaxy_campaign.h"
#include "enemies/enemy_config.h"
#include "engine/core/random.h"
#include "engine/data/content.h"
#include "leaderboards/session_player_ghost_data.h"
#include "live_events/live_event.h"
#include "rewards/trophies/corvane_trophies.h"
#include "support/game_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class HubMission : public GameTest {
protected:
    /// Sets fields of the hub, so that the tests outlast changes of balance.
    static void tune(std::string_view json) { typeInfo<GameData>().read(&hub(), parseJson(json), {}); }

    AssetRef<Mission> mission = makeAsset<Mission>();
};

TEST_F(HubMission, MapsGrowWithTheCampaignUnlessTheMissionHasItsOwnSize) {
    tune(R"({"startingMapSize":[20,30],"maxMapSize":[45,55],"baseMapSize":[9,9],"difficultyMaxedAtLevel":60})");
    // Boss levels are stepped over, so the size is that of the first ordinary mission at or after
    // the given index.
    const auto sizeAt = [&](int index) {
        while (hub().isBossLevel(index)) ++index;
        hub().setSessionDataForLevel(index, mission);
        return hub().getSessionMapSize();
    };
    EXPECT_EQ(sizeAt(0), Vec2(20, 30));
    EXPECT_EQ(sizeAt(1), Vec2(22, 32));
    EXPECT_EQ(sizeAt(10), Vec2(45, 55));
    // A width of zero means the mission has no size of its own, and its height of 40 is then
    // ignored too. Below, 30.9 gives 30: fractions are cut off, not rounded.
    mission->mapSize = {0, 40};
    EXPECT_EQ(sizeAt(0), Vec2(20, 30));
    mission->mapSize = {30.9f, 40};
    EXPECT_EQ(sizeAt(0), Vec2(30, 40));
    mission->PlanetType = PlanetIds::PLANET_BASE;
    EXPECT_EQ(sizeAt(0), Vec2(9, 9));
}

TEST_F(HubMission, PreparingAMissionSeedsTheGeneratorWithItsIndex) {
    hub().setSessionDataForLevel(2, mission);
    // This has to be the first draw after the setup. A fresh generator seeded with 2 gives the
    // same first value, and a draw in between would shift the sequence.
    EXPECT_EQ(Random::value(), RandomGenerator(2).value());
    EXPECT_EQ(hub().getSessionLevelSeed(), 2);
    EXPECT_EQ(hub().getReturningFromLevelState(), LevelEndState::STATE_FAILED);
    EXPECT_TRUE(wasLogged("Clearing pool that was already null, intentional?")) << "no mission has made pools yet";
}

TEST_F(HubMission, AMatchTakesItsEventsMapAndIsRefusedWithoutOne) {
    Content::addFile("Test/Arena.yaml",
                     "{type: HordeLevelConfig, planetTypeId: PLANET_ICE, levelSeed: 8, mapSize: [14, 16]}");
    const auto event = std::make_shared<LiveEvent>(LiveEvent{.eventType = "HORDE", .mapConfig = "Test/Missing"});
    hub().setSessionDataForLevel(2, mission);
    // The map cannot be found, so the call returns false, logs one error and leaves the earlier
    // mission as the current one.
    EXPECT_FALSE(hub().setHordeSession(event));
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(hub().GetCurrentMission(), mission);

    event->mapConfig = "Test/Arena";
    ASSERT_TRUE(hub().setHordeSession(event));
    hub().addSessionGhost("Ann", 3, EPlayerClassType::PLAYER_CLASS_LIGHT);
    hub().addSessionGhost("Bo", 4, EPlayerClassType::PLAYER_CLASS_HEAVY);
    EXPECT_EQ(hub().getSessionsGhostData()[1]->index_, 1);
    EXPECT_EQ(hub().getSessionsGhostData()[1]->teamID, 1) << "the number of bots before it";
    EXPECT_TRUE(hub().isHordeSession() && hub().isMultiplayerSession() && !hub().isLiveEventCoop());
    EXPECT_EQ(hub().getSessionLevel(), 1);
    EXPECT_EQ(hub().getSessionLevelSeed(), 8);
    EXPECT_EQ(hub().getSessionMapSize(), Vec2(14, 16));
    EXPECT_EQ(hub().getEventLevelConfig()->planetTypeId, PlanetIds::PLANET_ICE);

    hub().setSessionDataForLevel(0, mission);
    EXPECT_FALSE(hub().isLiveEventSession() || hub().isHordeSession() || hub().isMultiplayerSession());
}

TEST_F(HubMission, ACoopMatchPlacesItsTeamWhereItsMapSays) {
    Content::addFile("Test/Outpost.yaml",
                     "{type: CoopEventLevelConfig, planetTypeId: PLANET_LAVA, mapSize: [20, 20], spawnersPositions: "
                     "[{position: [4, 6], teamID: 0}, {position: [12, 6], teamID: 1}]}");
    const auto event = std::make_shared<LiveEvent>(LiveEvent{.eventType = "COOP", .mapConfig = "Test/Outpost"});
    ASSERT_TRUE(hub().setCoopEventSession(event));
    EXPECT_TRUE(hub().isLiveEventCoop() && !hub().isHordeSession());
    EXPECT_EQ(hub().getSessionPlanet(), PlanetIds::PLANET_LAVA);
    const std::vector<PlayerSpawnPoint>& spawns = hub().GetCurrentMission()->spawnPositions;
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ(spawns[1].position, Vec2(12, 6));
    EXPECT_EQ(spawns[1].teamID, 1);
}

// Session data falls into two groups. sessionStarted clears revives and coins but keeps the marks,
// the item and button counts and the lowest health; setSessionDataForLevel resets the marks and
// the health as well. A counter put in the wrong group could let a retry hide a death.
TEST_F(HubMission, ARetryClearsItsCountsButKeepsTheMarksOfTheAttemptBefore) {
    hub().recordRobotDeath();
    hub().recordOverheat();
    hub().recordShootFromGun();
    hub().recordRevive();
    hub().recordItemUsed(1);
    hub().countAttackButtonUse();
    hub().setLowestHealthPercentage(0.25f);
    hub().recordCollectible(GameCurrency::COINS, 5, CoinsSources::SOURCE_ENEMY);
    EXPECT_EQ(hub().getSessionEnemyCoins(), 5);
    hub().sessionStarted();

    EXPECT_FALSE(hub().isWithoutRobotDeath() || hub().isWithoutOverheat() || hub().isWithoutShootingFromGun());
    EXPECT_EQ(hub().getRevives() + hub().getSessionEnemyCoins(), 0);
    EXPECT_EQ(hub().getItemUsed(1) + hub().getAttackButtonUse(), 2);
    EXPECT_EQ(hub().getLowestHealthPercentage(), 0.25f);

    hub().setSessionDataForLevel(0, mission);
    EXPECT_TRUE(hub().isWithoutRobotDeath() && hub().isWithoutOverheat() && hub().isWithoutShootingFromGun());
    EXPECT_EQ(hub().getLowestHealthPercentage(), 1);
}

TEST_F(HubMission, KillsPayTheirRowsExperienceButTheGoblinCountsForNothing) {
    destroyNow(EnemyConfig::Instance());
    const auto table = spawn("{EnemyConfig: {specs: [{id: ENEMY_ICE_TANK, xp: 10, expCurve: {1: 2.6, 9: 20}}]}}");
    for (const auto id : {EnemyIds::ENEMY_ICE_TANK, EnemyIds::ENEMY_GOBLIN, EnemyIds::ENEMY_ICE_TANK})
        hub().recordKill(id, *table);

    // The goblin adds neither experience nor a kill. The two tanks give 26, or 13 each, which fits
    // xp 10 plus the curve's 2.6 rounded up; unrounded they would give 25.2.
    EXPECT_EQ(hub().getSessionEnemyXp(), 26);
    EXPECT_EQ(hub().getTotalKillCount(), 2);
    EXPECT_EQ(hub().getEnemyKillCount(EnemyIds::ENEMY_ICE_TANK), 2);

    const Trophy& rampage = *hub().getTrophies()->KillEnemiesSingleMissionA.at(0);
    // The limit of 99 ends the loop if the trophy never completes; the check for 50 then fails
    // instead of the test hanging.
    while (!rampage.IsProgressCompleted() && hub().getSessionKillCount() < 99)
        hub().recordKill(EnemyIds::ENEMY_ICE_TANK, *table);
    EXPECT_EQ(hub().getSessionKillCount(), 50);
}

TEST_F(HubMission, AReplayPaysOnlyForOptionalObjectivesNeverDone) {
    // -1 stands for a mandatory objective, 0 or higher for an optional one. The result tells
    // whether experience was paid.
    EXPECT_TRUE(hub().recordObjectiveComplete(100, -1));
    hub().setLevelAsCompleted(0);
    hub().setOptionalObjectiveOnMissionAsCompleted(0, 0);

    EXPECT_FALSE(hub().recordObjectiveComplete(100, -1));
    EXPECT_FALSE(hub().recordObjectiveComplete(30, 0));
    EXPECT_TRUE(hub().recordObjectiveComplete(40, 1));
    EXPECT_EQ(hub().getSessionMandatoryObjectivesXp(), 100);
    EXPECT_EQ(hub().getSessionOptionalObjectivesXp(), 40);
}

TEST_F(HubMission, ProgressIsPackedIntoBytes) {
    hub().setLevelAsCompleted(3);
    EXPECT_TRUE(hub().CompletedCurrentLevelFirstTime);
    // First-time completion is judged by the highest completed index, so after 3, finishing 2 is
    // not new although it was never marked itself.
    hub().setLevelAsCompleted(2);
    EXPECT_FALSE(hub().CompletedCurrentLevelFirstTime);
    EXPECT_EQ(hub().getStartingSceneName(), "MainMenu");

    hub().setOptionalObjectiveOnMissionAsCompleted(1, 0);
    for (const int pickup : {0, 3}) hub().setCrystalsCollected(1, pickup);
    for (const int star : {0, 2, 0}) hub().setMissionStar(3, star);
    // Each mission has one byte here. Objective 0 sets bit 0, and crystal pickups 0 and 3 set bits
    // 4 and 7, which gives 1001'0001 for mission 1.
    EXPECT_THAT(profile().completedObjectives, ElementsAre(0, 0b1001'0001, 0, 0));
    // Two missions share a byte, with three bits each. Mission 3 is the upper half of byte 1, so
    // its stars 0 and 2 set bits 3 and 5; setting star 0 twice changes nothing.
    EXPECT_THAT(profile().collectedStars, ElementsAre(0, 0b101'000));
    EXPECT_EQ(hub().getStarsCount(), 2);

    // Indices that have no bit of their own give the mission its byte and set nothing.
    hub().setOptionalObjectiveOnMissionAsCompleted(5, 8);
    hub().setMissionStar(4, 3);
    EXPECT_THAT(profile().completedObjectives, ElementsAre(0, 0b1001'0001, 0, 0, 0, 0));
    EXPECT_THAT(profile().collectedStars, ElementsAre(0, 0b101'000, 0));
    EXPECT_FALSE(hub().isMissionStarObtained(5, 0)) << "a fourth star is not the next mission's first";
    EXPECT_EQ(hub().getStarsCount(), 2);
}

TEST_F(HubMission, AChapterIsPerfectOnceAllItsMissionsHaveThreeStars) {
    const int firstChapter = hub().getCampaign()->GetChapterMissionsCount(1);
    hub().setCompletedLevels(firstChapter + 2);
    // Chapter 1 holds missions 0 to firstChapter - 1. The result turns to 1 once the last of them
    // has its stars, and the extra mission at index firstChapter does not raise it.
    for (int index = 0; index <= firstChapter; ++index) {
        EXPECT_EQ(hub().getHighestNumberOfChapterWithAllMisionsHavingThreeStars(), index == firstChapter ? 1 : 0);
        for (const int star : {0, 1, 2}) hub().setMissionStar(index, star);
    }
    EXPECT_EQ(hub().getHighestNumberOfChapterWithAllMisionsHavingThreeStars(), 1);
    EXPECT_EQ(hub().getNumberOfMissionsWithThreeStars(), firstChapter + 1);
}

TEST_F(HubMission, BalanceValuesFollowTheLevel) {
    tune(R"({"difficultyMaxedAtLevel":40,"baseEnemyLimit":10,"maxEnemyLimit":30,"baseLargeEnemyPercentageOfLimit":0,
        "maxLargeEnemyPercentageOfLimit":0.5,"coinsValueAtPlayerLevels":[{"PlayerLevel":3},{"PlayerLevel":5}]})");
    // Level 20 is halfway to 40, so the limit is 10 + 20 / 2 = 20 and the large share 0.25: 5
    // large and 15 others. Level 400 is held at the maximum, where half of 30 gives 15.
    EXPECT_EQ(hub().getEnemyCountLimit(20, true), 5);
    EXPECT_EQ(hub().getEnemyCountLimit(20, false), 15);
    EXPECT_EQ(hub().getEnemyCountLimit(400, true), 15);
    // The highest row whose PlayerLevel has been reached is taken, so level 4 gets row 3. Level 2
    // is below the first row and gets a default with 0.
    for (const auto& [level, row] : {std::pair(2, 0), std::pair(4, 3), std::pair(5, 5)}) {
        profile().level = level;
        EXPECT_EQ(hub().getCoinsValueFrequencies().PlayerLevel, row);
    }
    tune(R"({"coinsValueAtPlayerLevels":[{"PlayerLevel":1},{"PlayerLevel":4}]})");
    EXPECT_EQ(hub().getCoinsValueFrequencies().PlayerLevel, 5) << "the row stays found while the level stays";
    profile().level = 2;
    EXPECT_EQ(hub().getCoinsValueFrequencies().PlayerLevel, 1);
    EXPECT_EQ(hub().getDamageDifficultyMultiplier(), 1) << "the first mission is never scaled";
}

TEST_F(HubMission, TournamentRecordsHaveDefaultsAndPackTheirProgress) {
    hub().setLiveEventProgress(7, 3);
    hub().setLiveEventFinished(7);
    EXPECT_EQ(hub().getLiveEventProgress(7), 3);
    EXPECT_TRUE(hub().isLiveEventFinished(7));
    // New progress takes the finished mark away, so setLiveEventFinished has to come after
    // setLiveEventProgress.
    hub().setLiveEventProgress(7, 4);
    EXPECT_FALSE(hub().isLiveEventFinished(7));

    // Writing index 2 fills the gap before it with -1, and reading past the end gives the same -1.
    hub().setLiveEventBestTime(12.5f, 2);
    EXPECT_THAT(profile().liveEventBestTimes, ElementsAre(-1, -1, 12.5f));
    EXPECT_EQ(hub().getLiveEventBestTime(5), -1);

    hub().SetLastKVELAccountID(42);
    // An account of 0 does not replace the stored one: the result recorded next still carries 42.
    hub().SetLastKVELAccountID(0);
    hub().setLastLiveEventTournamentResult(40, 2, 1, 900);
    EXPECT_EQ(hub().getLastLiveEventTournamentResult(1).tournamentId, -1);
    EXPECT_EQ(hub().getLastLiveEventTournamentResult(2).kvelAccountId, 42);

    // Id 1 is added twice, yet one removal leaves a single message, so no second copy of it may
    // stay behind.
    for (const int id : {1, 2, 1}) hub().AddTournamentEndMessage({.tid = id});
    hub().RemoveTournamentMessages(1);
    EXPECT_EQ(hub().GetTournamentEndMessages().size(), 1u);
}

}  // namespace
}  // namespace corvane
