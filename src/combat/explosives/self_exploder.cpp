/*
 * Carries an explosive charge from arming through its countdown to a single blast. Damage, radius
 * and effect duration are worked out once from the configured bases, then again when an owner
 * brings skills, and the blast reads the results. Each update checks whether the charge is due
 * before it draws any ring, while a collision can start the countdown, the ticking or the blast
 * itself. Every trigger ends in explode, which acts once and switches the object off. Calling
 * reset makes the charge ready for another use but leaves its strength as it was.
 */
#include "combat/explosives/self_exploder.h"

#include "combat/attack/attack_handler.h"
#include "combat/camera/camera_follow.h"
#include "combat/health/health_handler.h"
#include "combat/hero/character_traits.h"
#include "combat/movement/movement_handler.h"
#include "combat/pooled_effects.h"
#include "combat/status/status_effect_handler.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/describe.h"
#include "level/session/level_info.h"
#include "shell/audio/audio_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"
#include "skills/gear/gear_damage.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {

namespace {

constexpr int kRingSegments = 36;
constexpr float kRingGrowthSeconds = 0.5f;
constexpr float kShakeSeconds = 0.25f;
constexpr Vec3 kEffectLift{0, 0.2f, 0};

float difficultyFactor(bool scales) { return scales ? GameData::Instance()->getDamageDifficultyMultiplier() : 1; }

}  // namespace

void SelfExploder::describe(Type<SelfExploder>& type) {
    DESCRIBE_FIELDS(type, explodeOnDeath, explodeOnCollision, triggerOnCollision, lifeTime, damageBase,
                    damageScalesWithDifficulty, dmgRadius, dmgRadiusScalerForLookingForTargets, cameraShakeStrength,
                    drawAtTarget, targetTypes, friendlyFireReduction, scaleExplodeEffect, explodeEffect, soundEffect,
                    effect, multiEffectOverride, effectDuration, dpsBase, dpsScalesWithDifficulty, lifeLineRenderer,
                    damageSkill, radiusSkill, effectDurationSkill, isDamageFromGear, sourceId, gearRemoteId,
                    OnCollisionSoundId, CollisionSoundPlayerOnFirstCollisionOnly, PreBlowUpTickingSound,
                    PreBlowUpTickingSoundStartGapTime, PreBlowUpTickingSoundMinimumGapTime,
                    PreBlowUpTickingSoundGapDivider);
    DESCRIBE_STATE(type, isActive, dmg);
    DESCRIBE_METHODS(type, explode);
}

void SelfExploder::onCreate() {
    // This has to precede the first init, because getEffectDurration picks its skill upgrade by
    // the effect in force.
    if (multiEffectOverride != StatusEffectIds::STATUS_NONE && GameData::Instance()->isLiveEventVersus()) {
        effect = multiEffectOverride;
    }
}

void SelfExploder::onStart() {
    healthHandler = find<HealthHandler>();
    lineRenderer = findInChildren<LineRenderer>();
    setUpRing(lineRenderer);
    // Without a ring or drawAtTarget the mover stays null, and showRing then centres on the object
    // itself.
    if (lineRenderer && drawAtTarget) movementHandler = find<MovementHandler>();
    setUpRing(lifeLineRenderer);
    reset();
    init();
    if (explodeEffect != PoolIds::POOLED_UNNASSIGNED) ensurePool(explodeEffect);
}

void SelfExploder::reset() {
    hasExploded = false;
    lifeStart = Time::now();
    lineRadius = 0;
    // A charge that waits for a collision stays inactive, so neither its lifetime nor the death of
    // its unit sets it off before triggerByCollision has run.
    isActive = !triggerOnCollision;
    hideRing(lineRenderer);
    hideRing(lifeLineRenderer);
}

// The flag is set before the work because RecalculateDmg calls the getters, and these call init
// again. The bases must be saved first: RecalculateDmg overwrites dmgRadius and effectDuration,
// and without a skill the getters fall back on the saved copies.
void SelfExploder::init() {
    if (std::exchange(initDone, true)) return;
    baseDmg = damageBase * difficultyFactor(damageScalesWithDifficulty);
    baseDmgRadius = dmgRadius;
    effectDps = dpsBase * difficultyFactor(dpsScalesWithDifficulty);
    baseEffectDuration = effectDuration;
    RecalculateDmg();
}

