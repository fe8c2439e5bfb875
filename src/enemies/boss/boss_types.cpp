/*
 * Registers the boss types with the engine in a single call, partly through two helpers and partly
 * from the lists here. The types are template arguments, so the headers that define them are
 * included above.
 */
#include "enemies/boss/boss_types.h"

#include "enemies/boss/action_conditions.h"
#include "enemies/boss/attack_types.h"
#include "enemies/boss/beast_types.h"
#include "enemies/boss/boss_behaviour.h"
#include "enemies/boss/boss_fight_config.h"
#include "enemies/boss/boss_fight_death_animation_handler.h"
#include "enemies/boss/boss_items_handler.h"
#include "enemies/boss/hook/hook_action.h"
#include "enemies/boss/hook/hook_movement.h"
#include "enemies/boss/movement/rotate_to_player_action.h"
#include "enemies/boss/movement/run_off_to_portal_action.h"
#include "enemies/boss/movement/teleport_action.h"
#include "enemies/boss/movement/walk_action.h"
#include "enemies/boss/sequential_action.h"
#include "enemies/boss/states/state_actions.h"
#include "enemies/boss/summons/guard_actions.h"
#include "enemies/boss/summons/kamikaze_action.h"
#include "enemies/boss/summons/spawn_healing_drone_action.h"
#include "enemies/boss/summons/spawn_mobs_action.h"

namespace corvane {

// A type left out of these lists still compiles, so a new action or condition has to be added
// here, or in one of the helpers, by hand.
void registerBossTypes() {
    registerBossAttackTypes();
    registerBeastTypes();
    // The parts a fight is built from: the behaviour, its table, the death and item components,
    // and the action that is itself a sequence.
    registerTypes<BossBehaviour, BossFightConfig, BossFightDeathAnimationHandler, BossItemsHandler, SequentialAction>();
    registerTypes<MoveForwardToPlayerAction, MoveToPlayerAction, RotateToPlayerAction, RunOffToPortalAction,
                  TeleportAction>();
    registerTypes<GetTiredAction, HookAction, HookMovement, ScaleSizeAction, ScaleSpeedAction>();
    registerTypes<KamikazeAction, SpawnHealingDroneAction, SpawnKamikazeAction, SpawnMobsAction,
                  SpawnRoyalGuardsAction>();
    // Conditions are registered one by one like the actions, since a table's entries refer to them
    // as assets of their own.
    registerTypes<CooldownCondition, DistanceToPlayerCondition, InLineOfSightCondition, PlayerHealthPercentageCondition,
                  SelfHealthPercentageCondition, UsageCountCondition>();
}

}  // namespace corvane
