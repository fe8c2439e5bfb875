/*
 * Checks the level side of the base: the objective arrow's height, the hero's start on the deck,
 * capsule bookkeeping and the kill-count missions of a base attack. Starting an attack makes a new
 * mission and puts it in the hub as the current one; recorded kills finish its objective, and the
 * level controller ends the attack and stops or resumes play. The arrow is tested by plain calls
 * and on a spawned copy, without entering the base.
 */
#include "base/level/base_building_level_controller.h"
#include "base/level/base_building_mission_controller.h"
#include "base/level/base_building_objective_arrow.h"
#include "base_support.h"
#include "combat/health/health_handler.h"
#include "engine/ui/ui_rect.h"
#include "level/mission/mission.h"
#include "level/paths/pathfinder.h"
#include "level/session/player_beacon.h"
#include "objectives/kinds/objective_kill_count.h"
#include "state/game_data.h"

namespace corvane {
namespace {

using BaseLevel = BaseTest;

// The flat arrow rests at half a unit, rises to 1.75 at 8 units from its target and sinks below the ground beside it.
TEST_F(BaseLevel, TheFlatArrowRisesAsItsTargetComesWithinReach) {
    // At 30 and 12 units the height is the one at rest. It gains 1.25 by 8 units, loses the same
    // by 4, and loses it once more by the time the target is reached, which ends at -0.75.
    const std::pair<float, float> heights[] = {{30, 0.5f}, {12, 0.5f}, {8, 1.75f}, {4, 0.5f}, {0.001f, -0.75f}};
    for (const auto& [distance, height] : heights)
        EXPECT_NEAR(BaseBuildingObjectiveArrow::heightAt(distance), height, 0.001f) << distance;
}

TEST_F(BaseLevel, TheFlatArrowLiesFlatAndRisesNearItsTarget) {
    const Ref<SceneObject> holder = spawn(
        "{from: Prefabs/Hud/ObjectiveArrow, components: {ObjectiveArrow: {as: BaseBuildingObjectiveArrow, "
        "StandardArrowByDefault: false}}}");
    BaseBuildingObjectiveArrow& arrow = *holder->find<BaseBuildingObjectiveArrow>();
    const UiRect& shaft = *holder->findChild("Arrow")->find<UiRect>();
    // The target hangs 3 units up, yet the pitch must stay at 90 degrees: the arrow does not tilt
    // towards its target.
    arrow.setTargetObjective(spawn("{name: Target, at: [0, 3, 8]}"));
    runFrames(2);
    EXPECT_NEAR(holder->eulerAngles().x, 90, 0.01f);
    // The tolerance of 0.34 is wide but still keeps the heights apart: 1.41 is the least accepted
    // near the target, 0.84 the most far from it.
    EXPECT_NEAR(shaft.anchoredPosition().y, 1.75f, 0.34f);
    arrow.setTargetObjective(spawn("{name: FarTarget, at: [0, 0, 30]}"));
    runFrames(2);
    EXPECT_NEAR(shaft.anchoredPosition().y, 0.5f, 0.34f);
}

TEST_F(BaseLevel, TheHeroStepsOutOfHisPodWhereItStandsOnADeckWithPaths) {
    enterBase();
    const BaseBuildingLevelController& level = *BaseBuildingLevelController::Instance();
    // The hero may not be active at once, so his position is read after he appears. Heights are
    // dropped, so the place on the ground is what is compared with the beacon.
    ASSERT_TRUE(runUntil([&] { return level.player->isActive(); }));
    EXPECT_LT(distance(level.player->position().withY(0), level.playerBeacon->object().position().withY(0)), 0.05f);
    // The deck has its own navigation grid, laid as the base starts.
    EXPECT_TRUE(Pathfinder::Instance());
}

TEST_F(BaseLevel, CapsulesCountOnlyEnemiesThatFailedToSpawn) {
    BaseController& base = enterBase();
    base.CapsuleSpawnedEnemies = 8;
    base.AddCapsuleEnemiesFailedToSpawn(0);
    // Zero and negative counts are ignored; taking -2 at face value would raise the spawned
    // enemies from 8 to 10.
    base.AddCapsuleEnemiesFailedToSpawn(-2);
    EXPECT_EQ(base.CapsuleSpawnedEnemies, 8);
    EXPECT_EQ(base.CapsuleEnemiesFailedToSpawn, 0);
    // Failed enemies move from one count to the other: 8 - 3 leaves 5 spawned, and the sum of both
    // stays 8.
    base.AddCapsuleEnemiesFailedToSpawn(3);
    EXPECT_EQ(base.CapsuleSpawnedEnemies, 5);
    EXPECT_EQ(base.CapsuleEnemiesFailedToSpawn, 3);
}

TEST_F(BaseLevel, TheGeneratedTerrainIsSwitchedOffInTheBaseOnly) {
    spawn("{name: LevelMapContainer}");
    spawn("{name: Deck}");
    enterBase();
    EXPECT_FALSE(SceneObject::findByName("LevelMapContainer"));
}

TEST_F(BaseLevel, EachAttackIsANewMissionWithOneKillCount) {
    standing({});
    enterBase();
    auto& missions = *spawn("BaseBuildingMissionController: {}")->find<BaseBuildingMissionController>();
    runFrames();
    const AssetRef<Mission> first = missions.CreateMission(12);
    const AssetRef<Mission> second = missions.CreateMission(4);
    EXPECT_EQ(first->name(), "Base Mission Custom 1");
    EXPECT_EQ(second->name(), "Base Mission Custom 2");
    ASSERT_EQ(second->Objectives.size(), 1);
    const Objective& entry = second->Objectives[0];
    EXPECT_FALSE(entry.IsOptional);
    EXPECT_TRUE(entry.ParentObjectives.empty());
    EXPECT_EQ(entry.MainTemplate, entry.ObjectiveObject);
    const Ref<ObjectiveBaseKillCount> kills = entry.ObjectiveObject->find<ObjectiveBaseKillCount>();
    ASSERT_TRUE(kills);
    EXPECT_EQ(kills->getKillCount(), 4);
    EXPECT_EQ(entry.Handler.get(), static_cast<IObjectiveHandler*>(kills.get()));
}

// A base attack, which developers and scene bindings start: one kill count under the pod, listed alone. Its end only
// hides the list, and the hero's fall stops play without leaving the base.
TEST_F(BaseLevel, AnAttackListsItsKillsAndItsEndOnlyHidesTheList) {
    hub().SetGDPRAnalyticsAndSupport(true);
    standing({});
    enterBase();
    runSeconds(1);
    BaseBuildingMissionController& missions = *BaseBuildingMissionController::Instance();
    BaseBuildingLevelController& level = *BaseBuildingLevelController::Instance();
    const SceneObject& tracker = *missions.ObjectivesTracker;
    const HealthHandler& hero = *level.player->find<HealthHandler>();
    EXPECT_FALSE(tracker.isActiveSelf()) << "entering the base lists nothing";
    ASSERT_TRUE(level.gameRunning);

    missions.StartBaseMission(5);
    // The second start follows in the same frame and takes the first one's place as the current
    // mission, though both report their start to analytics.
    missions.StartBaseMission(2);
    runFrames();
    EXPECT_TRUE(tracker.isActiveSelf());
    const AssetRef<Mission> attack = hub().GetCurrentMission();
    EXPECT_EQ(attack->name(), "Base Mission Custom 2");
    const Objective& kills = attack->Objectives.at(0);
    EXPECT_EQ(kills.ObjectiveObject->position(), level.playerBeacon->object().position().withY(0));
    const auto lines = std::ranges::count_if(tracker.children(), [](const Ref<SceneObject>& line) {
        return line->name().starts_with("Line") && line->isActiveSelf();
    });
    EXPECT_EQ(lines, 1) << "only the newest attack is listed";
    EXPECT_FALSE(tracker.findChild("Stars")->isActiveSelf()) << "an attack wins no stars";
    EXPECT_EQ(eventsSent("analytics", "mission_objMainStart").size(), 2);

    // The first attack's count finishes too, but it is no longer the mission's.
    const Ref<SceneObject> enemy = spawn("name: Enemy");
    for (int kill = 0; kill < 2; ++kill) hub().recordKill(EnemyIds::ENEMY_BASE_INFANTRY, *enemy);
    runFrames(2);
    EXPECT_TRUE(kills.Handler->IsFinished());
    EXPECT_EQ(hub().getSessionKillCount(), 0) << "the count starts over";

    // The hero's health handler is disabled at once, but the list goes after the given 0.5 s: it
    // is still up at 0.25 s and gone at 0.75 s.
    level.BaseAttackResult(0.5f);
    EXPECT_FALSE(hero.isEnabled());
    runSeconds(0.25f);
    EXPECT_TRUE(tracker.isActiveSelf());
    runSeconds(0.5f);
    EXPECT_FALSE(tracker.isActiveSelf());

    level.endGame(0);
    runSeconds(1);
    EXPECT_FALSE(level.gameRunning);
    EXPECT_EQ(Scenes::active(), "BaseBuilding");
    // Reactivating undoes both steps above: play runs again, and the health handler that the
    // attack's result disabled is back on.
    level.ReactivatePlayer();
    EXPECT_TRUE(level.gameRunning);
    EXPECT_TRUE(hero.isEnabled());
}

}  // namespace
}  // namespace corvane
