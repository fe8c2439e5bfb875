/*
 * Adds the extra effects of a projectile's contact, run from collidedWith after the direct hit.
 * The two damage spreaders collect units near the target and hit them with a part of the bullet's
 * base damage, leaving out the modifier of the direct hit; the third hands a status to the target.
 * Each looks for the BulletHandler on its own object, so it must sit beside one.
 */
#include "combat/projectiles/bullet_hit_reaction.h"

#include "combat/health/health_handler.h"
#include "combat/projectiles/bullet_handler.h"
#include "combat/status/status_effect_handler.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "level/session/level_info.h"

namespace corvane {

namespace {

constexpr Vec3 kSpreadForce{0, 0, 10};

/// The units near the target that are not on the hero's side.
ObjectInfoList victimsAround(const SceneObject& target, float radius) {
    ObjectInfoList units = LevelInfo::Instance()->getObjectsInArea(target.position(), radius);
    std::erase_if(
        units, [](const ObjectInfo& unit) { return !unit.healthHandler || unit.isOfType(HealthType::TYPE_FRIENDLY); });
    return units;
}

void hitWith(const BulletHandler& bullet, const ObjectInfo& unit, Vec3 force, float damage) {
    if (unit.healthHandler)
        unit.healthHandler->getHit(force, damage, bullet.getDmgType(), bullet.getOwner(), false, "");
}

}  // namespace

void DamageSplit::describe(Type<DamageSplit>& type) { DESCRIBE_FIELDS(type, radius, maxTargets, damagePercentage); }

void DamageSplit::react(SceneObject& target) {
    const Ref<BulletHandler> bullet = find<BulletHandler>();
    ObjectInfoList victims = victimsAround(target, radius);
    // A fractional maxTargets rounds up: 2.5 allows three hits. With damage 40 and
    // damagePercentage 0.25, each one deals 10.
    for (int hits = 0; static_cast<float>(hits) < maxTargets && !victims.empty(); ++hits) {
        hitWith(*bullet, Random::take(victims), {}, bullet->damage * damagePercentage);
    }
}

void DamegeShotgun::describe(Type<DamegeShotgun>& type) { DESCRIBE_FIELDS(type, radius, maxTargets); }

void DamegeShotgun::react(SceneObject& target) {
    const Ref<BulletHandler> bullet = find<BulletHandler>();
    const ObjectInfoList victims = victimsAround(target, radius);
    // With damage 30 and maxTargets 3, two victims take 15 each, but five take 10 each, 50 in all.
    // With no victims the divisor is 0, and the loop never uses it.
    const float divisor = std::min(maxTargets, static_cast<float>(victims.size()));
    for (const ObjectInfo& victim : victims) hitWith(*bullet, victim, kSpreadForce, bullet->damage / divisor);
}

void TargetStatusEffect::describe(Type<TargetStatusEffect>& type) { DESCRIBE_FIELDS(type, status, duration, dps); }

void TargetStatusEffect::react(SceneObject& target) {
    if (const Ref<StatusEffectHandler> effects = target.find<StatusEffectHandler>()) {
        effects->applyStatusEffect(status, duration, dps, find<BulletHandler>()->getOwner());
    }
}

}  // namespace corvane
