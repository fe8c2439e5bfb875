/*
 * Holds a unit's health and decides what each hit does to it, from the first reaction to its
 * death. A hit passes through getHit, which notes the attacker, tells the listeners, takes the
 * damage, applies stagger or stun, and hands over to the death steps once health is used up.
 * Maximum health comes from the base or a skill, times the scaling factors, and is worked out anew
 * when the owner or the custom multiplier changes. Updates refresh the invulnerability flag that
 * damage is checked against, and drive the bar, the warning sound and the flash.
 */
#include "combat/health/health_handler.h"

#include <algorithm>

#include "combat/difficulty_scaling.h"
#include "combat/health/kill_statistics.h"
#include "combat/hero/character_traits.h"
#include "combat/hero/player_health_handler.h"
#include "combat/status/status_effect_handler.h"
#include "engine/render/renderer.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "level/session/level_controller.h"
#include "level/session/level_info.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"
#include "state/config/pool_config.h"
#include "state/utils.h"
#include "ui/effects/scaleable_effect.h"

namespace corvane {
namespace {

constexpr float kChargeStunSeconds = 1;
constexpr float kDeathEffectHeight = 0.1f;

}  // namespace

void HealthHandler::describe(Type<HealthHandler>& description) {
    DESCRIBE_FIELDS(description, type, healthBase, healthScalesWithDifficulty, healthScalesInMultiplayer,
                    customHealthMultiplier, healthIncreaseSkill);
    DESCRIBE_FIELDS(description, healthBarRoot, healthbar, hideBarAtFullHealth, hideHealthBarOnDeath);
    DESCRIBE_FIELDS(description, hitColor, hitAnimationBone, hitRotationAmount, hitRotationAxis, bulletHitSound);
    DESCRIBE_FIELDS(description, NearDeathSound, NearDeathPercentSoundTrigger, NearDeathPercentSoundLooped);
    DESCRIBE_FIELDS(description, useGenericDeath, deathEffect, deathEffectScale, DeathCameraShakeStrength, DeathSound,
                    SmallDeathSound, AdditionalDeathSounds, AdditionalDeathSoundAreAttenuated);
    DESCRIBE_STATE(description, _health, maxHealth, _godMode, _totalDamage);
}

void HealthHandler::onCreate() {
    _effectHandler = find<StatusEffectHandler>();
    _renderer = findInChildren<Renderer>();
    // Comes after the lookups, because it ends in reset, which shows the flash colour on the
    // renderer.
    SetOwner(object());
}

void HealthHandler::onStart() {
    _hasStarted = true;
    if (const Ref<LevelInfo> registry = LevelInfo::Instance()) registry->registerObject(object());
}

void HealthHandler::onDestroy() {
    if (const Ref<LevelInfo> registry = LevelInfo::Instance()) registry->remove(object());
}

void HealthHandler::onUpdate() {
    // Expired sources go first, so that the flag below no longer counts them. takeDamage reads
    // that flag, which SetGodMode itself leaves unchanged until the next update.
    _godModeSources.dropExpired();
    _godMode = isGodModeActive();
    updateBar();
    warnOfDeath();
    fadeFlash();
}

void HealthHandler::onLateUpdate() { turnHitBone(); }

// Refills to the current maxHealth without working it out again. Death callbacks, invulnerability
// sources and _lastAttackerNotCleared are kept.
void HealthHandler::reset() {
    _health = static_cast<float>(maxHealth);
    _totalDamage = 0;
    _totalDamageFromGear = 0;
    _lastAttacker = nullptr;
    InStunModeHitDamageMultiplier = 1;
    resetLook();
}

// The skill's value replaces healthBase, and both factors apply on top. A base of 100 with a
// scaling of 1.5 and a custom multiplier of 2 gives 300.
int HealthHandler::getInitialHealth() const {
    float base = healthBase;
    if (healthIncreaseSkill && _skillsData) {
        base = _skillsData->getSkillValue(healthIncreaseSkill->Id, skillCatalogue().ArmourIncreaseUpgrade);
    }
    const float scaling = healthScaling(healthScalesWithDifficulty, healthScalesInMultiplayer);
    return roundToInt(customHealthMultiplier * scaling * base);
}

// Also fills the unit up, so a wounded unit is whole again afterwards.
void HealthHandler::setMaxHealth(int health) {
    maxHealth = health;
    _health = static_cast<float>(health);
}

void HealthHandler::increaseMaxHealth(float factor) { setMaxHealth(toInt(static_cast<float>(maxHealth) * factor)); }

void HealthHandler::SetCustomHealthMultiplier(float factor) {
    customHealthMultiplier = factor;
    // The share has to be taken before maxHealth changes. A unit at 50 of 100 whose multiplier
    // goes from 1 to 2 ends at 100 of 200. A maximum below 1 counts as full health, which avoids
    // dividing by zero.
    const float share = maxHealth < 1 ? 1 : getHealthPercentage();
    maxHealth = getInitialHealth();
    _health = share * static_cast<float>(maxHealth);
}

// Skills are read from the new owner before the maximum is worked out, and the unit starts again
// at full health.
void HealthHandler::SetOwner(Ref<SceneObject> owner) {
    _skillsData = owner ? owner->find<PlayerSkillsData>() : nullptr;
    maxHealth = getInitialHealth();
    reset();
}

void HealthHandler::SetGodMode(bool enable, std::string_view id, float seconds) {
    if (enable) {
        _godModeSources.add(id, seconds);
    } else {
        _godModeSources.remove(id);
    }
}

// Also takes healing, as negative damage, and hits of 0 that only alert the unit. The attacker is
// noted before the callbacks run, so listeners can already ask for it.
void HealthHandler::getHit(Vec3 force, float damage, DamageType damageType, Ref<SceneObject> attacker,
                           bool isDamageFromGear, std::string_view sourceId) {
    if (isDead()) return;

    noteAttacker(attacker, isDamageFromGear);
    if (damage > 0 && damageType != DamageType::TYPE_POISON) flinch();
    attackedCallback(attacker);
    // A listener may have answered with a hit of its own.
    if (isDead()) return;

    takeDamage(damage, isDamageFromGear);
    applyHitEffects(force, damageType);
    if (_health <= 0) dieFromHit(attacker, isDamageFromGear, sourceId);
}

void HealthHandler::noteAttacker(Ref<SceneObject> attacker, bool isDamageFromGear) {
    _lastAttacker = attacker;
    _lastAttackerNotCleared = attacker;
    if (const Ref<LevelController> level = LevelController::Instance()) level->OnEnemyHit(object(), attacker);
    // Gear that the hero owns does not count as a hit by the player.
    isLastDamageFromPlayer = isLevelHero(attacker) && !isDamageFromGear;
}

void HealthHandler::takeDamage(float damage, bool isDamageFromGear) {
    // Invulnerability stops damage but lets healing through, since healing is negative.
    const bool isBlocked = _godMode && damage >= 0;
    const float taken = isBlocked ? 0 : damage * InStunModeHitDamageMultiplier;
    // Healing stops at the maximum: 90 of 100 with a damage of -20 gives 100. A _minHealth above 0
    // keeps hits from killing the unit.
    _health = std::max(std::min(_health - taken, static_cast<float>(maxHealth)), _minHealth);
    if (taken <= 0) return;

    // The totals count the damage dealt and not the health lost, so a hit of 50 on a unit with 10
    // left adds 50.
    _totalDamage += taken;
    if (isDamageFromGear) _totalDamageFromGear += taken;
}

void HealthHandler::applyHitEffects(Vec3 force, DamageType damageType) {
    if (!_effectHandler) return;
    // A hit without force never staggers. This does not look at the damage, so a blocked hit can
    // still stagger.
    if (force != Vec3() && Random::value() <= getStaggerChance()) {
        _effectHandler->applyStatusEffect(StatusEffectIds::STATUS_STAGGERED, Utils::STAGGER_DURATION, 0, nullptr);
    }
    if (damageType == DamageType::TYPE_CHARGE) {
        _effectHandler->applyStatusEffect(StatusEffectIds::STATUS_STUNNED, kChargeStunSeconds, 0, nullptr);
    }
}

void HealthHandler::dieFromHit(Ref<SceneObject> attacker, bool isDamageFromGear, std::string_view sourceId) {
    _health = 0;
    if (hideHealthBarOnDeath && healthBarRoot) healthBarRoot->setActive(false);
    if (useGenericDeath) {
        kill();
    } else {
        onDeath();
    }
    _lastAttackSource = sourceId;
    // Only hostile units count as kills. A hero's kill by gear is recorded under the gear's
    // sourceId, but brings no lifeleech.
    if (type != HealthType::TYPE_HOSTILE) return;

    const bool byHero = isLevelHero(attacker);
    recordKillTrophies(object(), byHero, isDamageFromGear ? sourceId : equippedWeaponSource());
    if (!byHero || isDamageFromGear) return;
    if (const Ref<PlayerHealthHandler> hero = attacker->find<PlayerHealthHandler>()) hero->ActivateLifeleech();
}

void HealthHandler::kill() {
    onDeath();
    // The effect is placed while the unit is still active, at its position but at a fixed height.
    showDeathEffect();
    object().setActive(false);
}

void HealthHandler::onDeath() {
    // The count is a member because a callback may add or remove callbacks, or kill the unit again.
    while (_deathCallbacksRun < _onDeathCallbacks.size()) _onDeathCallbacks[_deathCallbacksRun++]();
    // Each registration serves for one death, so a unit that is used again needs its callbacks
    // added anew.
    _onDeathCallbacks.clear();
    _deathCallbacksRun = 0;

    playDeathSounds();
    shakeCamera();
}

void HealthHandler::showDeathEffect() {
    if (deathEffect == PoolIds::POOLED_UNNASSIGNED) return;
    const Ref<SceneObject> effect = PoolConfig::getFromPool(deathEffect);
    if (!effect) return;

    effect->setPosition(object().position().withY(kDeathEffectHeight));
    // Also for a scale of 1, since a pooled effect remembers the scale of its last use.
    if (const Ref<ScaleableEffect> scaleable = effect->find<ScaleableEffect>()) scaleable->setScale(deathEffectScale);
}

void HealthHandler::addOnDeathCallback(Callback<> callback) {
    // Adding the same callback twice has no effect, so it runs once.
    if (!Utils::isInArray(callback, _onDeathCallbacks)) _onDeathCallbacks.push_back(std::move(callback));
}

void HealthHandler::removeOnDeathCallback(const Callback<>& callback) {
    const auto found = std::ranges::find(_onDeathCallbacks, callback);
    if (found == _onDeathCallbacks.end()) return;

    const bool hasRun = static_cast<std::size_t>(found - _onDeathCallbacks.begin()) < _deathCallbacksRun;
    // Erasing shifts the later callbacks down by one. With A and B run out of A, B and C, removing
    // A leaves C at index 1, and the count has to drop from 2 to 1 or C would be skipped.
    if (hasRun) --_deathCallbacksRun;
    _onDeathCallbacks.erase(found);
}

}  // namespace corvane
