#include "live_events/horde_mode_controller.h"

#include "combat/health/health_handler.h"
#include "enemies/enemy_config.h"
#include "enemies/enemy_spawner.h"
#include "engine/scene/describe.h"
#include "level/session/level_controller.h"
#include "state/game_data.h"

namespace corvane {

void HordeModeController::describe(Type<HordeModeController>& type) { DESCRIBE_METHODS(type, debugEndHorde); }

void HordeModeController::onStart() {
    const Ref<GameData> hub = GameData::Instance();
    if (!hub->isHordeSession()) return;
    instance = this;
    // The level leaves a match's creatures to its mode: the horde fields the planet's own, in its ordinary waves,
    // whether or not this player has met them in the campaign yet.
    EnemyConfig::createPools(EnemyConfig::getEnemyIdsOnPlanet(hub->getSessionPlanet(), hub->getSessionLevel()));
    if (const Ref<EnemySpawner> spawner = find<EnemySpawner>()) spawner->setActive(true);
}

void HordeModeController::debugEndHorde(bool success) {
    const Ref<LevelController> level = LevelController::Instance();
    if (!level) return;
    if (success) return level->completeMission();
    level->player->find<HealthHandler>()->setHealth(0);
}

}  // namespace corvane
