// What the player sees and hears of a unit's health: the flinch, the bar, and the sounds of its end.

#include <algorithm>
#include <cmath>

#include "combat/camera/camera_follow.h"
#include "combat/health/health_handler.h"
#include "combat/status/status_effect_handler.h"
#include "enemies/boss/boss_enemy_handler.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "shell/audio/audio_manager.h"

namespace corvane {
namespace {

constexpr ShaderName kHitColor = "_HitColor";
constexpr float kSecondsBetweenFlashes = 0.25f;
// Rates, each per second.
constexpr float kFlashFadeRate = 2;
constexpr float kBoneReturnRate = 5;
constexpr float kBarCatchUpRate = 4;
/// Degrees. Below this the hit bone is left alone, so that a unit at rest costs nothing.
constexpr float kLeastBoneTurn = 0.01f;
constexpr float kDeathShakeSeconds = 0.25f;

}  // namespace

void HealthHandler::resetLook() {
    if (healthbar) healthbar->setFillAmount(1);
    // The last death may have hidden a bar that is meant to show all the time.
    if (healthBarRoot && (hideBarAtFullHealth || hideHealthBarOnDeath)) healthBarRoot->setActive(!hideBarAtFullHealth);
    _color = Color::white();
    showFlashColor();
}

void HealthHandler::flinch() {
    if (Time::now() - _hitEffectTimestamp <= kSecondsBetweenFlashes) return;
    _hitEffectTimestamp = Time::now();
    _color = hitColor;
    _hitRotation = hitRotationAmount;
}

void HealthHandler::fadeFlash() {
    if (_color.r >= 1 && _color.g >= 1 && _color.b >= 1) return;
    const auto faded = [](float channel) { return std::min(channel + kFlashFadeRate * Time::delta(), 1.0f); };
    _color = {faded(_color.r), faded(_color.g), faded(_color.b), 1};
    showFlashColor();
}

void HealthHandler::showFlashColor() {
    if (_renderer) _renderer->overrides().setColor(kHitColor, _color);
}

void HealthHandler::turnHitBone() {
    if (_hitRotation == 0) return;
    _hitRotation = lerp(_hitRotation, 0.0f, Time::unscaledDelta() * kBoneReturnRate);
    if (std::abs(_hitRotation) < kLeastBoneTurn) _hitRotation = 0;
    if (!hitAnimationBone) return;

    // Unless a clip has posed the bone since, last frame's turn is still in it and would pile up.
    if (hitAnimationBone->localRotation() == _boneTurned) hitAnimationBone->setLocalRotation(_boneUnturned);
    _boneUnturned = hitAnimationBone->localRotation();
    if (!_effectHandler || !_effectHandler->isIncapacitated()) hitAnimationBone->turnBy(hitRotationAxis * _hitRotation);
    _boneTurned = hitAnimationBone->localRotation();
}

void HealthHandler::updateBar() {
    if (healthbar) {
        _healthFillAmount = clamp01(lerp(_healthFillAmount, getHealthPercentage(), Time::delta() * kBarCatchUpRate));
        healthbar->setFillAmount(_healthFillAmount);
    }
    if (hideBarAtFullHealth && healthBarRoot) {
        healthBarRoot->setActive(hasTakenDamage() && !(hideHealthBarOnDeath && isDead()));
    }
}

void HealthHandler::warnOfDeath() {
    if (NearDeathPercentSoundTrigger <= 0 || NearDeathPercentSoundTriggerPlayed) return;
    if (NearDeathSound == SoundIds::SOUND_NONE || getHealthPercentage() > NearDeathPercentSoundTrigger) return;
    const Ref<AudioManager> audio = AudioManager::Instance();
    // A loop that started on a corpse would never be stopped.
    if (!audio || (NearDeathPercentSoundLooped && isDead())) return;

    if (NearDeathPercentSoundLooped) {
        audio->playSoundLoop(NearDeathSound);
    } else {
        audio->playSoundAttenuatedForMulti(NearDeathSound, object());
    }
    NearDeathPercentSoundTriggerPlayed = true;
}

bool HealthHandler::playBulletHitSound() {
    if (bulletHitSound == SoundIds::SOUND_NONE) return false;
    if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->playSoundAttenuatedForMulti(bulletHitSound, object());
    }
    return true;
}

void HealthHandler::playDeathSounds() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (!audio) return;

    audio->playSound(find<BossEnemyHandler>() ? DeathSound : SmallDeathSound);
    for (const SoundIds sound : AdditionalDeathSounds) {
        if (AdditionalDeathSoundAreAttenuated) {
            audio->playSoundAttenuatedForMulti(sound, object());
        } else {
            audio->playSound(sound);
        }
    }
    if (NearDeathPercentSoundTriggerPlayed) audio->stopSoundLoop(NearDeathSound);
}

void HealthHandler::shakeCamera() {
    if (DeathCameraShakeStrength <= 0) return;
    const Ref<CameraFollow> camera = CameraFollow::ofLevel();
    if (camera) camera->shake(kDeathShakeSeconds, DeathCameraShakeStrength, object().position());
}

}  // namespace corvane
