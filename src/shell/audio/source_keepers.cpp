/*
 * Two keepers for sources: one reworks a volume each frame from the hero's distance, the other
 * applies the effects switch from a routine that lives only while its component is enabled.
 */
#include "shell/audio/source_keepers.h"

#include "engine/audio/sound_source.h"
#include "engine/core/maths.h"
#include "engine/scene/describe.h"
#include "shell/audio/hearing.h"
#include "state/wait_utils.h"

namespace corvane {

void ChangeAudioSourceVolumeOnPlayerDistance::describe(Type<ChangeAudioSourceVolumeOnPlayerDistance>& type) {
    DESCRIBE_FIELDS(type, AudioSourceToAlterVolume, ParentTransform, VolumeRangeMin, VolumeRangeMax);
}

void ChangeAudioSourceVolumeOnPlayerDistance::onUpdate() {
    const Ref<SoundSource> source = AudioSourceToAlterVolume;
    const std::optional<Vec3> hero = hearing::heroPosition();
    if (!source || !source->isPlaying() || !hero || !hearing::isMissionRunning()) return;

    const float nearness = VolumeRangeMax - distance(ParentTransform->position(), *hero);
    // With the range at 0 to 10, a hero 4 units away gives 6 / 10 = 0.6, and one 15 away is
    // clamped to 0. The test on the maximum avoids dividing by zero.
    const float target = VolumeRangeMax > 0 ? clamp(nearness, VolumeRangeMin, VolumeRangeMax) / VolumeRangeMax : 0;
    // Switching effects off silences at once, with no easing.
    source->volume = hearing::areEffectsOn() ? lerp(source->volume, target, Time::delta()) : 0;
}

void TurnOffAudioSourceIfSfxAreOff::describe(Type<TurnOffAudioSourceIfSfxAreOff>& type) {
    DESCRIBE_FIELDS(type, AudioSourceReference, ConstantCheck);
}

void TurnOffAudioSourceIfSfxAreOff::onEnable() { start(followSwitch()); }

// Ends the routine, so that enabling again does not leave two of them running.
void TurnOffAudioSourceIfSfxAreOff::onDisable() { stopRoutines(); }

Routine TurnOffAudioSourceIfSfxAreOff::followSwitch() {
    do {
        AudioSourceReference->setEnabled(hearing::areEffectsOn());
        co_await WaitUtils::Realtime::WaitFor1000Ms;
    } while (ConstantCheck);
}

}  // namespace corvane
