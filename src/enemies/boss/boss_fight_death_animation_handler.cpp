/*
 * Plays the last moments of a boss by listening for the death of the health handler on the same
 * object. The trigger and the collider act at once, while the burst and the cry wait out their own
 * delays in separate routines.
 */
#include "enemies/boss/boss_fight_death_animation_handler.h"

#include "combat/health/health_handler.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "shell/audio/audio_manager.h"

namespace corvane {

void BossFightDeathAnimationHandler::describe(Type<BossFightDeathAnimationHandler>& type) {
    DESCRIBE_FIELDS(type, AnimatorTriggerToSetOnDeath, DeathParticleTemplate, DeathParticleTemplatePosition,
                    DeathParticleTemplateStartDelay, DeathSound, DeathSoundStartDelay, DeathCollider);
}

void BossFightDeathAnimationHandler::onEnable() {
    // The handler is kept, so that onDisable can take the callback off the same one. Without a
    // handler nothing is registered and nothing plays.
    HH = find<HealthHandler>();
    if (HH) HH->addOnDeathCallback({this, &BossFightDeathAnimationHandler::OnDeath});
}

void BossFightDeathAnimationHandler::onDisable() {
    if (HH) HH->removeOnDeathCallback({this, &BossFightDeathAnimationHandler::OnDeath});
}

void BossFightDeathAnimationHandler::OnDeath() {
    const Ref<Animator> animator = find<Animator>();
    if (animator && !AnimatorTriggerToSetOnDeath.empty()) animator->setTrigger(AnimatorTriggerToSetOnDeath);
    // The two routines run side by side: with delays of 1 and 3 seconds the cry comes 3 seconds
    // after death, not 4.
    if (DeathParticleTemplate) start(showParticles());
    if (DeathSound != SoundIds::SOUND_NONE) start(playDeathSound());
    if (DeathCollider) DeathCollider->setEnabled(true);
}

Routine BossFightDeathAnimationHandler::showParticles() {
    co_await seconds(DeathParticleTemplateStartDelay);
    instantiate(DeathParticleTemplate, object())->setLocalPosition(DeathParticleTemplatePosition);
}

Routine BossFightDeathAnimationHandler::playDeathSound() {
    co_await seconds(DeathSoundStartDelay);
    AudioManager::Instance()->playSound(DeathSound);
}

}  // namespace corvane