void SelfExploder::RecalculateDmg() {
    dmg = getDamage();
    dmgRadius = getDamageRadius();
    effectDuration = getEffectDurration();
}

// A skill's value replaces baseDmg, difficulty factor included, while the versus factor applies
// either way. With damageBase 40, a difficulty factor of 1.5 and a versus factor of 0.5, a charge
// without a skill deals 40 * 1.5 * 0.5 = 30.
float SelfExploder::getDamage() {
    init();
    const float versusFactor = versusDamageFactor(gearRemoteId);
    if (!damageSkill || !skillsData) return versusFactor * baseDmg;
    return versusFactor * skillsData->getSkillValue(damageSkill->Id, skillCatalogue().DamageIncreaseUpgrade);
}

float SelfExploder::getDamageRadius() {
    init();
    if (!radiusSkill || !skillsData) return baseDmgRadius;
    return skillsData->getSkillValue(radiusSkill->Id, skillCatalogue().RadiusIncreaseUpgrade);
}

float SelfExploder::getEffectDurration() {
    init();
    if (!effectDurationSkill || !skillsData) return baseEffectDuration;
    const bool chills = effect == StatusEffectIds::STATUS_FROZEN || effect == StatusEffectIds::STATUS_SLOWDOWN;
    return skillsData->getSkillValue(effectDurationSkill->Id, chills ? skillCatalogue().FreezeDurationUpgrade
                                                                     : skillCatalogue().DurationIncreaseUpgrade);
}

void SelfExploder::assignOwner(Ref<SceneObject> unit) {
    owner = unit;
    skillsData = unit ? unit->find<PlayerSkillsData>() : nullptr;
    // This also works before onStart, since the getters run init themselves.
    if (skillsData) RecalculateDmg();
    if (!unit || !sourceId.empty()) return;
    if (const Ref<AttackHandler> attack = unit->find<AttackHandler>()) sourceId = attack->GetWeaponSkillID();
}

void SelfExploder::onUpdate() {
    if (isActive) {
        // Returns here so that no ring is drawn for a charge that has just been switched off.
        if (isDue()) return explode();
        // With a lifeTime of 4, a radius of 6 and 1 second gone, the ring stands at 0.25 * 6 =
        // 1.5.
        if (lifeLineRenderer && Time::now() > lifeStart) showRing(*lifeLineRenderer, lifeShare() * dmgRadius);
        if (lineRenderer) growRing(*lineRenderer, lineRadius, dmgRadius);
    }
    // Ticking does not depend on isActive: the first collision alone starts it.
    if (PreBlowUpTickingSound != SoundIds::SOUND_NONE && NextTick && Time::now() > *NextTick) tick();
}

bool SelfExploder::isDue() const {
    // A negative lifeTime skips the timer, while 0 makes the charge due as soon as the clock has
    // passed lifeStart.
    if (lifeTime >= 0 && Time::now() - lifeStart > lifeTime) return true;
    return explodeOnDeath && healthHandler && healthHandler->isDead();
}

// A stored gap of 0 means that no tick has sounded yet. With a start gap of 0.5, a divider of 2
// and a minimum of 0.1, the gaps between ticks are 0.25, 0.125 and then 0.1. The next time is
// counted from the planned one and not from the clock, so a late frame does not shift the rhythm.
void SelfExploder::tick() {
    const float gap = NextTickGap == 0 ? PreBlowUpTickingSoundStartGapTime : NextTickGap;
    NextTickGap = std::max(gap / PreBlowUpTickingSoundGapDivider, PreBlowUpTickingSoundMinimumGapTime);
    *NextTick += NextTickGap;
    playSound(PreBlowUpTickingSound);
}

void SelfExploder::hideRing(Ref<LineRenderer> ring) {
    if (ring) ring->setEnabled(false);
}

void SelfExploder::setUpRing(Ref<LineRenderer> ring) {
    if (!ring) return;
    ring->setEnabled(false);
    ring->setPositionCount(kRingSegments + 1);
}

void SelfExploder::growRing(LineRenderer& ring, float& radius, float fullRadius) const {
    // Growth is linear and capped. For a full radius of 5 and a frame of 0.02 seconds it adds 5 *
    // 0.02 / 0.5 = 0.2, which fills the ring in 25 frames. The caller keeps the radius between
    // frames.
    radius = std::min(radius + fullRadius * Time::delta() / kRingGrowthSeconds, fullRadius);
    showRing(ring, radius);
}

