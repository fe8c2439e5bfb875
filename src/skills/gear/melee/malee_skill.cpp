/*
 * Plays a melee swing with the item in the owner's hand, and an effect timed to go with it.
 * activate seizes the owner, hides the usual weapon and schedules two calls, one for the effect
 * and one for the end of the animation; the later of them switches the item off. onDisable hands
 * the owner back and lifts the block on other gear, so a swing that is cut short is undone as
 * well.
 */
#include "skills/gear/melee/malee_skill.h"

#include "combat/controls/tap_to_move.h"
#include "combat/health/health_handler.h"
#include "combat/hero/character_traits.h"
#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "level/session/level_controller.h"
#include "shell/audio/audio_manager.h"
#include "skills/gear/melee/melee_waves.h"
#include "skills/gear/skill_slot.h"
#include "state/util/scene_object_extension.h"

namespace corvane {
namespace {

Ref<SceneObject> hiddenCopyOf(Ref<SceneObject> original) {
    const Ref<SceneObject> copy = original ? instantiate(original) : nullptr;
    setActiveIfAny(copy, false);
    return copy;
}

}  // namespace

void MaleeSkill::describe(Type<MaleeSkill>& type) {
    type.base<Activatable>();
    DESCRIBE_FIELDS(type, CorvaneLeftHandPivotName, CorvaneRightHandPivotName, AttackFrom, AttackAnimationTriggerName,
                    AnimationLengthSeconds, SpawnEndPrefabAfterSeconds, BeginPrefabSpawnDelay, WeaponRotation,
                    WeaponScale, WeaponOffset);
    DESCRIBE_FIELDS(type, PrefabSpawnedOnBegin, PrefabSpawnedOnBeginFrontOffset, ShouldParentBeginPrefab,
                    PrefabSpawnedOnEnd, PrefabSpawnedOnEndFrontOffset, ShouldParentEndPrefab);
    DESCRIBE_METHODS(type, ChangeTimeScale);
}

void MaleeSkill::onCreate() {
    Activatable::onCreate();
    // The copies are made once and shown again at each use, rather than created per swing.
    beginEffectObject = hiddenCopyOf(PrefabSpawnedOnBegin);
    endEffectObject = hiddenCopyOf(PrefabSpawnedOnEnd);
}

// The base activate is not called, so the base timer stays idle and the length of the swing
// decides when the item ends.
void MaleeSkill::activate(float /*end*/) {
    playSound(activatedSound);
    SceneObject& owner = ownerOrHero();
    playerAnimator = owner.find<Animator>();
    weapon = SceneObjectExtension::FindDeepChild(owner, "weapon");
    takeInHand(owner);

    isBlockingGear = true;
    takeover.seize(owner);
    takeover.tapToMoveHandler->stop(true);
    showSwing(true);
    playerAnimator->setTrigger(AttackAnimationTriggerName);
    if (beginEffectObject) start(showBeginEffect());

    // When the two coincide the wave must come first, since the end of the swing then ends the item.
    callAfter(SpawnEndPrefabAfterSeconds, &MaleeSkill::EndPrefabSpawn);
    callAfter(AnimationLengthSeconds, &MaleeSkill::EndAnimation);
}

void MaleeSkill::takeInHand(SceneObject& owner) {
    if (AttackFrom == MaleeHand::Left || AttackFrom == MaleeHand::Right) {
        const std::string& hand = AttackFrom == MaleeHand::Left ? CorvaneLeftHandPivotName : CorvaneRightHandPivotName;
        // The parent goes first, because the local position, scale and angles below are relative
        // to it.
        object().setParent(SceneObjectExtension::FindDeepChild(owner, hand));
    }
    object().setLocalPosition(WeaponOffset);
    object().setLocalScale(Vec3::one() * WeaponScale);
    object().setLocalEulerAngles(WeaponRotation);
}

void MaleeSkill::showSwing(bool isSwinging) {
    playingAnim = isSwinging;
    if (playerAnimator) playerAnimator->setLayerWeight(playerAnimator->layerIndex("Hands"), isSwinging ? 0 : 1);
    setActiveIfAny(weapon, !isSwinging);
    if (isLevelHero(getOwner())) LevelController::Instance()->SetAllSkillsInteractable(!isSwinging);
}

Routine MaleeSkill::showBeginEffect() {
    co_await seconds(BeginPrefabSpawnDelay);
    place(*beginEffectObject, ShouldParentBeginPrefab, object().position(), PrefabSpawnedOnBeginFrontOffset);
    beginEffectObject->lookAlong(getOwner()->forward().flat());
    beginEffectObject->setActive(true);
}

/// Leaves the effect switched off, so that switching it on plays it afresh.
void MaleeSkill::place(SceneObject& effect, bool asChild, Vec3 position, float frontOffset) {
    const Vec3 ahead = getOwner()->forward();
    effect.setActive(false);
    if (asChild) effect.setParent(&object());
    // Set after the parent, as a world position: with an offset of 2 the effect stands 2 units
    // ahead of its base point.
    effect.setPosition((asChild ? object().position() : position) + ahead * frontOffset);
}

void MaleeSkill::EndPrefabSpawn() {
    const Ref<SceneObject> owner = getOwner();
    if (endEffectObject && owner && owner->isActive() && !owner->find<HealthHandler>()->isDead()) {
        place(*endEffectObject, ShouldParentEndPrefab, owner->position(), PrefabSpawnedOnEndFrontOffset);
        if (const Ref<MeleeWave> wave = endEffectObject->find<MeleeWave>()) wave->Owner = owner;
        endEffectObject->setActive(true);
    }
    // With 0.6 seconds of animation and 1 second to the effect, this call is the last and ends the
    // item; with the times reversed or equal, EndAnimation does.
    if (AnimationLengthSeconds < SpawnEndPrefabAfterSeconds) object().setActive(false);
}

void MaleeSkill::EndAnimation() {
    giveOwnerBack();
    if (AnimationLengthSeconds >= SpawnEndPrefabAfterSeconds) object().setActive(false);
}

void MaleeSkill::giveOwnerBack() {
    // Both EndAnimation and onDisable come here; the flag keeps the second from showing the weapon
    // and enabling the skills again.
    if (playingAnim) showSwing(false);
    takeover.release();
}

void MaleeSkill::onDisable() {
    Activatable::onDisable();
    giveOwnerBack();
    // The base, whose activated flag stays false for this item, would not clear isAnyItemActive,
    // so a flag of its own decides it.
    if (std::exchange(isBlockingGear, false)) SkillSlot::isAnyItemActive() = false;
    // An item that is only hidden along with its owner still needs its calls, to get back to its pool.
    if (!object().isActiveSelf()) cancelCalls();
}

void MaleeSkill::ChangeTimeScale(float value) { Time::setScale(value); }

}  // namespace corvane
