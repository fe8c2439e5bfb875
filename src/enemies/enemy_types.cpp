#include "enemies/enemy_types.h"

#include "enemies/ai_handler.h"
#include "enemies/boss/boss_fight_config.h"
#include "enemies/elite_enemy_handler.h"
#include "enemies/enemy_spawner.h"
#include "enemies/spawned_enemy_handler.h"
#include "enemies/swarm_enemy_handler.h"
#include "enemies/turret_ai.h"

namespace corvane {

void registerEnemyTypes() {
    registerTypes<AIHandler, BossFightConfig, EliteEnemyHandler, EnemyConfig, EnemySpawner, SpawnedEnemyHandler,
                  SwarmEnemyHandler, TurretAI>();
}

}  // namespace corvane
