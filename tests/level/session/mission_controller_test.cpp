/*
 * Checks how the mission controller leads a player through objectives: which ones are active, what
 * the HUD names and points to, and what each one pays. The tests finish scripted objectives by
 * index in a chosen order and read the controller, the hub and the analytics events after each
 * step. Dependencies are pairs of indices, parent first, so {0, 2} makes objective 2 wait for
 * objective 0.
 */
#include "enemies/enemy_spawner.h"
#include "engine/ui/text.h"
#include "level/pickups/collectible_source.h"
#include "level/session/scripted_mission.h"
#include "objectives/hud/objective_popup.h"

namespace corvane {
namespace {

using Objectives = ScriptedMissionTest;

TEST_F(Objectives, StartOnceAllTheirParentsAreDone) {
    loadMission(0, missionOf({"A", "B", kReturn}, {{0, 2}, {1, 2}}));
    scripted(0).progress = 0.2f;
    scripted(1).progress = 0.6f;
    // The mean covers only the two objectives under way: (0.2 + 0.6) / 2 = 0.4. With the waiting
    // return it would be about 0.27.
    EXPECT_FLOAT_EQ(missionController().getCurrentObjectiveProgress(), 0.4f);
    EXPECT_EQ(scripted(2).object().position(), pod().object().position().withY(0));
    EXPECT_GT(distance(scripted(0).object().position(), scripted(1).object().position()), 6);

    scripted(0).finish();
    EXPECT_FALSE(scripted(2).IsActive());
    EXPECT_EQ(missionController().getCurrentObjectiveName(), "B");
    EXPECT_EQ(findAny<ObjectivePopup>()->objectiveName->text(), "Do A");

    scripted(1).finish();
    EXPECT_TRUE(scripted(2).IsActive());
    EXPECT_TRUE(level().gameRunning);
    EXPECT_EQ(analytics("mission_objMainStart").size(), 3u);
}

TEST_F(Objectives, OfARetryDoNotWaitForTheLastAttempt) {
    const AssetRef<Mission> mission = missionOf({"A", "B"}, {{0, 1}});
    loadMission(0, mission);
    // The same mission asset is loaded twice, so whatever the first attempt left in it must not
    // hold up objective 1.
    loadMission(0, mission);
    scripted(0).finish();
    EXPECT_TRUE(scripted(1).IsActive());
}

TEST_F(Objectives, HandTheirColourOnWhenTheyFinish) {
    loadMission(0, missionOf({"A", "B", "C", "Extra?"}, {{0, 2}}));
    const Color first = scripted(0).GetColor();
    EXPECT_NE(scripted(1).GetColor(), first);
    EXPECT_NE(scripted(3).GetColor(), first);
    EXPECT_NE(scripted(3).GetColor(), missionController().getObjectiveColor());
    scripted(0).finish();
    // C takes over the colour of A, the parent it was waiting for.
    EXPECT_EQ(scripted(2).GetColor(), first);
}

TEST_F(Objectives, PointToWhatIsLeftOnTheMapBeforeTheWayHome) {
    loadMission(0, missionOf({kReturn, "Extra?"}));
    EXPECT_EQ(missionController().getCurrentObjectiveObject(), objective(0).ObjectiveObject);
    EXPECT_EQ(missionController().getCurrentObjectiveObjectIncludeOptionals(), objective(1).ObjectiveObject);
    scripted(1).finish();
    EXPECT_EQ(missionController().getCurrentObjectiveObjectIncludeOptionals(), objective(0).ObjectiveObject);
}

TEST_F(Objectives, PayExperienceOnlyTheFirstTimeButCoinsAlways) {
    // Number 1 among the optional objectives is "Old?", at index 2 of the mission.
    hub().setOptionalObjectiveOnMissionAsCompleted(0, 1);
    loadMission(0, missionOf({"A", "New?", "Old?", kReturn}));
    land();
    scripted(0).finish();
    scripted(1).finish();
    scripted(2).finish(true);
    runSeconds(6);
    EXPECT_EQ(hub().getSessionMandatoryObjectivesXp(), 40);
    // Only "New?" pays its 40 points. "Old?" was done in an earlier run and brings coins alone.
    EXPECT_EQ(hub().getSessionOptionalObjectivesXp(), 40);
    EXPECT_GT(hub().getSessionOptionalObjectivesCoins(), 0);
    EXPECT_FALSE(scripted(2).find<CollectibleSource>());
    EXPECT_EQ(analytics("mission_objSecondary").size(), 2u);
    EXPECT_EQ(analytics("mission_objMainEnd").size(), 1u);
}

TEST_F(Objectives, CountOneBossAMission) {
    hub().TotalKillsBosses() = 2;
    loadMission(kBossIndex, missionOf({"OBJECTIVE_KILL_BOSS", "OBJECTIVE_KILL_BOSS_TWIN", kReturn}));
    EXPECT_TRUE(missionController().BossHealthUI->isActive());
    EXPECT_NE(scripted(0).GetColor(), scripted(1).GetColor());
    scripted(0).finish();
    scripted(1).finish();
    // Both twins fall, yet the count goes from 2 to 3, not to 4.
    EXPECT_EQ(hub().TotalKillsBosses(), 3);
    EXPECT_TRUE(hub().AchievementHunterUnlocked());
    EXPECT_FALSE(hub().AchievementRookieUnlocked());
    EXPECT_EQ(findAny<ObjectivePopup>()->objectiveName->text(), "The enemy retreats!");
}

TEST_F(Objectives, LetTheSecondMissionsPlayerWalkHomeWithoutWaves) {
    for (const int completed : {1, 2}) {
        hub().setCompletedLevels(completed);
        loadMission(1, missionOf({"A", kReturn}, {{0, 1}}));
        scripted(0).finish();
        // With one level completed this mission is still new, so the spawner goes off for the walk
        // home. With two it is a replay and the waves go on.
        EXPECT_EQ(level().find<EnemySpawner>()->isEnabled(), completed == 2);
    }
}

}  // namespace
}  // namespace corvane