void SelfExploder::showRing(LineRenderer& ring, float radius) const {
    const std::optional<Vec3> destination = movementHandler ? movementHandler->movementVector : std::nullopt;
    const Vec3 centre = destination.value_or(object().position());
    // Written in place, since rings are drawn anew every frame.
    ring.setPositionCount(kRingSegments + 1);
    for (int i = 0; i <= kRingSegments; ++i) {
        // The last index wraps to an angle of 0, so the final point equals the first and the
        // circle closes without a rounding gap. Point 9 of 36 is a quarter turn and lies at +x.
        const float turn = 2 * kPi * static_cast<float>(i % kRingSegments) / kRingSegments;
        ring.setPosition(i, centre + Vec3{std::sin(turn), 0, std::cos(turn)} * radius);
    }
    ring.setEnabled(true);
}

void SelfExploder::onCollisionEnter(const Collision& collision) {
    if (collision.object().hasTag("Player")) return;
    triggerByCollision();

    // Read after triggerByCollision on purpose. A blast in there clears NextTick, so the impact
    // still counts as the first and is heard, while hasExploded keeps the ticking from starting on
    // a spent charge.
    const bool isFirst = !NextTick;
    if (isFirst || !CollisionSoundPlayerOnFirstCollisionOnly) playSound(OnCollisionSoundId);
    if (isFirst && !hasExploded) NextTick = Time::now();
}

void SelfExploder::triggerByCollision() {
    if (explodeOnCollision) explode();
    // Once the countdown runs, further collisions leave here and do not restart it.
    if (!triggerOnCollision || isActive) return;
    isActive = true;
    lifeStart = Time::now();
}

void SelfExploder::explode() {
    // Set before any hit lands, because getHit runs death callbacks that could lead back here.
    if (std::exchange(hasExploded, true)) return;
    init();
    showBlast();
    // A dmgRadius of 4 and a scaler of 1.5 search 6 units around the charge.
    const float reach = dmgRadius * dmgRadiusScalerForLookingForTargets;
    for (const ObjectInfo& unit : LevelInfo::Instance()->getObjectsInArea(object().position(), reach)) {
        if (unit.obj && unit.obj != owner) blast(unit);
    }
    AudioManager::Instance()->playSoundAttenuated(soundEffect, object());
    // Clearing both makes the next collision after a reset count as the first, with the gaps
    // starting over.
    NextTick.reset();
    NextTickGap = 0;
    object().setActive(false);
}

void SelfExploder::showBlast() const {
    const Vec3 position = object().position();
    if (const Ref<CameraFollow> camera = cameraShakeStrength > 0 ? CameraFollow::ofLevel() : nullptr) {
        camera->shake(kShakeSeconds, cameraShakeStrength, position);
    }
    if (explodeEffect == PoolIds::POOLED_UNNASSIGNED) return;
    const Ref<SceneObject> fireball = placeFromPool(explodeEffect, position + kEffectLift);
    // The scale is a diameter: a radius of 3 gives 6.
    if (fireball && scaleExplodeEffect) fireball->setLocalScale(Vec3::one() * (dmgRadius * 2));
}

// A unit whose health type is not targeted gets neither the hit nor the status effect. One without
// any health skips the damage but can still receive the effect.
void SelfExploder::blast(const ObjectInfo& unit) const {
    if (const Ref<HealthHandler> health = unit.healthHandler) {
        if (!Utils::isHealthTypeInArray(health->type, targetTypes)) return;
        const Vec3 force = (unit.obj->position() - object().position()).normalized() * Utils::FORCE_MEDIUM;
        // With a dmg of 80 and a reduction of 0.25, a friendly unit takes 60.
        const float spared = health->type == HealthType::TYPE_FRIENDLY ? friendlyFireReduction : 0;
        health->getHit(force, dmg * (1 - spared), DamageType::TYPE_DEFAULT, owner, isDamageFromGear, sourceId);
    }
    if (unit.statusEffectHandler) unit.statusEffectHandler->applyStatusEffect(effect, effectDuration, effectDps, owner);
}

}  // namespace corvane
