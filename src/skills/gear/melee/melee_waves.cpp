/*
 * Switching one of these wave objects on strikes its blow: the hit runs inside `onEnable()`, so
 * `Owner` has to be set before the object is activated. Both waves gather the colliders in a
 * sphere, keep those with a health hostile to the owner, deal the damage and then push the unit
 * outwards.
 */
#include "skills/gear/melee/melee_waves.h"

#include "combat/camera/camera_follow.h"
#include "combat/health/health_handler.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/gear/gear_damage.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

struct Shake {
    float seconds;
    float amount;
};
constexpr Shake kSwordShake{0.3f, 0.5f};
constexpr Shake kHammerShake{0.4f, 1.2f};

void shakeCamera(Shake shake, Vec3 origin) {
    if (const Ref<CameraFollow> camera = CameraFollow::ofLevel()) camera->shake(shake.seconds, shake.amount, origin);
}

float radiusOf(const Skill& skill) { return skill.GetSkillValue(skillCatalogue().RadiusIncreaseUpgrade); }

void shove(const SceneObject& unit, float strength, Vec3 centre, float radius) {
    if (const Ref<RigidBody> body = unit.find<RigidBody>()) body->addExplosionImpulse(strength, centre, radius);
}

}  // namespace

void SwordHit::describe(Type<SwordHit>& type) {
    DESCRIBE_FIELDS(type, SwordSkillReference, RadiusBase, AngleDegrees, PushRadius, PushStrength);
}

void SwordHit::onEnable() {
    if (!Owner) return object().setActive(false);

    // With a skill radius of 20 the cut reaches 20 * 0.2 = 4. The query below takes the larger of
    // this and `PushRadius` (7), so an enemy in front at distance 5 is shoved but not cut.
    const float reach = radiusOf(*SwordSkillReference) * RadiusBase;
    const float damage = gearDamage(*SwordSkillReference, "Gear_SpaceSword");
    const Vec3 centre = Owner->position();
    shakeCamera(kSwordShake, object().position());
    for (const Ref<Collider>& collider : Physics::overlapSphere(centre, std::max(reach, PushRadius))) {
        const Ref<HealthHandler> victim = collider ? hostileHealthOf(collider->object(), Owner) : nullptr;
        if (!victim) continue;
        const Vec3 toVictim = victim->object().position() - centre;
        // The angle is measured to either side of the owner's forward, so an opening of 120
        // degrees cuts up to 60 on the left and 60 on the right.
        if (angle(Owner->forward(), toVictim) < AngleDegrees / 2 && toVictim.length() < reach) {
            victim->getHit({}, damage, DamageType::TYPE_DEFAULT, Owner, true, "SPACE_SWORD");
        }
        shove(victim->object(), PushStrength, centre, PushRadius);
    }
    start(switchOffLater());
}

// Switching off also clears `Owner` through the base class, so it has to be set again before the
// next blow.
Routine SwordHit::switchOffLater() {
    co_await WaitUtils::General::WaitFor2000Ms;
    object().setActive(false);
}

void HammerHit::describe(Type<HammerHit>& type) { DESCRIBE_FIELDS(type, HammerSkillReference, ExplosionForceBase); }

void HammerHit::onEnable() {
    if (!Owner) return;

    const float radius = radiusOf(*HammerSkillReference);
    const float damage = gearDamage(*HammerSkillReference, "Gear_SpaceHammer");
    const Vec3 centre = object().position();
    shakeCamera(kHammerShake, centre);
    for (const Ref<Collider>& collider : Physics::overlapSphere(centre, radius)) {
        const Ref<HealthHandler> victim = collider ? hostileHealthOf(collider->object(), Owner) : nullptr;
        if (!victim) continue;
        victim->getHit({}, damage, DamageType::TYPE_DEFAULT, Owner, true, "SPACE_HAMMER");
        // The push grows with the damage: 50 points give a strength of 50 * 100 = 5000.
        shove(victim->object(), damage * ExplosionForceBase, centre, radius);
    }
}

}  // namespace corvane
