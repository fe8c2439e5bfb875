/*
 * Adds a ranged lava shot and a ground effect for melee swings to the common enemy behaviour. Each
 * update first considers a shot; once one is fired, the base update is held back for a while so
 * that the golem stands still, and otherwise the base runs and the melee swing is watched. The
 * projectile comes from the weapon pool that onStart() prepares, and two timestamps pace the
 * checks and the shots.
 */
#include "enemies/kinds/lava_golem_ai.h"

#include "combat/attack/attack_handler.h"
#include "combat/movement/movement_handler.h"
#include "combat/projectiles/bullet_handler.h"
#include "combat/unit_shape.h"
#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "shell/audio/audio_manager.h"
#include "skills/weapons/weapon_config.h"

namespace corvane {
namespace {

constexpr float kSecondsBetweenLavaChecks = 0.2f;
constexpr float kLavaWindUpSeconds = 0.65f;

}  // namespace

void LavaGolemAI::describe(Type<LavaGolemAI>& type) {
    type.base<AIHandler>();
    DESCRIBE_FIELDS(type, meleeAttackFx, meleeAttackFxDelay, lavaAttackWeaponId, lavaAttackAnimation, lavaAttackSpawn,
                    lavaAttackMinDistance, lavaAttackMaxDistance, lavaAttackDelay, lavaAttackAimationDuration);
    DESCRIBE_FIELDS(type, RangeAttackSoundId, RangeAttackSoundDelay, RangeAttackSoundProbability);
}

void LavaGolemAI::onStart() {
    AIHandler::onStart();
    // Measured while the effect is still where it was placed. It then moves up to the golem's own
    // parent, so the golem's later steps and turns no longer drag it along.
    _meleeAttackFxDistance = distance(object().position(), meleeAttackFx->position());
    meleeAttackFx->setParent(object().parent());

    _weaponSpecs = WeaponConfig::getSpecs(lavaAttackWeaponId);
    // _weaponSpecs stays null here, so isReady is never true and the golem fights on with its
    // fists alone.
    if (!_weaponSpecs) return Debug::LogError("The weapon table has no row for " + enumName(lavaAttackWeaponId));
    _weaponSpecs->poolSize = _weaponSpecs->initialPoolSize;
    WeaponConfig::AddNewElementsToPool(*_weaponSpecs);
}

void LavaGolemAI::reset() {
    AIHandler::reset();
    _lavaAttackCheckTimestamp = 0;
    // Zero puts the last shot at the start of the clock, so once the clock has passed
    // lavaAttackDelay a reset golem need not wait to shoot.
    _lavaAttackTimestamp = 0;
    meleeAttackFx->setActive(false);
}

void LavaGolemAI::onUpdate() {
    if (!_lockInternalState && Time::now() >= _lavaAttackCheckTimestamp) considerLavaShot();
    // A shot begun on the line above already holds the base back in this same update. With the
    // defaults, a shot at second 10 holds it until 11, and the next shot can come at 13 at the
    // earliest.
    if (Time::now() - _lavaAttackTimestamp < lavaAttackAimationDuration) return;
    AIHandler::onUpdate();
    watchMeleeSwing();
}

void LavaGolemAI::considerLavaShot() {
    _lavaAttackCheckTimestamp = Time::now() + kSecondsBetweenLavaChecks;
    const Ref<SceneObject> target = _attackHandler->getTarget();
    const bool isReady = _weaponSpecs && Time::now() - _lavaAttackTimestamp >= lavaAttackDelay;
    if (!target || !isReady || _attackHandler->isAttacking() || !isWithinLavaRange(*target)) return;

    _lavaAttackTimestamp = Time::now();
    setFighting(false);
    _attackHandler->stopRoutines();
    // The golem gives up its pursuit here, but the local reference still holds the target for the
    // shot and for the turn towards it.
    pursue(nullptr, _targetPriority);
    _animation->play(lavaAttackAnimation);
    start(shootLava(target));
    object().lookAlong((target->position() - object().position()).flat());
}

bool LavaGolemAI::isWithinLavaRange(const SceneObject& target) const {
    // Compares squares, both ends included: the default range of 4.5 to 12 becomes 20.25 to 144,
    // so a target 10 away, at 100, qualifies.
    const float squaredGap = distanceSquared(object().position(), target.position());
    return squaredGap >= square(lavaAttackMinDistance) && squaredGap <= square(lavaAttackMaxDistance);
}

Routine LavaGolemAI::shootLava(Ref<SceneObject> target) {
    co_await seconds(kLavaWindUpSeconds);
    // The target may be gone after the wind-up. If it is still there, the shot goes to where it
    // stands now, not to where it stood when the animation began.
    if (!target) co_return;
    launchLava(*target);

    if (RangeAttackSoundId == SoundIds::SOUND_NONE || Random::value() > RangeAttackSoundProbability) co_return;
    if (RangeAttackSoundDelay > 0) co_await seconds(RangeAttackSoundDelay);
    corvane::playSound(RangeAttackSoundId);
}

void LavaGolemAI::launchLava(const SceneObject& target) {
    const Ref<SceneObject> lava = WeaponConfig::getFromPool(lavaAttackWeaponId, false);
    if (!lava) return;
    lava->setPosition(lavaAttackSpawn->position());
    lava->setActive(true);

    // Cannot be null here, since considerLavaShot() starts a shot only when the specs exist.
    const WeaponSpecs& weapon = *_weaponSpecs;
    BulletHandler& bullet = *lava->find<BulletHandler>();
    bullet.init(weapon.projectileSpeed, weapon.bulletForce, weapon.damage * _attackHandler->dmgModifier,
                weapon.damageType, _attackHandler, 0);
    bullet.fireRate = lavaAttackDelay;
    bullet.setTarget(target.position().withY(centerOf(target).y));
}

void LavaGolemAI::watchMeleeSwing() {
    const bool isSwinging = _attackHandler->isAttacking();
    // Reacts to the change from not swinging to swinging, so a swing that lasts many updates
    // starts one effect.
    if (isSwinging && !_meleeAttackFxSpawned) start(showMeleeEffect());
    _meleeAttackFxSpawned = isSwinging;
}

Routine LavaGolemAI::showMeleeEffect() {
    co_await seconds(meleeAttackFxDelay);
    // Placed after the delay, so it follows the position and facing that the golem has when the
    // blow lands.
    meleeAttackFx->setPosition(object().position() + object().forward() * _meleeAttackFxDistance);
    meleeAttackFx->setActive(true);
}

}  // namespace corvane
