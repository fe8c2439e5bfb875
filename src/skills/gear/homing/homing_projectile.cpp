/*
 * Supplies the shared parts of homing flight: choosing a target, judging whether it is alive, and
 * moving one physics step with a limited turn. Creation looks up the component that knows the
 * owner and works out the damage; after that the derived classes manage currentAngularSpeed and
 * call flyTowards from their physics step. The heading is kept between steps, so a wide turn is
 * spread over many of them.
 */
#include "skills/gear/homing/homing_projectile.h"

#include "combat/health/health_handler.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "skills/catalogue/skill.h"
#include "skills/gear/gear_damage.h"
#include "skills/gear/player_spawned.h"

namespace corvane {
namespace {

constexpr float kFlightHeight = 0.5f;
constexpr float kSearchAroundSelf = 5;
constexpr float kSearchAroundOwner = 12;

}  // namespace

void HomingProjectile::describe(Type<HomingProjectile>& type) {
    DESCRIBE_FIELDS(type, AngularSpeed, HitFxPrefab, DamageUpgrade);
    DESCRIBE_STATE(type, target, currentAngularSpeed, damage);
}

void HomingProjectile::onCreate() {
    playerSpawned = find<PlayerSpawned>();
    currentAngularSpeed = AngularSpeed;
    _hitFx = HitEffect(HitFxPrefab);
    damage = gearDamage(*DamageUpgrade, gearRemoteId);
}

Ref<SceneObject> HomingProjectile::owner() const { return playerSpawned->getOwner(); }

void HomingProjectile::findTarget() {
    Ref<SceneObject> found = nearestHostile(object().position(), kSearchAroundSelf, owner());
    if (!found && owner()) found = nearestHostile(owner()->position(), kSearchAroundOwner, owner());
    if (!found) return;
    // Target and health handler are set together, since isTargetDead reads the handler and assumes
    // that it belongs to the target.
    target = found;
    targetHealthHandler = found->find<HealthHandler>();
}

bool HomingProjectile::hasLiveTarget() const { return target && target->isActive() && !isTargetDead(); }

bool HomingProjectile::isTargetDead() const { return !targetHealthHandler || targetHealthHandler->isDead(); }

Vec3 HomingProjectile::restingPoint(float distanceFromOwner) const {
    // The offset is along the world's forward axis, whichever way the owner faces. Without an
    // owner the point moves along with the projectile.
    return (owner() ? owner()->position() : object().position()) + Vec3::forward() * distanceFromOwner;
}

void HomingProjectile::flyTowards(Vec3 aimPoint, float speed) {
    const Vec3 here = object().position();
    // It flies level, but its nose follows the aim point down to the ground, so that over that point it all but hovers.
    const float mostDegrees = currentAngularSpeed * Time::kPhysicsStep;
    // At 100 degrees a second, a step of 0.02 seconds would turn it by 2 degrees at most.
    direction = rotateTowards(direction, (aimPoint - here).normalized(), mostDegrees).normalized();
    const Vec3 next = (here + direction * (speed * Time::kPhysicsStep)).withY(kFlightHeight);
    object().lookAt(next);
    object().setPosition(next);
}

void HomingProjectile::hit(HealthHandler& victim, float amount) const {
    victim.getHit({}, amount, DamageType::TYPE_DEFAULT, owner(), true, sourceId);
}

}  // namespace corvane
