/*
 * Carries a unit from its rise to its death. Each update first deals with height and footing, then
 * either kills the unit or decides on its targets, and last plays the spawn or the run and idle
 * clips. Deciding means switching the mover and the attacker on or off and handing them a target,
 * and `_lockInternalState` suspends that during the rise or for a set time. Zero health leads to
 * `kill`, while the callbacks registered on enabling do the counting. `reset` clears the spawn
 * flags, so a unit that is used again goes through its rise once more.
 */
#include "enemies/ai_handler.h"

#include <cmath>

#include "combat/attack/attack_handler.h"
#include "combat/attack/attack_target.h"
#include "combat/health/health_handler.h"
#include "combat/movement/movement_handler.h"
#include "combat/status/status_effect_handler.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "level/session/level_controller.h"
#include "level/session/level_info.h"
#include "shell/audio/audio_manager.h"
#include "state/config/pool_config.h"
#include "state/game_data.h"

namespace corvane {
namespace {

// Measured both upwards and downwards from height 0.
constexpr float kOutOfTheWorldHeight = 1000;
/// More than the depth to which a resting body sinks into the floor.
constexpr float kGroundTolerance = 0.005f;
constexpr float kSecondsBetweenSearches = 0.5f;
constexpr float kAlertRadius = 4;

// The member pointer picks which rating is read. A unit without an `AttackTarget` rates 0, which
// in `attackedBy` is too low to draw an ally whose own priority is 0.
int priorityOf(const SceneObject& unit, int AttackTarget::* priority) {
    const Ref<AttackTarget> rating = unit.find<AttackTarget>();
    return rating ? (*rating).*priority : 0;
}

// Existing is not enough: a target that is switched off, has no enabled health or has none left
// counts as lost, so that a new one is looked for.
bool isValidTarget(Ref<SceneObject> target) {
    if (!target || !target->isActive()) return false;
    const Ref<HealthHandler> health = target->find<HealthHandler>();
    return health && health->isEnabled() && health->getHealth() > 0;
}

}  // namespace

void AIHandler::describe(Type<AIHandler>& type) {
    DESCRIBE_FIELDS(type, isAnimationControllerActive, runAnimationSpeed, run, idle, spawn, spawnEffect,
                    SpawnSoundEffect, SpawnSoundEffectProbability, BossModeScaler, enemyId, recordKillFlag, deathSound);
    DESCRIBE_STATE(type, _targetPriority, _spawnFinished, _lockInternalState);
}

void AIHandler::onCreate() {
    // Looked up this early because `onEnable` already needs it.
    _rigidBody = find<RigidBody>();
    currentAnimator = findInChildren<Animator>();
    if (currentAnimator && !isAnimationControllerActive) currentAnimator->setEnabled(false);
}

void AIHandler::onEnable() {
    // Frees the height that `pinWhenGrounded` froze in an earlier life, so that the unit can fall
    // to the floor again.
    if (_rigidBody) _rigidBody->setFrozenPosition(without(_rigidBody->frozenPosition(), Axes::y));
    // A box 2 high whose centre lies 0.25 above the pivot gives 1 - 0.25 = 0.75, the height at
    // which the pivot rests. Without a box the value is left alone, 0 at first.
    if (const Ref<BoxCollider> box = find<BoxCollider>()) _groundedY = box->size().y / 2 - box->center().y;

    _healthHandler = find<HealthHandler>();
    if (!_healthHandler) return;
    // Added on enabling and dropped on disabling, so that a unit that is switched on again does
    // not count its death twice.
    _healthHandler->addOnDeathCallback({this, &AIHandler::recordKillEvent});
    _healthHandler->addOnDeathCallback({this, &AIHandler::CheckStarCondition});
}

void AIHandler::onDisable() { dropDeathCallbacks(); }

void AIHandler::onStart() {
    if (_healthHandler) _healthHandler->attackedCallback = {this, &AIHandler::attackedBy};
    _attackHandler = find<AttackHandler>();
    _movementHandler = find<MovementHandler>();
    _statusHandler = find<StatusEffectHandler>();
    _animation = findInChildren<ClipPlayer>();
    _collider = find<Collider>();
    // Has to follow the lookups above, since the speed reaches the run clip only once both the
    // mover and the clip player are known.
    setRunAnimationSpeed(runAnimationSpeed);

    _lastTargetCheckStamp = 0;
    _lockInternalState = false;
    // Done once per component. The flag also tells `beginSpawn` that the pool may be asked for the
    // effect.
    if (!isPoolCreated && spawnEffect != PoolIds::POOLED_UNNASSIGNED) {
        PoolConfig::addOnDemand(spawnEffect);
        isPoolCreated = true;
    }
}

void AIHandler::reset() {
    countNewLife();
    _spawnPlayed = false;
    _spawnFinished = false;
    // Before the first start too, or the unit would be seen standing for a frame before it rises.
    if (!_animation) _animation = findInChildren<ClipPlayer>();
    if (_animation) {
        _animation->stop();
        _animation->play(spawn);
    }
    // A timed lock left over from the former life would otherwise release the new one in the
    // middle of its rise.
    _stateRoutine.stop();
    if (_rigidBody) _rigidBody->setVelocity({});
}

void AIHandler::onUpdate() {
    // Comes before the health check, so that the zero health it sets can lead to `kill` in the
    // same frame.
    removeIfOutOfTheWorld();
    pinWhenGrounded();
    if (_healthHandler && _healthHandler->isDead()) {
        kill();
    } else if (!_lockInternalState) {
        decide();
    }

    // Comes after the decision, which in the first frame may have switched the mover and the
    // attacker on. With a spawn clip to play, `beginSpawn` switches them off again.
    if (!_spawnPlayed) beginSpawn();
    if (_spawnFinished) {
        animate();
    } else {
        finishSpawnWhenRisen();
    }
}

void AIHandler::removeIfOutOfTheWorld() {
    if (std::abs(object().position().y) <= kOutOfTheWorldHeight) return;
    if (_healthHandler) {
        // Leaves the rest to the ordinary death in `onUpdate`, with its sound and callbacks. A
        // unit without health can only be switched off.
        _healthHandler->setHealth(0);
    } else {
        object().setActive(false);
    }
}

void AIHandler::pinWhenGrounded() {
    if (!_rigidBody || includes(_rigidBody->frozenPosition(), Axes::y) || !isGrounded()) return;
    // Removes the last trace of sinking or floating before the height is frozen, as the error
    // would otherwise stay for the rest of this life.
    object().setPosition(object().position().withY(_groundedY * object().localScale().y));
    _rigidBody->setFrozenPosition(_rigidBody->frozenPosition() | Axes::y);
}

// The floor is taken to lie at height 0. With a `_groundedY` of 0.75 and a scale of 2 the pivot
// belongs at 1.5, so 1.504 counts as grounded and 1.51 does not.
bool AIHandler::isGrounded() const {
    return std::abs(object().position().y - _groundedY * object().localScale().y) < kGroundTolerance;
}

Vec3 AIHandler::getCenter() const { return _collider ? _collider->bounds().center : object().position(); }

void AIHandler::decide() {
    const bool isHeadingForPoint = _movementHandler && _movementHandler->movementVector;
    // While the mover has a `movementVector` the attacker is not switched on here, but one that is
    // already on stays on.
    if (_attackHandler && !isHeadingForPoint) _attackHandler->setEnabled(true);

    // Nobody stops for a target without priority, and the search for a better one goes on meanwhile.
    const bool isAttacking = _attackHandler && _attackHandler->isAttacking();
    const bool standsToAttack = isAttacking && !_attackHandler->isZeroPriority();
    if (_movementHandler) _movementHandler->setEnabled(!standsToAttack);

    // During an attack only the target's priority matters; otherwise the mover and the attacker
    // must both be provided for.
    const bool isContent = isAttacking ? standsToAttack : hasAllTargets();
    if (!isContent && Time::now() - _lastTargetCheckStamp > kSecondsBetweenSearches) findTarget();
}

// A mover with a `movementVector` needs no target, and neither does an attacker that is switched
// off. The mover is only asked whether it has one, while the attacker's must also be alive.
bool AIHandler::hasAllTargets() const {
    if (_movementHandler && !_movementHandler->movementVector && !_movementHandler->hasTarget()) return false;
    return !_attackHandler || !_attackHandler->isEnabled() || isValidTarget(_attackHandler->getTarget());
}

void AIHandler::findTarget() {
    // Stamped before the search, so that one that finds nobody also waits its half second before
    // the next.
    _lastTargetCheckStamp = Time::now();
    const Ref<LevelInfo> registry = LevelInfo::Instance();
    if (!registry) return;
    if (const Ref<SceneObject> best = registry->findClosestPriorityAdjusted(getCenter(), HealthType::TYPE_FRIENDLY)) {
        pursue(best, priorityOf(*best, &AttackTarget::defaultPriority));
    }
}

// The priority is kept for `attackedBy`, which compares it with that of a later attacker. A null
// target makes both parts let go of theirs.
void AIHandler::pursue(Ref<SceneObject> target, int priority) {
    _targetPriority = priority;
    if (_attackHandler) _attackHandler->setTarget(target);
    if (_movementHandler) _movementHandler->setTarget(target);
}

void AIHandler::attackedBy(Ref<SceneObject> attacker) {
    const Ref<LevelInfo> registry = LevelInfo::Instance();
    if (!attacker || !registry || !_healthHandler) return;

    const Vec3 here = object().position();
    const int priority = priorityOf(*attacker, &AttackTarget::attackerPriority);
    for (const ObjectInfo& ally : registry->getObjectsInArea(here, kAlertRadius)) {
        if (!ally.aiHandler || !ally.isOfType(_healthHandler->type)) continue;
        // The nearer an ally is, the likelier it notices.
        if (distance(ally.obj->position(), here) > Random::range(0.0f, kAlertRadius)) continue;
        if (ally.aiHandler->_targetPriority >= priority || (_attackHandler && _attackHandler->isAttacking())) continue;
        ally.aiHandler->pursue(attacker, priority);
    }
}

void AIHandler::beginSpawn() {
    if (_animation && !spawn.empty()) {
        _animation->play(spawn);
        // Holds until `finishSpawnWhenRisen`. Without a clip nothing is locked, and the spawn can
        // end in the same frame.
        _lockInternalState = true;
        setFighting(false);
    }
    if (isPoolCreated && spawnEffect != PoolIds::POOLED_UNNASSIGNED) {
        if (const Ref<SceneObject> effect = PoolConfig::getFromPool(spawnEffect))
            effect->setPosition(object().position());
    }
    if (SpawnSoundEffect != SoundIds::SOUND_NONE && Random::chance(SpawnSoundEffectProbability)) {
        playSound(SpawnSoundEffect);
    }
    _spawnPlayed = true;
}

void AIHandler::finishSpawnWhenRisen() {
    if (_animation && _animation->isPlaying()) return;
    _spawnFinished = true;
    setFighting(true);
    // Also ends a timed lock that was set during the rise.
    _lockInternalState = false;
}

void AIHandler::setFighting(bool on) {
    if (_movementHandler) _movementHandler->setEnabled(on);
    if (_attackHandler) _attackHandler->setEnabled(on);
}

void AIHandler::animate() {
    const bool canMove = _movementHandler && _movementHandler->isEnabled();
    // Leaves the current clip alone while a unit that cannot move is attacking, or has no attacker
    // at all.
    if (!canMove && (!_attackHandler || _attackHandler->isAttacking())) return;

    const bool isRunning = canMove && _movementHandler->hasTarget() && !_movementHandler->hasReachedTarget();
    if (isAnimationControllerActive) {
        if (currentAnimator) currentAnimator->setBool("IsWalking", isRunning);
    } else if (_animation) {
        _animation->play(isRunning ? run : idle);
    }
}

void AIHandler::stopAnimation() {
    if (isAnimationControllerActive) {
        setAnimatorStopped(true);
    } else if (_animation) {
        _animation->stop();
    }
}

void AIHandler::startAnimation() {
    // Clips need no resuming, because `animate` picks run or idle again in a later update.
    if (isAnimationControllerActive) setAnimatorStopped(false);
}

void AIHandler::setAnimatorStopped(bool stopped) {
    if (!currentAnimator) return;
    currentAnimator->setBool("IsStopped", stopped);
    currentAnimator->setEnabled(!stopped);
}

// The speed is remembered even when it cannot be applied yet; `onStart` passes it in again.
void AIHandler::setRunAnimationSpeed(float speed) {
    runAnimationSpeed = speed;
    if (_movementHandler && _animation && !isAnimationControllerActive) _animation->setSpeed(run, runAnimationSpeed);
}

void AIHandler::lockInternalState(float time) {
    _lockInternalState = true;
    // The latest call wins, even if it is shorter: a lock of 1 second set while 3 are left ends
    // after 1. Without this stop the older wait could release a newer, longer lock too early.
    _stateRoutine.stop();
    _stateRoutine = start(unlockAfter(time));
}

Routine AIHandler::unlockAfter(float time) {
    co_await seconds(time);
    _lockInternalState = false;
}

void AIHandler::kill(bool playDeathSound, bool recordDeath) {
    if (!recordDeath) {
        // The hero's last hit on it still counts for the mission's stars.
        if (_healthHandler) _healthHandler->removeOnDeathCallback({this, &AIHandler::recordKillEvent});
        GameData::Instance()->DecreaseEnemySpawnCount();
    }
    if (isAnimationControllerActive && currentAnimator) currentAnimator->setBool("IsDeath", true);
    if (playDeathSound) playSound(deathSound);

    setFighting(false);
    if (_attackHandler) _attackHandler->stopRoutines();
    // Drops the target but keeps the priority as it was.
    pursue(nullptr, _targetPriority);

    if (_healthHandler) {
        _healthHandler->kill();
    } else {
        object().setActive(false);
    }
    _stateRoutine.stop();
}

void AIHandler::dropDeathCallbacks() {
    if (!_healthHandler) return;
    _healthHandler->removeOnDeathCallback({this, &AIHandler::recordKillEvent});
    _healthHandler->removeOnDeathCallback({this, &AIHandler::CheckStarCondition});
}

void AIHandler::recordKillEvent() {
    if (recordKillFlag) GameData::Instance()->recordKill(enemyId, object());
}

void AIHandler::CheckStarCondition() {
    const Ref<LevelController> level = LevelController::Instance();
    // `_healthHandler` is used unchecked because this callback is only registered once the handler
    // has been found.
    if (level && _healthHandler->isLastDamageFromPlayer) level->AIKillCallback();
}

void AIHandler::playSound(SoundIds sound) const {
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (audio && sound != SoundIds::SOUND_NONE) audio->playSoundAttenuated(sound, object());
}

}  // namespace corvane
