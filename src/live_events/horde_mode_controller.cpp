#include "live_events/horde_mode_controller.h"

#include "enemies/enemy_config.h"
#include "enemies/enemy_spawner.h"
#include "engine/scene/describe.h"
#include "state/game_data.h"

namespace corvane {

void HordeModeController::describe(Type<HordeModeController>& type) { DESCRIBE_METHODS(type, debugEndHorde); }

void HordeModeController::onStart() {
    if (!claimMatch("HORDE")) return;
    // The level leaves a match's creatures to its mode: the horde fields the planet's own, in its ordinary waves,
    // whether or not this player has met them in the campaign yet.
    const Ref<GameData> hub = GameData::Instance();
    EnemyConfig::createPools(EnemyConfig::getEnemyIdsOnPlanet(hub->getSessionPlanet(), hub->getSessionLevel()));
    if (const Ref<EnemySpawner> spawner = find<EnemySpawner>()) spawner->setActive(true);
}

}  // namespace corvane
