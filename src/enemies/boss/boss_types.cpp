#include "enemies/boss/boss_types.h"

#include "enemies/boss/action_conditions.h"
#include "enemies/boss/boss_behaviour.h"
#include "enemies/boss/boss_fight_config.h"
#include "enemies/boss/boss_fight_death_animation_handler.h"
#include "enemies/boss/boss_items_handler.h"
#include "enemies/boss/sequential_action.h"

namespace corvane {

void registerBossTypes() {
    registerTypes<BossBehaviour, BossFightConfig, BossFightDeathAnimationHandler, BossItemsHandler, SequentialAction>();
    registerTypes<CooldownCondition, DistanceToPlayerCondition, InLineOfSightCondition, PlayerHealthPercentageCondition,
                  SelfHealthPercentageCondition, UsageCountCondition>();
}

}  // namespace corvane
