/*
 * Extends the attack cycle to weapons that fire projectiles, with a clip to reload or an
 * `OverheatHandler` to limit them. The base class decides when to attack; `delayedAttack` then
 * refuses the shot if the gun is overheated or the clip is empty, and otherwise creates the
 * bullet. After the base update, each frame advances the reload, moves the targeting ring and may
 * start an idle reload. `_ammo`, `_isReloading` and `_reloadStamp` carry the reload between these
 * steps.
 */
#include "combat/attack/shooting_handler.h"

#include <algorithm>

#include "combat/attack/overheat_handler.h"
#include "combat/controls/controls_type.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/image.h"
#include "shell/audio/hearing.h"
#include "skills/weapons/weapon_config.h"
#include "state/game_data.h"

namespace corvane {
namespace {

bool firesByButton() {
    // Without game data, the answer is no.
    const Ref<GameData> hub = GameData::Instance();
    return hub && hub->getControlsType() == ControlsType::CONTROLS_STICK_ATTACK_BUTTON;
}

}  // namespace

void ShootingHandler::describe(Type<ShootingHandler>& type) {
    type.base<AttackHandler>();
    DESCRIBE_FIELDS(type, bulletSpawn, bulletSpawnShort, bulletSpawns, shootForward, isDamageFromGear);
    DESCRIBE_FIELDS(type, isOverheatSystemAvaible, autoReloadAfterSeconds, reloadIndicator, reloadIndicatorBase,
                    targetingIndicatorPrefab);
    DESCRIBE_FIELDS(type, EnableAudioAttenuationOnPlayerDistance, AttenuationVolumeRangeMin, AttenuationVolumeRangeMax);
    DESCRIBE_STATE(type, _ammo, _isReloading);
}

void ShootingHandler::onStart() {
    // Must come before the base `onStart`, which calls `equipWeapon`; that passes the weapon's row
    // to the overheat handler only if it has been found.
    if (isOverheatSystemAvaible) _overheatHandler = find<OverheatHandler>();
    AttackHandler::onStart();
    if (getSpecs().isMeleeAttack) Debug::LogError("Assigned a melee attack for a ranged attack handler!", object());
    _targetingRing.create(targetingIndicatorPrefab);
}

// Neither would be hidden by anything else once the updates and routines have stopped.
void ShootingHandler::onDisable() {
    _targetingRing.hide();
    setActiveIfAny(_weaponMuzzleFlash, false);
}

void ShootingHandler::onDestroy() { _targetingRing.remove(); }

void ShootingHandler::reset() {
    AttackHandler::reset();
    // The first reset comes from `onCreate`, before a weapon is equipped. `refillClip` would then
    // load one early through `getSpecs`.
    if (hasWeapon()) refillClip();
    if (reloadIndicator) reloadIndicator->setFillAmount(1);
    _isReloading = false;
    _reloadStamp = -1;
}

void ShootingHandler::equipWeapon(const WeaponSpecs* row) {
    // Goes first, because all the steps below read the new weapon's copy.
    AttackHandler::equipWeapon(row);
    if (!isWeaponPoolCreated && isActiveWeapon(getSpecs())) addProjectilesToPool();
    refillClip();
    showReloadIndicator();
    createMuzzleFlash();
    if (_overheatHandler) _overheatHandler->Initialization(getSpecs());
}

void ShootingHandler::addProjectilesToPool() {
    // Takes the table's own row and not this unit's copy, so the pool size is written where other
    // users of the row see it.
    WeaponSpecs* row = WeaponConfig::getSpecs(weaponId);
    if (!row || row->resourcePath.empty()) return;
    row->poolSize = row->initialPoolSize;
    WeaponConfig::AddNewElementsToPool(*row);
    // Not reached when the row or its path is missing, so the next `equipWeapon` tries again.
    isWeaponPoolCreated = true;
}

void ShootingHandler::createMuzzleFlash() {
    // Comes before the check below, so that changing to a weapon without a flash also removes the
    // old one.
    destroy(std::exchange(_weaponMuzzleFlash, nullptr));
    const WeaponSpecs& weapon = getSpecs();
    if (!weapon.isWeaponWithMuzzleFlash) return;
    const Ref<SceneObject> flashTemplate = loadTemplate(weapon.muzzleFlashPath);
    if (!flashTemplate) {
        Debug::LogError("There is no muzzle flash at '" + weapon.muzzleFlashPath + "'", object());
        return;
    }
    _weaponMuzzleFlash = instantiate(flashTemplate, bulletSpawn ? bulletSpawn : Ref(object()));
    _weaponMuzzleFlash->setActive(false);
    _weaponMuzzleFlash->setLocalPosition({});
    _weaponMuzzleFlash->setLocalRotation({});
}

void ShootingHandler::setTarget(Ref<SceneObject> target) {
    // A unit as target replaces an earlier target point.
    _attackTargetPosition.reset();
    AttackHandler::setTarget(target);
    _targetCollider = target ? target->find<Collider>() : nullptr;
    if (!target) _targetingRing.hide();
}

void ShootingHandler::setTarget(Vec3 point) {
    setTarget(nullptr);
    // Has to follow the call above, which clears the point.
    _attackTargetPosition = point;
}

// Needs a target: without a collider, `getTarget()` is dereferenced unchecked.
Vec3 ShootingHandler::targetCenter() const {
    return _targetCollider ? _targetCollider->bounds().center : getTarget()->position();
}

bool ShootingHandler::isAttacking() const {
    const bool isCooling = _overheatHandler && _overheatHandler->IsCooling();
    // While reloading or cooling the unit does not count as attacking, so its turning part follows
    // the target only with `keepRotated`.
    return !_isReloading && !isCooling && AttackHandler::isAttacking();
}

void ShootingHandler::onUpdate() {
    AttackHandler::onUpdate();
    updateReload();
    updateTargetingRing();
    reloadWhenIdle();
}

void ShootingHandler::updateTargetingRing() {
    if (!_targetingRing.exists()) return;
    if (const Ref<SceneObject> target = getTarget()) return _targetingRing.showOn(*target);

    // With a fire button, the ring shows what a press would shoot at.
    if (firesByButton() && isTargetingAllowed() && !isFiring()) {
        const Ref<SceneObject> closest = getClosestTarget();
        return closest ? _targetingRing.showOn(*closest) : _targetingRing.hide();
    }
    _targetingRing.forgetLostTarget();
    _targetingRing.hide();
}

float ShootingHandler::getReloadTime() const { return getSpecs().reloadTime; }

void ShootingHandler::startReload(bool instant) {
    _isReloading = true;
    _ammo = 0;
    // Fixed for this reload, so a later change of the reload time does not shift its end.
    _reloadTime = getReloadTime();
    // An instant reload is dated back by its full length, so `updateReload` finishes it as soon as
    // the clock moves on.
    _reloadStamp = instant ? Time::now() - _reloadTime : Time::now();
    showReloadIndicator();
}

void ShootingHandler::updateReload() {
    if (!_isReloading) {
        // The cast keeps the fraction: 7 of 20 rounds fill 0.35 of the indicator.
        if (reloadIndicator) reloadIndicator->setFillAmount(static_cast<float>(_ammo) / getSpecs().clipSize);
        return;
    }
    const float elapsed = Time::now() - _reloadStamp;
    if (reloadIndicator) reloadIndicator->setFillAmount(elapsed / _reloadTime);
    if (elapsed > _reloadTime) {
        refillClip();
        // Dated back by one interval, so that with an interval modifier of at most 1 the gun can
        // fire at once. It also restarts the idle time that `reloadWhenIdle` measures.
        _attackStamp = Time::now() - getSpecs().firerate;
        showReloadIndicator();
    }
}

void ShootingHandler::reloadWhenIdle() {
    // A setting of 0 or less turns idle reloading off.
    if (_isReloading || autoReloadAfterSeconds <= 0) return;
    // With a clip of 20, a reload starts at 9 rounds but not at 10.
    if (Time::now() - _attackStamp > autoReloadAfterSeconds && _ammo < getSpecs().clipSize / 2) startReload(false);
}

void ShootingHandler::refillClip() {
    _isReloading = false;
    _ammo = getSpecs().clipSize;
}

void ShootingHandler::showReloadIndicator() {
    if (reloadIndicatorBase && !isOverheatSystemAvaible) reloadIndicatorBase->setActive(true);
}

// Unlike the base version it goes on without a target, which lets the unit fire at a point or
// straight ahead.
Routine ShootingHandler::delayedAttack() {
    co_await seconds(_contactDelay);
    if (_overheatHandler && _overheatHandler->IsOverheat()) co_return;
    // A clip size of 0 means that the weapon needs no ammunition.
    if (!isOverheatSystemAvaible && _ammo < 1 && getSpecs().clipSize > 0) {
        // Repeated attempts with an empty clip must not restart a reload that is under way.
        if (!_isReloading) startReload(false);
        co_return;
    }
    aimAheadWithoutTarget();
    createBullet();
    // Opens the burst at the first shot that really leaves, not at an attempt refused above.
    if (!_isAttackStarted) attackStarted();
}

void ShootingHandler::playAttackSound(bool hasFixedVolume, float volume) {
    if (_isReloading) return;
    const std::optional<Vec3> hero = EnableAudioAttenuationOnPlayerDistance ? hearing::heroPosition() : std::nullopt;
    if (!hero) return AttackHandler::playAttackSound(hasFixedVolume, volume);

    const float squaredDistance = (*hero - object().position()).lengthSquared();
    const float loudness = hearing::volumeAt(squaredDistance, AttenuationVolumeRangeMin, AttenuationVolumeRangeMax);
    // The volume becomes a share of the close one. It is passed as fixed because the distance is
    // already counted, and the base class would otherwise fade the sound by its own rule.
    AttackHandler::playAttackSound(true, loudness / hearing::kCloseVolume);
}

}  // namespace corvane
