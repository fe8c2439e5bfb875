#include "base/level/base_building_level_controller.h"
#include "base/level/base_building_mission_controller.h"
#include "base/level/base_building_objective_arrow.h"
#include "base_support.h"
#include "level/mission/mission.h"
#include "objectives/kinds/objective_kill_count.h"
#include "state/game_data.h"

namespace corvane {
namespace {

using BaseLevel = BaseTest;

// The flat arrow rests at half a unit, rises to 1.75 at 8 units from its target and sinks below the ground beside it.
TEST_F(BaseLevel, TheFlatArrowRisesAsItsTargetComesWithinReach) {
    const std::pair<float, float> heights[] = {{30, 0.5f}, {12, 0.5f}, {8, 1.75f}, {4, 0.5f}, {0.001f, -0.75f}};
    for (const auto& [distance, height] : heights)
        EXPECT_NEAR(BaseBuildingObjectiveArrow::heightAt(distance), height, 0.001f) << distance;
}

TEST_F(BaseLevel, CapsulesCountOnlyEnemiesThatFailedToSpawn) {
    BaseController& base = enterBase();
    base.CapsuleSpawnedEnemies = 8;
    base.AddCapsuleEnemiesFailedToSpawn(0);
    base.AddCapsuleEnemiesFailedToSpawn(-2);
    EXPECT_EQ(base.CapsuleSpawnedEnemies, 8);
    EXPECT_EQ(base.CapsuleEnemiesFailedToSpawn, 0);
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

}  // namespace
}  // namespace corvane
