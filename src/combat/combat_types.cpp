/*
 * Registers the component types of combat in a single call. Shots and the hero have functions of
 * their own, which run first; health, attack and bars are listed here by type.
 */
#include "combat/combat_types.h"

#include "combat/attack/attack_target.h"
#include "combat/attack/melee_handler.h"
#include "combat/attack/muzzle_flash.h"
#include "combat/attack/overheat_handler.h"
#include "combat/attack/tesla_beam_handler.h"
#include "combat/attack/tesla_movement_handler.h"
#include "combat/attack/turret_shooting_handler.h"
#include "combat/attack/weapon_effect_handler.h"
#include "combat/bars/duration_element.h"
#include "combat/bars/health_bar_assigner.h"
#include "combat/bars/health_bar_element.h"
#include "combat/health/hazards.h"
#include "combat/health/health_handler.h"
#include "combat/hero/hero_types.h"
#include "combat/shot_types.h"
#include "combat/status/status_effect_handler.h"

namespace corvane {

void registerCombatTypes() {
    registerShotTypes();
    registerHeroTypes();
    registerTypes<HealthHandler, StatusEffectHandler, AreaDamage, LaserHeatDamage, ShieldFakeDamage>();
    // The two turret types are both listed although one derives from the other, since each has its
    // own describe.
    registerTypes<AttackTarget, MeleeHandler, ShootingHandler, TurretShootingHandler, EnergyTurretShootingHandler,
                  OverheatHandler, MuzzleFlash, WeaponEffectHandler, TeslaBeamHandler, TeslaMovementHandler>();
    // FloatingElement, the base of two of these, is not listed and describes no fields.
    registerTypes<HealthBarElement, HealthBarAssigner, DurationElement>();
}

}  // namespace corvane
