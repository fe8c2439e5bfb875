/*
 * Turns physics contacts into damage, effects and the projectile's end. First contacts and timed
 * repeats both run through collidedWith, which skips units of its own side, damages others through
 * hitUnit, lets the reaction act, and then passes on, ricochets or calls remove. takeForce weakens
 * the shove through one clock that all projectiles share.
 */
#include "combat/projectiles/bullet_handler.h"

#include "combat/attack/attack_handler.h"
#include "combat/health/health_handler.h"
#include "combat/movement/movement_handler.h"
#include "combat/pooled_effects.h"
#include "combat/projectiles/bullet_hit_reaction.h"
#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "level/session/level_info.h"
#include "shell/audio/audio_manager.h"
#include "state/utils.h"

namespace corvane {

namespace {

constexpr float kCriticalModifier = 1.1f;
constexpr float kGroundEffectChance = 0.1f;
constexpr Vec3 kFacingUp{-90, 0, 0};

constexpr float kRicochetRadius = 5;
/// Nearer units are taken for the one that was just hit.
constexpr float kRicochetMinSquaredDistance = 2;
constexpr int kRicochetWidestTurn = 90;

/// One clock for all projectiles: only the first hit after a lull shoves with its full force.
struct BulletForceClock {
    static constexpr float timeWithoutForce = 0.5f;
    float bulletForceTimeStamp = 0;
};

}  // namespace

void BulletHandler::onTriggerEnter(Collider& other) {
    collidedWith(other.object());
    if (effectAfterBulletOnGround != PoolIds::POOLED_UNNASSIGNED) leaveGroundEffect(other.object());
}

void BulletHandler::onCollisionEnter(const Collision& collision) { collidedWith(collision.object()); }

void BulletHandler::onTriggerStay(Collider& other) { repeatHit(other.object()); }

void BulletHandler::onCollisionStay(const Collision& collision) { repeatHit(collision.object()); }

void BulletHandler::repeatHit(SceneObject& other) {
    if (!staticBullet || Time::now() - lastFire <= fireRate) return;
    lastFire = Time::now();
    collidedWith(other);
}

void BulletHandler::collidedWith(SceneObject& other) {
    const Ref<HealthHandler> health = other.find<HealthHandler>();
    // Scenery has no HealthHandler and goes on from here; a unit of the projectile's own side ends
    // the contact before any damage, reaction or effect.
    if (health && health->type == type) return;

    const bool needsSound = !health || hitUnit(*health);
    if (hitReaction) {
        if (health && owner) owner->enemyHit();
        hitReaction->react(other);
    }
    if (other.hasTag("Bullet")) return;

    hitFx.showAt(object().position());
    // Penetration counts for units alone: scenery has no health and still stops the projectile or
    // makes it ricochet.
    if (health && shouldPenetrate()) return;
    if (shouldRicochet()) {
        ricochet();
    } else {
        remove();
    }
    if (needsSound) playSoundAt(hitSound, object());
}

bool BulletHandler::hitUnit(HealthHandler& health) {
    if (movementHandler) movementHandler->setTarget(Ref<SceneObject>());
    const float modifier = getDmgModifier(health.object());
    // The modifier must be strictly above 1.1, and only the default type is changed. This happens
    // before the reaction runs, so DamageSplit and DamegeShotgun can pass the critical type on.
    if (modifier > kCriticalModifier && damageType == DamageType::TYPE_DEFAULT) damageType = DamageType::TYPE_CRITICAL;
    // Leaves before takeForce, so hitting a corpse does not restart the force clock.
    if (health.isDead()) return true;

    const Vec3 force = takeForce();
    if (&health.object() != getOwner().get()) {
        health.getHit(force, modifier * damage, damageType, getOwner(), isDamageFromGear, GetSourceID());
    }
    return !health.playBulletHitSound();
}

Vec3 BulletHandler::takeForce() {
    // The stamp moves on every call, so steady fire holds the full force back. With a BulletForce
    // of 8 for each shot and hits at 10, 10.3 and 10.6 seconds after a lull, the first shoves with
    // 8 and the others with 1.
    const float lastHit = std::exchange(runState<BulletForceClock>().bulletForceTimeStamp, Time::now());
    if (BulletForce < 1 || Time::now() - lastHit < BulletForceClock::timeWithoutForce) BulletForce = 1;
    return object().forward() * BulletForce * Utils::FORCE_LOW;
}

void BulletHandler::ricochet() {
    const Vec3 position = object().position();
    for (const ObjectInfo& unit : LevelInfo::Instance()->getObjectsInArea(position, kRicochetRadius)) {
        if (!unit.isOfType(HealthType::TYPE_HOSTILE)) continue;
        // The first match in the list is taken, not the nearest. The limit is squared, so units
        // within about 1.41 are skipped.
        if (distanceSquared(unit.obj->position(), position) <= kRicochetMinSquaredDistance) continue;
        movementHandler->setTarget(unit.obj);
        return;
    }
    const auto turn = static_cast<float>(Random::range(-kRicochetWidestTurn, kRicochetWidestTurn));
    movementHandler->setTarget(position + Quat::angleAxis(turn, Vec3::up()) * object().forward());
}

void BulletHandler::leaveGroundEffect(const SceneObject& ground) const {
    const std::string& tag = ground.tag();
    if (contains(ground.name(), "Player") || contains(tag, "Enemy") || contains(tag, "Objective Indicator")) return;
    if (!Random::chance(kGroundEffectChance)) return;

    const Ref<SceneObject> effect = placeFromPool(effectAfterBulletOnGround, ground.position().flat());
    if (effect) effect->setLocalEulerAngles(kFacingUp);
}

}  // namespace corvane
