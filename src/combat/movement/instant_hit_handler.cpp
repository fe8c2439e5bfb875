/*
 * Fires a whole shot in one update instead of moving a projectile. Creation makes one effect for
 * each ray, the first update after enabling casts the fan and shows the effects, and destruction
 * discards them. Damage and the effects' prefab come from the `BulletHandler` beside it, range
 * from the weapon's specs.
 */
#include "combat/movement/instant_hit_handler.h"

#include "combat/health/health_handler.h"
#include "combat/projectiles/bullet_handler.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "skills/weapons/weapon_config.h"
#include "state/utils.h"

namespace corvane {

void InstantHitHandler::describe(Type<InstantHitHandler>& type) {
    type.base<AimedMovementHandler>();
    DESCRIBE_FIELDS(type, weaponId, numberOfHits, hitSpreadAngle);
}

void InstantHitHandler::onCreate() {
    const Ref<ParticleSystem> prefab = find<BulletHandler>()->hitFxPrefab;
    for (int i = 0; i < numberOfHits; ++i) hitFx.emplace_back(prefab);
}

void InstantHitHandler::onDestroy() {
    for (HitEffect& effect : hitFx) effect.discard();
}

void InstantHitHandler::onUpdate() {
    // Marked as fired before the specs are looked up, so a weapon without specs uses up its shot
    // too.
    if (std::exchange(fired, true)) return;
    const WeaponSpecs* weapon = WeaponConfig::getSpecs(weaponId);
    if (!weapon) return;

    const float damage = find<BulletHandler>()->damage;
    for (int i = 0; i < numberOfHits; ++i) hitFx[i].showAt(shootRay(rayDirection(i), weapon->range, damage));
}

Vec3 InstantHitHandler::rayDirection(int index) const {
    const Vec3 ahead = object().forward().flat().normalized();
    if (numberOfHits < 2) return ahead;
    // Three rays over 15 degrees go out at -7.5, 0 and 7.5. The return above keeps a single ray
    // from dividing by zero.
    const float share = static_cast<float>(index) / static_cast<float>(numberOfHits - 1);
    return Quat::angleAxis(hitSpreadAngle * (share - 0.5f), Vec3::up()) * ahead;
}

Vec3 InstantHitHandler::shootRay(Vec3 along, float range, float damage) const {
    const Ray ray{object().position(), along};
    const std::optional<CastHit> hit = Physics::raycast(ray, range);
    if (!hit) return ray.at(range);

    SceneObject& struck = hit->object();
    // Only a hostile unit is hurt, but whatever the ray strikes first ends it.
    if (const auto health = struck.find<HealthHandler>(); health && health->type == HealthType::TYPE_HOSTILE) {
        health->getHit(object().forward() * Utils::FORCE_MEDIUM, damage, DamageType::TYPE_CRITICAL, {}, false,
                       enumName(weaponId));
    }
    return struck.position();
}

}  // namespace corvane
