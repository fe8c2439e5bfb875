/*
 * Turns object visibility, button clicks and animation events into sounds. The visibility player
 * and the event mapper pass ids to the shared playSound function, while ButtonSound looks up the
 * table row itself and gives it to the audio manager. A mapping entry with a source of its own
 * drives that source directly.
 */
#include "shell/audio/sound_triggers.h"

#include "shell/audio/audio_manager.h"
#include "shell/audio/sound_config.h"
#include "ui/buttons/delayed_button.h"

namespace corvane {

void EnableDisableSoundAsset::describe(Type<EnableDisableSoundAsset>& type) {
    DESCRIBE_FIELDS(type, EnableSoundId, DisableSoundId);
}

void EnableDisableSoundPlayer::describe(Type<EnableDisableSoundPlayer>& type) {
    DESCRIBE_FIELDS(type, EnableDisableSoundConfig, EnableSoundId, DisableSoundId);
}

void EnableDisableSoundPlayer::onEnable() {
    // The asset is optional; the component's own id is passed on either way.
    if (EnableDisableSoundConfig) corvane::playSound(EnableDisableSoundConfig->EnableSoundId);
    corvane::playSound(EnableSoundId);
}

void EnableDisableSoundPlayer::onDisable() {
    if (EnableDisableSoundConfig) corvane::playSound(EnableDisableSoundConfig->DisableSoundId);
    corvane::playSound(DisableSoundId);
}

void ButtonSound::describe(Type<ButtonSound>& type) {
    DESCRIBE_FIELDS(type, sound, playsOnClick);
    DESCRIBE_METHODS(type, playSound);
}

// With playsOnClick set, this object needs a button beside the component. Without it nothing is
// looked up, and playSound is left to other bindings.
void ButtonSound::onCreate() {
    // A delayed button plays the sound itself, ahead of its click.
    if (playsOnClick && !find<DelayedButton>()) find<Button>()->onClick.add(this, &ButtonSound::playSound);
}

void ButtonSound::playSound() {
    if (!AudioManager::Instance()) return;
    if (SoundSpecs* row = SoundConfig::rowToPlay(sound)) AudioManager::Instance()->playSound(*row);
}

void AnimationEventToSoundMappingElement::describe(Type<AnimationEventToSoundMappingElement>& type) {
    DESCRIBE_FIELDS(type, Mute, AnimationEventName, SoundIdToPlay, AudioSourceToPlay, StopInsteadOfPlaying);
}

void AnimationEventToSoundMapper::describe(Type<AnimationEventToSoundMapper>& type) {
    DESCRIBE_FIELDS(type, SoundEvents);
    DESCRIBE_METHODS(type, SoundAnimationEvent);
}

void AnimationEventToSoundMapper::SoundAnimationEvent(const std::string& param) {
    if (param.empty()) return;
    for (const AnimationEventToSoundMappingElement& entry : SoundEvents) {
        // Muting also holds back entries that would stop a source. The name must match exactly,
        // case included.
        if (entry.Mute || entry.AnimationEventName != param) continue;
        // Without a source the id is played, and StopInsteadOfPlaying has no say.
        if (!entry.AudioSourceToPlay) {
            corvane::playSound(entry.SoundIdToPlay);
        } else if (entry.StopInsteadOfPlaying) {
            entry.AudioSourceToPlay->stop();
        } else {
            entry.AudioSourceToPlay->play();
        }
    }
}

}  // namespace corvane
