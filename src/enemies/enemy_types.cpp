#include "enemies/enemy_types.h"

#include "enemies/boss/boss_fight_config.h"

namespace corvane {

void registerEnemyTypes() { registerTypes<BossFightConfig>(); }

}  // namespace corvane
