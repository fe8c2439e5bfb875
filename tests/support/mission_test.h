#pragma once

#include "campaign/model/galaxy_campaign.h"
#include "combat/health/health_handler.h"
#include "enemies/kinds/goblin_spawner.h"
#include "engine/data/yaml.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "level/mission/mission.h"
#include "level/session/level_controller.h"
#include "level/session/mission_controller.h"
#include "level/session/player_beacon.h"
#include "support/game_test.h"

namespace corvane {

/// A test in the real scene "Game". Change the profile first, then `loadMission`, then `land`:
///
///     loadMission(1, "{PlanetType: PLANET_ICE, Objectives: [{MainTemplate: Prefabs/Objectives/ObjectiveKillCount}]}");
///     land();
///
/// Waves come only once the profile has completed a mission, as after `hub().setCompletedLevels(1)`.
class MissionTest : public GameTest {
protected:
    /// The campaign's mission of that index. Everything in the scene has started, and the pod is falling.
    void loadMission(int index = 0) { loadMission(index, hub().getCampaign()->getDefinedMission(index + 1)); }
    /// A mission made of the given fields, played as that index.
    void loadMission(int index, std::string_view missionYaml) {
        loadMission(index, fromData<AssetRef<Mission>>(parseYaml(missionYaml, "mission")));
    }
    void loadMission(int index, const AssetRef<Mission>& mission) {
        if (!bringsRobot) mission->spawnRoboBuddy = false;
        hub().setSessionDataForLevel(index, mission, hub().getCampaign()->GetBossFightConfig(index + 1));
        // The scene decides as it loads, by the last step of the training, whether a story scene holds the pod back.
        bool& trained = hub().tutorialDailyRewardsCompleted();
        const bool wasTrained = std::exchange(trained, trained || !playsCutscenes);
        const bool loaded = Scenes::load("Game");
        trained = wasTrained;
        ASSERT_TRUE(loaded);
        // A goblin would turn up by chance, and draw fire.
        destroyNow(GoblinSpawner::Instance());
        runFrames();
    }

    /// Runs until the hero has left the pod and started.
    void land() {
        ASSERT_TRUE(runUntil([] { return hero().isActive(); }));
        runFrames();
    }

    static LevelController& level() { return *LevelController::Instance(); }
    static MissionController& missionController() { return *MissionController::Instance(); }
    static PlayerBeacon& pod() { return *level().playerBeacon; }
    static SceneObject& hero() { return *level().player; }
    static HealthHandler& heroHealth() { return *hero().find<HealthHandler>(); }
    static const Objective& objective(int index) { return hub().GetCurrentMission()->Objectives.at(index); }

    /// The robot companion stays away unless a test asks for it, since it shoots whatever the test puts up.
    bool bringsRobot = false;
    /// The boss's entrance on the third planet plays only for a test that asks for it.
    bool playsCutscenes = false;
};

}  // namespace corvane
