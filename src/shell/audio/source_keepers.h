#pragma once

#include "engine/scene/component.h"

// Components that look after a source which an object plays by itself, outside the audio manager.

namespace corvane {

class SoundSource;

/// While the mission runs, eases a playing source's volume towards how near the hero is.
class ChangeAudioSourceVolumeOnPlayerDistance : public Component {
public:
    static void describe(Type<ChangeAudioSourceVolumeOnPlayerDistance>& type);

private:
    void onUpdate() override;

    Ref<SoundSource> AudioSourceToAlterVolume;
    Ref<SceneObject> ParentTransform;
    float VolumeRangeMin = 0;
    float VolumeRangeMax = 10;
};

/// Keeps a source disabled while the player has sound effects switched off.
class TurnOffAudioSourceIfSfxAreOff : public Component {
public:
    static void describe(Type<TurnOffAudioSourceIfSfxAreOff>& type);

private:
    void onEnable() override;
    void onDisable() override;
    Routine followSwitch();

    Ref<SoundSource> AudioSourceReference;
    /// Looks again every second, not only when it is enabled.
    bool ConstantCheck = false;
};

}  // namespace corvane
