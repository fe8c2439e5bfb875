#pragma once

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class Mixer;
class Slider;

/// The two volume sliders and the two switches of the settings panel. Content binds the controls to its methods.
class OptionsPanelAudioSlidersHandler : public Component {
public:
    static void describe(Type<OptionsPanelAudioSlidersHandler>& type);

    void onMsxSliderChanged(float value);
    /// Plays a shot now and then, so that the player hears the new volume.
    void onSfxSliderChanged(float value);
    /// For the end of a drag.
    void save();
    void toggleMusic();
    void toggleEffects();

private:
    void onStart() override;
    /// The quick settings flip the same two switches.
    void onUpdate() override { refreshMuteImages(); }
    void refreshMuteImages();

    Ref<Slider> MsxSlider;
    Ref<Slider> SfxSlider;
    AssetRef<Mixer> AudioMixer;
    Ref<SceneObject> MsxMuteImage;
    Ref<SceneObject> SfxMuteImage;

    float LastSfxSliderSoundPlayedTime = 0;
    bool StartSettingUpdated = false;
};

}  // namespace corvane
