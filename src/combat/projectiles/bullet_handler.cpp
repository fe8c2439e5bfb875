/*
 * Runs a pooled shot from arming to its end: init stores the shot's data and finds the components
 * beside it, setTarget aims the mover, and each update checks whether the flight is over. init has
 * to come before setTarget, which uses the mover that init finds, and before
 * setMaxLifeOfThisFlight, whose value init would undo. The object is reused, so remove puts faded
 * colours back and the next init restores the life span.
 */
#include "combat/projectiles/bullet_handler.h"

#include "combat/attack/attack_handler.h"
#include "combat/explosives/self_exploder.h"
#include "combat/movement/movement_handler.h"
#include "combat/pooled_effects.h"
#include "combat/projectiles/bullet_look_config.h"
#include "combat/projectiles/bullet_of_group.h"
#include "enemies/ai_handler.h"
#include "enemies/enemy_config.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "shell/audio/audio_manager.h"
#include "state/config/pool_config.h"
#include "state/game_data.h"

namespace corvane {

namespace {

constexpr Vec3 kEndOfRangeLift{0, 0.2f, 0};

}  // namespace

void BulletHandler::describe(Type<BulletHandler>& description) {
    DESCRIBE_FIELDS(description, hitSound, type, maxLife, removeOnHit, staticBullet, hitFxPrefab,
                    ColorHitFxDependingOnPlanet, effectAfterBulletOnGround, BulletLookConfig, RootParticleSystem,
                    ChildParticleSystem, EndOfRangeExplosionEffectEnabled, EndOfRangeExplosionEffect,
                    EndOfRangeExplosionSound, overrideSourceType, maxRange, increasePrecision, FadeOutOnRangeEnd,
                    FadeOutStartPoint, FadeOutSpeed, ComponentsToFadeOut);
    DESCRIBE_STATE(description, damage);
}

void BulletHandler::onCreate() {
    hitFx = HitEffect(hitFxPrefab);
    startScale = object().localScale();
}

void BulletHandler::onStart() {
    if (effectAfterBulletOnGround != PoolIds::POOLED_UNNASSIGNED) PoolConfig::addOnDemand(effectAfterBulletOnGround);
}

void BulletHandler::init(float speed, float bulletForce, float hitDamage, DamageType kind, Ref<AttackHandler> shooter,
                         int bulletNr) {
    timestamp = Time::now();
    if (usualMaxLife) maxLife = *std::exchange(usualMaxLife, {});
    StartPosition = object().position();
    damage = hitDamage;
    BulletForce = bulletForce;
    damageType = kind;
    owner = shooter;

    movementHandler = find<MovementHandler>();
    if (movementHandler) movementHandler->speed = speed;
    if (const Ref<IBulletOfGroup> inVolley = find<IBulletOfGroup>()) inVolley->SetNumber(bulletNr);
    hitReaction = find<BulletHitReaction>();
    // Needs owner to be set above, because getOwner reads it.
    if (const Ref<SelfExploder> charge = find<SelfExploder>()) charge->assignOwner(getOwner());
    if (BulletLookConfig) applyLook();
}

void BulletHandler::setMaxLifeOfThisFlight(float seconds) {
    // Only the first call of a flight saves the usual value. With a maxLife of 3, calls with 1 and
    // then 0.5 still leave 3 for init to bring back.
    if (!usualMaxLife) usualMaxLife = maxLife;
    maxLife = seconds;
}

Ref<SceneObject> BulletHandler::getOwner() const { return owner ? &owner->object() : nullptr; }

std::string_view BulletHandler::GetSourceID() const {
    return overrideSourceType.empty() && owner ? owner->GetWeaponSkillID() : overrideSourceType;
}

// An enemy's shot takes the colours of that enemy's planet. Without an owner, an AIHandler or
// specs, the session's planet decides.
PlanetIds BulletHandler::lookPlanet() const {
    const Ref<AIHandler> brain = owner ? owner->find<AIHandler>() : nullptr;
    const EnemySpecs* enemy = brain ? EnemyConfig::getSpecs(brain->enemyId) : nullptr;
    return enemy ? enemy->planet : GameData::Instance()->getSessionPlanet();
}

void BulletHandler::applyLook() {
    const LookConfig* look = BulletLookConfig->lookOn(lookPlanet());
    if (!look) return;
    if (RootParticleSystem) RootParticleSystem->colorOverLife = look->RootGradient;
    if (ChildParticleSystem) ChildParticleSystem->colorOverLife = look->ChildGradient;
    if (ColorHitFxDependingOnPlanet) hitFx.tint(look->HitFxColor);
}

void BulletHandler::setTarget(Vec3 point) {
    movementHandler->setTarget(point);
    object().lookAt(point);
}

void BulletHandler::setTarget(Ref<SceneObject> target) {
    // The mover gets the target first, before it is asked for the time to reach it. Without a lead
    // the method stops after this and does not turn the projectile.
    movementHandler->setTarget(target);
    if (!target || increasePrecision <= 0) return;

    Vec3 point = target->position();
    if (const Ref<MovementHandler> mover = target->find<MovementHandler>()) {
        // With increasePrecision 1, a target moving at 4 units a second along a direction of
        // length one, and 0.5 seconds to go, the aim lands 2 units ahead; a precision of 0.5 makes
        // that 1.
        point += mover->getDirectionVector() * mover->speed * (movementHandler->getTimeToTarget() * increasePrecision);
    }
    setTarget(point);
}

void BulletHandler::onUpdate() {
    if (maxRange > 0) {
        checkRange();
    } else if (Time::now() - timestamp > maxLife) {
        remove();
    }
    if (movementHandler && movementHandler->hasReachedTarget()) movementHandler->setTarget(Ref<SceneObject>());
}

void BulletHandler::checkRange() {
    // This is the straight line from the start, so a curved path may be longer than maxRange.
    const float flown = distance(StartPosition, object().position());
    if (flown >= maxRange) {
        if (EndOfRangeExplosionEffectEnabled) showEndOfRange();
        remove();
    } else if (FadeOutOnRangeEnd && flown >= FadeOutStartPoint * maxRange) {
        // With maxRange 10 and a start point of 0.8, this runs on each update from 8 units up to
        // 10.
        rangeFade.fade(ComponentsToFadeOut, FadeOutSpeed * Time::delta());
    }
}

void BulletHandler::showEndOfRange() {
    placeFromPool(EndOfRangeExplosionEffect, object().position() + kEndOfRangeLift);
    playSoundAt(EndOfRangeExplosionSound, object());
}

void BulletHandler::remove() {
    // Without this, a shot that had begun to fade would start its next flight partly transparent.
    rangeFade.restore(ComponentsToFadeOut);
    object().setActive(false);
}

}  // namespace corvane
