/*
 * Opens a portal in timed stages and closes it again. Enabling the object shows the spawn effect,
 * the portal follows after 2.2 seconds and its sound half a second later, 2.7 seconds in all.
 * TurnOffPortal() and onDisable() both end in fallSilent(), which drops pending stages and stops
 * the loop.
 */
#include "enemies/kinds/portal_script.h"

#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "shell/audio/audio_manager.h"

namespace corvane {
namespace {

constexpr float kOpeningSeconds = 2.2f;
constexpr float kSoundDelay = 0.5f;
constexpr int kClosingParticles = 10;

}  // namespace

void PortalScript::describe(Type<PortalScript>& type) {
    DESCRIBE_FIELDS(type, spawnEffect, portalEffect, ExplosionParticles);
}

void PortalScript::onEnable() {
    setActiveIfAny(spawnEffect, true);
    callAfter(kOpeningSeconds, &PortalScript::TurnOnPortal);
}

void PortalScript::onDisable() {
    setActiveIfAny(spawnEffect, false);
    setActiveIfAny(portalEffect, false);
    fallSilent();
}

void PortalScript::TurnOnPortal() {
    setActiveIfAny(portalEffect, true);
    callAfter(kSoundDelay, &PortalScript::TurnOnPortalSound);
}

void PortalScript::TurnOnPortalSound() {
    AudioManager::Instance()->playSound(SoundIds::SOUND_ULTRA_BOSS_INTRO_RUMBLE);
    AudioManager::Instance()->playSoundLoop(SoundIds::SOUND_ULTRA_BOSS_PORTAL_LOOP);
}

void PortalScript::TurnOffPortal() {
    // Only stops new particles, so those already in the air can live out their time. The effect
    // objects stay active until onDisable().
    for (const Ref<ParticleSystem>& part : findAllInChildren<ParticleSystem>()) part->emission = false;
    if (ExplosionParticles) ExplosionParticles->emit(kClosingParticles);
    fallSilent();
}

void PortalScript::fallSilent() {
    // A portal that is closed early must not go on to open.
    cancelCalls();
    // The audio manager may already be gone when onDisable() runs, for instance while a scene is
    // being torn down.
    if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->stopSoundLoop(SoundIds::SOUND_ULTRA_BOSS_PORTAL_LOOP);
    }
}

}  // namespace corvane
