/*
 * Shows a gun's flame or beam on the character that holds it, and clips it at whatever it meets.
 * Binding hangs the effect on the character and registers for its death. After that each update
 * decides whether the beam is on, moves and aims it while it is, and passes the beam to the
 * particles. Death and disabling hide it without waiting for an update.
 */
#include "combat/attack/weapon_effect_handler.h"

#include <algorithm>

#include "combat/attack/overheat_handler.h"
#include "combat/attack/shooting_handler.h"
#include "combat/health/health_handler.h"
#include "combat/unit_shape.h"
#include "engine/physics/physics.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"

namespace corvane {
namespace {

constexpr float kBeamRadius = 0.05f;

}  // namespace

void WeaponEffectHandler::describe(Type<WeaponEffectHandler>& type) {
    DESCRIBE_FIELDS(type, shootingEffect, particleSystem);
}

// Everything but these layers stops the beam.
void WeaponEffectHandler::onCreate() { _raycastMask = ~LayerMask::named({"Player", "Ignore Raycast", "Water"}); }

// Once bound, the beam is no longer below the gun, and would outlive it.
void WeaponEffectHandler::onDestroy() { destroy(shootingEffect); }

// With a null shooter isFiring turns false, so the next update switches the beam off.
void WeaponEffectHandler::setShootingHandler(Ref<ShootingHandler> shooter) {
    shootingHandler = shooter;
    if (!shooter) return;
    if (shootingEffect) shootingEffect->setParent(shooter->object(), Keep::LocalPose);
    healthHandler = shooter->find<HealthHandler>();
    if (healthHandler) healthHandler->addOnDeathCallback({this, &WeaponEffectHandler::hide});
}

void WeaponEffectHandler::onUpdate() {
    if (!shootingEffect) return;
    const bool isOn = isFiring();
    // Moved before it is switched on, so that it does not appear at the place and angle of the
    // last burst.
    if (isOn) followAim();
    shootingEffect->setActive(isOn);
    if (particleSystem) _beam.applyTo(*particleSystem, shootingEffect->position());
}

bool WeaponEffectHandler::isFiring() const {
    if (!shootingHandler || !shootingHandler->isFiring() || (healthHandler && healthHandler->isDead())) return false;
    const Ref<OverheatHandler> heat = shootingHandler->_overheatHandler;
    // A gun without an overheat handler never shows the beam.
    return heat && !heat->IsOverheat();
}

void WeaponEffectHandler::followAim() {
    if (shootingHandler->bulletSpawn) shootingEffect->setPosition(shootingHandler->bulletSpawn->position());
    // Read back after the move. Without a bulletSpawn the effect stays where it is and serves as
    // the muzzle itself.
    const Vec3 muzzle = shootingEffect->position();
    const Vec3 direction = aimDirection();
    shootingEffect->lookAlong(direction);

    if (_beam.takeTurnToLook()) {
        const float limit = _beam.maxDistance();
        const auto hit = Physics::sphereCast({muzzle, direction}, kBeamRadius, limit, _raycastMask);
        // The centre of a large collider can lie beyond the range, hence the cap: with a limit of
        // 6 and a centre 7 away the beam is 6 long.
        _beam.clipAt(hit ? std::min(distance(muzzle, hit->collider->bounds().center), limit) : limit);
    }
}

// A separately turning part wins over the target, and the body's own facing is the last resort.
// The way to the target starts at the effect, which followAim has just put at the muzzle.
Vec3 WeaponEffectHandler::aimDirection() const {
    if (shootingHandler->rotatedTransform) return shootingHandler->rotatedTransform->forward();
    if (const Ref<SceneObject> target = shootingHandler->getTarget()) {
        return (centerOf(*target) - shootingEffect->position()).normalized();
    }
    return shootingHandler->object().forward();
}

void WeaponEffectHandler::hide() { setActiveIfAny(shootingEffect, false); }

}  // namespace corvane
