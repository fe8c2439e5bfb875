/*
 * Hands the shared attack types to registerTypes, in one call for each folder that the includes
 * name: patterns, projectiles, lasers, area, close_range and spreads. The function takes nothing,
 * returns nothing and keeps no state here, so the type lists are what there is to maintain.
 */
#include "enemies/boss/attack_types.h"

#include "enemies/boss/area/area_attack_indicator.h"
#include "enemies/boss/area/mortar_area_attack.h"
#include "enemies/boss/area/throw_actions.h"
#include "enemies/boss/close_range/cone_breath_action.h"
#include "enemies/boss/close_range/shock_wave.h"
#include "enemies/boss/close_range/shock_wave_action.h"
#include "enemies/boss/lasers/laser_attack_action.h"
#include "enemies/boss/lasers/laser_pulsation.h"
#include "enemies/boss/lasers/laser_shot_action.h"
#include "enemies/boss/patterns/bullet_pattern_shoot_action.h"
#include "enemies/boss/projectiles/frag_shot_action.h"
#include "enemies/boss/projectiles/freezing_projectile_action.h"
#include "enemies/boss/projectiles/pistols_shot_action.h"
#include "enemies/boss/spreads/bullet_spread_homing_shoot_action.h"
#include "enemies/boss/spreads/bullets_back_forth_spread_action.h"
#include "enemies/boss/spreads/bullets_split_shoot_action.h"
#include "enemies/boss/spreads/fan_volley_actions.h"

namespace corvane {

void registerBossAttackTypes() {
    registerTypes<BulletPatternShootAction>();
    registerTypes<FragShotAction, FreezingHomingProjectileAction, FreezingProjectileAction, PistolsShotAction>();
    registerTypes<LaserAttackAction, LaserPulsation, LaserShotAction>();
    // ThrowAction is left out although it declares a describe of its own: it keeps onStart pure
    // and its constructor protected, so no object can be of exactly that type.
    registerTypes<AreaAttackIndicator, BombThrowAction, GrenadeThrowAction, MortarAreaAttack, MortarShot>();
    registerTypes<ConeBreathAction, ShockWave, ShockWaveAction>();
    registerTypes<BulletSpreadHomingShootAction, BulletSpreadShootAction, BulletsBackForthSpreadAction,
                  BulletsSplitShootAction, HomingBulletsShootAction>();
}

}  // namespace corvane
