#include "enemies/boss/boss_fight_config.h"

#include "engine/scene/describe.h"

namespace corvane {

void BossFightConfig::describe(Type<BossFightConfig>& type) { DESCRIBE_FIELDS(type, EnemyType); }

}  // namespace corvane
