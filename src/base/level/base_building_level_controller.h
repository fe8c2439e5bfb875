#pragma once

#include "enemies/enemy_spawner.h"
#include "level/session/level_controller.h"

namespace corvane {

class Mission;

/// Puts the base's scene under the settings of the base's own mission, as a mission's launch would.
class BaseBuildingCampaingActivator : public Component {
public:
    static void describe(Type<BaseBuildingCampaingActivator>& type);

private:
    void onCreate() override;

    /// Its planet is the base's.
    AssetRef<Mission> BaseMission;
};

/// The level controller of the base's scene, which the hero walks without a mission to win: the hero lands at the
/// base's own spawn point, there are no gear slots, and an end of play ends nothing but play. A base attack, once
/// started, ends by hiding its objective.
class BaseBuildingLevelController : public LevelController {
public:
    static void describe(Type<BaseBuildingLevelController>& type);

    /// The scene's, found once and kept.
    static Ref<BaseBuildingLevelController> Instance();

    Vec3 FindSpawnPosition(SpawnType type) override;
    /// The base's scene has no gear slots.
    void populatePlayerSkills() override {}
    /// Only the attack's objective, when all of it is done; no results.
    void displayEndResults() override;
    /// Play stops and the scene stays.
    void endGame(float delay) override;

    void activateIngameActionPanel();
    /// The attack is over: its results come `delay` seconds later, and the hero can no longer be hurt meanwhile.
    void BaseAttackResult(float delay);
    /// The hero lands again at the beacon and play goes on, with the buildings' defences.
    void ReactivatePlayer();

private:
    void startLevel() override;
    /// The base ignores the application going to the background and coming back.
    void onAppPause(bool /*isPaused*/) override {}

    Routine delayedAttackResults(float delay);

    static inline Ref<BaseBuildingLevelController> _instance;
};

/// The wave spawner of the base's scene, as a mission's.
class BaseBuildingEnemySpawner : public EnemySpawner {
public:
    static void describe(Type<BaseBuildingEnemySpawner>& type);
};

}  // namespace corvane
