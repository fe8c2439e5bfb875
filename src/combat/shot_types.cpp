/*
 * Hands the types that make up shots to the engine's registration in three calls: projectiles with
 * their damage and effects, then explosives, then movers and launchers.
 */
#include "combat/shot_types.h"

#include "combat/explosives/bomb_explosion.h"
#include "combat/explosives/proximity_exploder.h"
#include "combat/movement/homing_movement_handler.h"
#include "combat/movement/instant_hit_handler.h"
#include "combat/movement/launchers.h"
#include "combat/movement/random_movement.h"
#include "combat/movement/target_chase_handler.h"
#include "combat/projectiles/bullet_look_config.h"
#include "combat/projectiles/frag_bullet_handler.h"
#include "combat/projectiles/freezing_bullet_handler.h"
#include "engine/scene/describe.h"

namespace corvane {

void registerShotTypes() {
    // The list is written out by hand, so a new type of this group becomes registered here only
    // once its name is added. The same goes for the two lists below.
    registerTypes<BulletHandler, BulletHitSound, BulletLookConfig, DamageSplit, DamegeShotgun, FragBulletHandler,
                  FreezingBulletHandler, PlayerBulletHandler, TargetStatusEffect>();
    registerTypes<BombExplosion, ProximityExploder, SelfExploder>();
    registerTypes<ConstantYMovementHandler, HomingMovementHandler, InstantHitHandler, LinearMovementHandler,
                  MissileLauncher, PhysicsLauncher, RandomMovement, SineMovementHandler,
                  SwitchFromLinearToHomingMovementHandlerAfterTime, TargetChaseHandler>();
}

}  // namespace corvane
