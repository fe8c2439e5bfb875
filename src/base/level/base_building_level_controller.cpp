/*
 * Runs the player's base as a level of its own, adapting the general level controller to it. The
 * activator sets up the session with the base mission, and the controller then starts the level,
 * places the player and decides what ends it. An attack's result arrives through BaseAttackResult,
 * waits out its delay and ends the mission if the mandatory objectives are done. The gameRunning
 * flag and the player's health handler are switched together by endGame and ReactivatePlayer.
 */
#include "base/level/base_building_level_controller.h"

#include "base/controller/base_controller.h"
#include "base/level/base_building_mission_controller.h"
#include "base/model/base_building_config.h"
#include "combat/health/health_handler.h"
#include "combat/hero/player_controller.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "level/mission/mission.h"
#include "level/session/player_beacon.h"
#include "state/game_data.h"

namespace corvane {

void BaseBuildingCampaingActivator::describe(Type<BaseBuildingCampaingActivator>& type) {
    DESCRIBE_FIELDS(type, BaseMission);
}

void BaseBuildingCampaingActivator::onCreate() { GameData::Instance()->setSessionDataForLevel(0, BaseMission, {}); }

void BaseBuildingLevelController::describe(Type<BaseBuildingLevelController>& type) {
    type.base<LevelController>();
    DESCRIBE_METHODS(type, activateIngameActionPanel, ReactivatePlayer);
}

Ref<BaseBuildingLevelController> BaseBuildingLevelController::Instance() {
    // Searches the scene only while no instance is held, then reuses the one found.
    if (!_instance) _instance = findAny<BaseBuildingLevelController>();
    return _instance;
}

void BaseBuildingLevelController::startLevel() {
    LevelController::startLevel();
    if (const Ref<LevelController> level = LevelController::Instance()) level->gameRunning = true;
    if (const Ref<SceneObject> base = SceneObject::findByName("BaseController")) {
        if (const Ref<BaseController> controller = base->find<BaseController>()) controller->SetBaseShaderParams();
    }
}

// Only the player has a spawn point of its own in the base configuration; other spawn types follow
// the general level rules.
Vec3 BaseBuildingLevelController::FindSpawnPosition(SpawnType type) {
    if (type == SpawnType::SPAWN_PLAYER) return BaseBuildingConfig::Instance()->BasePlayerSpawnPoint;
    return LevelController::FindSpawnPosition(type);
}

void BaseBuildingLevelController::displayEndResults() {
    const Ref<MissionController> missions = MissionController::Instance();
    // With mandatory objectives still open, this returns without ending the mission.
    if (!missions || !missions->AreAllMandatoryObjectivesCompleted()) return;
    if (const Ref<BaseBuildingMissionController> base = BaseBuildingMissionController::Instance())
        base->EndBaseMission();
}

// Replaces the general ending rather than extending it: play stops at once and the delay is
// ignored. A repeated call does nothing, as gameRunning is already false.
void BaseBuildingLevelController::endGame([[maybe_unused]] float delay) {
    if (!gameRunning) return;
    gameRunning = false;
    if (_playerHealthHandler) _playerHealthHandler->setEnabled(false);
}

void BaseBuildingLevelController::activateIngameActionPanel() {
    setActiveIfAny(SceneObject::findByName("IngameActionPanel"), true);
}

// The health handler goes off immediately, while the result waits for the delay. Unlike endGame,
// this leaves gameRunning set.
void BaseBuildingLevelController::BaseAttackResult(float delay) {
    if (!gameRunning) return;
    start(delayedAttackResults(delay));
    if (_playerHealthHandler) _playerHealthHandler->setEnabled(false);
}

Routine BaseBuildingLevelController::delayedAttackResults(float delay) {
    co_await seconds(delay);
    displayEndResults();
}

// Undoes endGame: play resumes, the hero respawns at the player beacon, and the health handler and
// the buildings' handlers come back on. The beacon must exist whenever a hero is found, since its
// position is read without a check.
void BaseBuildingLevelController::ReactivatePlayer() {
    gameRunning = true;
    if (const Ref<PlayerController> hero = player ? player->find<PlayerController>() : nullptr)
        hero->respawnPlayer(playerBeacon->object().position());
    if (_playerHealthHandler) _playerHealthHandler->setEnabled(true);
    if (const Ref<SceneObject> base = SceneObject::findByName("BaseController")) {
        if (const Ref<BaseController> controller = base->find<BaseController>())
            controller->SetBuildingsHandlersActive(true);
    }
}

void BaseBuildingEnemySpawner::describe(Type<BaseBuildingEnemySpawner>& type) { type.base<EnemySpawner>(); }

}  // namespace corvane
