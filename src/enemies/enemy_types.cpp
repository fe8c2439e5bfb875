/*
 * Registers the enemy side of the game with the engine's type system in one call: bosses first,
 * then the enemy kinds, then the handlers and scripts that are not tied to one kind.
 */
#include "enemies/enemy_types.h"

#include "enemies/ai_handler.h"
#include "enemies/boss/boss_types.h"
#include "enemies/elite_enemy_handler.h"
#include "enemies/enemy_spawner.h"
#include "enemies/kinds/healing_drone_ai.h"
#include "enemies/kinds/kind_types.h"
#include "enemies/kinds/portal_script.h"
#include "enemies/spawned_enemy_handler.h"
#include "enemies/swarm_enemy_handler.h"
#include "enemies/turret_ai.h"

namespace corvane {

void registerEnemyTypes() {
    registerBossTypes();
    registerEnemyKindTypes();
    registerTypes<AIHandler, EliteEnemyHandler, EnemyConfig, EnemySpawner, HealingDroneAI, PortalScript,
                  SpawnedEnemyHandler, SwarmEnemyHandler, TurretAI>();
}

}  // namespace corvane
