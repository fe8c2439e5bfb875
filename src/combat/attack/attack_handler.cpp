/*
 * Runs a unit's attack cycle. Every frame `onUpdate` drops a dead or inactive target, checks the
 * block, the fire interval, the trigger and the range, then measures the aim and calls `attack`.
 * That starts the clip, the sound and `delayedAttack`, which waits for the point of contact and
 * strikes if the target is still within the longer reach of a blow. `_attackStamp` ties these
 * together, since both `isFiring` and `isAttacking` count from it. `onStart` has to come first, as
 * it supplies the collider radius, the weapon copy and the clip timings.
 */
#include "combat/attack/attack_handler.h"

#include "combat/attack/attack_target.h"
#include "combat/difficulty_scaling.h"
#include "combat/health/health_handler.h"
#include "combat/unit_shape.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "level/session/level_info.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/sound_config.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/weapons/weapon_config.h"
#include "state/game_data.h"

namespace corvane {
namespace {

// Degrees by which the aim may be off.
constexpr float kRangedAimTolerance = 2.5f;
// Accepts the whole half in front: 89 degrees passes, while exactly 90 fails because the
// comparison is strict.
constexpr float kMeleeAimTolerance = 90;
/// Times the range, so that a small step back does not dodge a blow.
constexpr float kBlowReach = 1.5f;

std::unique_ptr<WeaponSpecs> copyOf(const WeaponSpecs* row, WeaponIds id, SceneObject& unit) {
    if (row) return std::make_unique<WeaponSpecs>(*row);
    Debug::LogError("The weapon table has no row for " + enumName(id), unit);
    auto harmless = std::make_unique<WeaponSpecs>();
    harmless->id = id;
    return harmless;
}

}  // namespace

void AttackHandler::describe(Type<AttackHandler>& type) {
    DESCRIBE_FIELDS(type, weaponId, damageBase, damageScalesWithDifficulty, damageScalesInMultiplayer,
                    customDamageMultiplier, attackIntervalModifier, allowAttack);
    DESCRIBE_FIELDS(type, attackAnimation, attackAnimationSpeed, attackContactDelay, attackIsLooping, attackSound,
                    attackSoundDelay);
    DESCRIBE_FIELDS(type, rotatedTransform, keepRotated, maxAngleDelta);
    DESCRIBE_STATE(type, dmgModifier, preventAttacks, _attackTarget);
}

AttackHandler::AttackHandler() = default;
// Defined here because the header only declares `WeaponSpecs`, and a `unique_ptr` needs the full
// type to delete it.
AttackHandler::~AttackHandler() = default;

// Also runs from `onCreate`, before `onStart` has equipped anything, so it must not count on a
// weapon. An equipped copy, including a range set by `setRange`, survives it.
void AttackHandler::reset() {
    updateDamageModifier();
    preventAttacks = false;
    _attackStamp = -1;
    setTarget(nullptr);
}

void AttackHandler::onStart() {
    _collider = find<Collider>();
    _selfColliderRadius = colliderRadiusOf(object());
    _forceFire = false;
    _attackStamp = -1;
    // A virtual call, so a subclass's `equipWeapon` already runs at this point. Whatever it uses
    // must be ready before this method is called.
    equipWeapon(WeaponConfig::getSpecs(weaponId));
    if (rotatedTransform) _localForward = rotatedTransform->forward();
    setUpAnimation();
}

// Without a clip or a player both times stay 0: `isAttacking` is then never true, and the blow has
// no contact delay.
void AttackHandler::setUpAnimation() {
    if (attackAnimation.empty()) return;
    _animation = findInChildren<ClipPlayer>();
    if (!_animation) {
        Debug::LogWarning("Attack animation is set but cannot be played as the Animation component is missing.",
                          object());
        return;
    }
    _animation->setSpeed(attackAnimation, attackAnimationSpeed);
    // The speed is a divisor and must not be 0. A clip of 1.2 seconds at speed 2 lasts 0.6, and
    // with a contact share of 0.5 the blow lands after 0.3.
    _attackDuration = _animation->length(attackAnimation) / attackAnimationSpeed;
    _contactDelay = _attackDuration * attackContactDelay;
}

void AttackHandler::equipWeapon(const WeaponSpecs* row) {
    _specs = copyOf(row, weaponId, object());
    weaponId = _specs->id;
    // Makes `GetWeaponSkillID` look the id up again for the new weapon.
    weaponStringID.clear();
}

// Fills the copy on first use, which is why `_specs` is mutable. The reference points into that
// copy and dies with the next `equipWeapon`.
const WeaponSpecs& AttackHandler::getSpecs() const {
    if (!_specs) _specs = copyOf(WeaponConfig::getSpecs(weaponId), weaponId, object());
    return *_specs;
}

float AttackHandler::getRange() const { return getSpecs().range; }

void AttackHandler::setRange(float range) {
    // Called only to make sure the copy exists before it is written to. The table's row stays as
    // it was, and the next `equipWeapon` discards the change.
    getSpecs();
    _specs->range = range;
}

float AttackHandler::getDamage() const { return getSpecs().damage; }

void AttackHandler::SetCustomDamageMultiplier(float factor) {
    customDamageMultiplier = factor;
    updateDamageModifier();
}

// Later changes to `damageBase` or the scaling flags have no effect until this runs again. A base
// of 2, a custom factor of 1.5 and a scaling of 1 give 3.
void AttackHandler::updateDamageModifier() {
    dmgModifier =
        customDamageMultiplier * damageScaling(damageScalesWithDifficulty, damageScalesInMultiplayer) * damageBase;
}

// The first answer is kept until another weapon is equipped, even if it is only the row's name
// because no skill was found.
const std::string& AttackHandler::GetWeaponSkillID() {
    if (!weaponStringID.empty()) return weaponStringID;

    weaponStringID = enumName(weaponId);
    if (const Ref<GameData> hub = GameData::Instance(); hub && hub->getSkills()) {
        if (const AssetRef<Skill>* skill = hub->getSkills()->SkillAssociatedSpecsIdDictionary.get(weaponStringID)) {
            weaponStringID = (*skill)->Id;
        }
    }
    return weaponStringID;
}

void AttackHandler::setTarget(Ref<SceneObject> target) {
    _attackTarget = target;
    if (target) {
        _attackTargetColliderRadius = colliderRadiusOf(*target);
        _targetAttackTarget = target->find<AttackTarget>();
        _targetHealthHandler = target->find<HealthHandler>();
    }
    // A limited turn continues from `_localForward`, so it must start from where the part points
    // now.
    if (rotatedTransform) _localForward = rotatedTransform->forward();
}

Ref<SceneObject> AttackHandler::getClosestTarget() const {
    const Ref<LevelInfo> registry = LevelInfo::Instance();
    // The collider is found in `onStart`, so before that there is no target to find.
    if (!registry || !_collider) return {};

    const Vec3 eye = _collider->bounds().center;
    const auto bestOf = [&](HealthType side) {
        return registry->findClosestPriorityAdjusted(eye, true, side, getRange());
    };
    const Ref<SceneObject> enemy = bestOf(HealthType::TYPE_HOSTILE);
    // Neutral units are searched only when no hostile one was found.
    return enemy ? enemy : bestOf(HealthType::TYPE_NEUTRAL);
}

// A unit without an `AttackTarget` counts as priority 0.
bool AttackHandler::isZeroPriority() const { return !_targetAttackTarget || _targetAttackTarget->defaultPriority == 0; }

bool AttackHandler::isInAttackRange(Ref<SceneObject> target) const {
    if (!target) return false;
    // A range of 5 with radii of 0.5 and 1 reaches 6.5 between the two positions.
    const float reach = getSpecs().range + _selfColliderRadius + colliderRadiusOf(*target);
    return distance(object().position(), target->position()) < reach;
}

bool AttackHandler::isTargetWithinBlow() const {
    if (!_attackTarget) return false;
    // With the same range of 5 and radii of 0.5 and 1, this reaches 7.5 + 1.5 = 9, so a target at
    // 8 is still hit though no attack would begin there.
    const float reach = getSpecs().range * kBlowReach + _attackTargetColliderRadius + _selfColliderRadius;
    return distance(object().position(), _attackTarget->position()) < reach;
}

bool AttackHandler::isAllowedAttackAngle() const {
    const float tolerance = getSpecs().isMeleeAttack ? kMeleeAimTolerance : kRangedAimTolerance;
    // The lower bound rejects the -1 that stands for no measurement.
    return _currentAttackAngle >= 0 && _currentAttackAngle < tolerance;
}

bool AttackHandler::isFiring() const {
    // The row's `firerate` is a time between attacks, not a frequency: 0.5 with a modifier of 2
    // allows one attack a second.
    return _specs && Time::now() - _attackStamp < _specs->firerate * getFirerateModifier();
}

bool AttackHandler::isAttacking() const { return _attackTarget && Time::now() - _attackStamp < _attackDuration; }

void AttackHandler::onUpdate() {
    dropLostTarget();
    // Cleared before the checks, so that an angle from an earlier frame cannot pass for this
    // one's.
    _currentAttackAngle = -1;
    // A forced attack skips the trigger and the range, but still respects `preventAttacks` and the
    // fire interval.
    if (!preventAttacks && !isFiring() && (_forceFire || (allowAttack && isInAttackRange()))) {
        // Cleared before the aim is checked, so one request makes one attempt.
        _forceFire = false;
        _currentAttackAngle = measureAttackAngle();
        if (isAllowedAttackAngle()) attack();
    }
    if (_isAttackStarted) currentAttackDuration += Time::delta();
}

void AttackHandler::dropLostTarget() {
    if (!_attackTarget) return;
    if (!_attackTarget->isActive() || (_targetHealthHandler && _targetHealthHandler->isDead())) setTarget(nullptr);
}

float AttackHandler::measureAttackAngle() const {
    // Without a turning part or a target there is nothing to aim, and 0 lets the attack through.
    if (!rotatedTransform || !_attackTarget) return 0;
    const Vec3 toTarget = _attackTarget->position() - rotatedTransform->position();
    // Both directions are flattened, so a difference in height does not spoil the aim.
    return angle(toTarget.flat(), rotatedTransform->forward().flat());
}

void AttackHandler::attack() {
    if (_animation) {
        _animation->play(attackAnimation);
        // Rewinds the clip so that it shows from its start even if the last attack's clip is still
        // playing.
        if (!attackIsLooping) _animation->setTime(0);
    }
    start(delayedAttack());
    // Stamped at the start and not at contact, so the contact delay does not lengthen the fire
    // interval.
    _attackStamp = Time::now();
    playAttackSound(false, 1);
}

Routine AttackHandler::delayedAttack() {
    co_await seconds(_contactDelay);
    // The target may be lost during the wait; the attack then ends without a hit or a callback.
    if (!_attackTarget) co_return;
    if (isTargetWithinBlow()) hitTarget(getDamage() * dmgModifier, GetWeaponSkillID());
    attackCallback();
}

// Does not check `_attackTarget` itself: `setTarget(nullptr)` leaves the last health handler in
// place, so callers check first, here through `isTargetWithinBlow`. A target without health takes
// nothing.
void AttackHandler::hitTarget(float damage, std::string_view sourceId) {
    if (_targetHealthHandler)
        _targetHealthHandler->getHit({}, damage, getSpecs().damageType, object(), false, sourceId);
}

void AttackHandler::attackEnded() {
    _isAttackStarted = false;
    currentAttackDuration = 0;
}

void AttackHandler::onLateUpdate() {
    if (!rotatedTransform || !_attackTarget || !(keepRotated || isAttacking())) return;

    const Vec3 toTarget = (_attackTarget->position() - rotatedTransform->position()).normalized();
    // At 90 degrees a second, a frame of 0.02 seconds turns at most 1.8 degrees. The turn builds
    // on `_localForward` and not on the part's own direction, so other movement of the part does
    // not disturb its progress.
    _localForward =
        maxAngleDelta < 0 ? toTarget : rotateTowards(_localForward, toTarget, maxAngleDelta * Time::delta());
    rotatedTransform->lookAlong(_localForward);
}

void AttackHandler::playAttackSound(bool hasFixedVolume, float volume) {
    if (attackSound != SoundIds::SOUND_NONE) start(playSoundLater(attackSound, hasFixedVolume, volume));
}

Routine AttackHandler::playSoundLater(SoundIds sound, bool hasFixedVolume, float volume) {
    co_await seconds(attackSoundDelay);
    // Fetched after the delay, since the manager may have gone in the meantime.
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (!audio) co_return;

    if (!hasFixedVolume) {
        // `volume` is not used on this path.
        audio->playSoundAttenuated(sound, object());
    } else if (SoundSpecs* row = SoundConfig::getSpecs(sound)) {
        audio->playSound(*row, false, volume);
    } else {
        Debug::LogError("The sound table has no row for " + enumName(sound), object());
    }
}

}  // namespace corvane
