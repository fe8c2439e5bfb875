#pragma once

#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "shell/audio/sound_ids.h"

// Components that give an object its sounds without code of its own. Without an audio manager they play no ids.

namespace corvane {

class SoundSource;

/// A pair of sounds that many objects share, such as those of a popup.
class EnableDisableSoundAsset : public Asset {
public:
    static void describe(Type<EnableDisableSoundAsset>& type);

    SoundIds EnableSoundId = SoundIds::SOUND_NONE;
    SoundIds DisableSoundId = SoundIds::SOUND_NONE;
};

/// Sounds when its object is shown or hidden: the asset's, and then its own.
class EnableDisableSoundPlayer : public Component {
public:
    static void describe(Type<EnableDisableSoundPlayer>& type);

private:
    void onEnable() override;
    void onDisable() override;

    AssetRef<EnableDisableSoundAsset> EnableDisableSoundConfig;
    SoundIds EnableSoundId = SoundIds::SOUND_NONE;
    SoundIds DisableSoundId = SoundIds::SOUND_NONE;
};

class ButtonSound : public Component {
public:
    static void describe(Type<ButtonSound>& type);

    void playSound();

    SoundIds sound = SoundIds::SOUND_BUTTONS;

private:
    void onCreate() override;

    /// Saves binding `playSound` to the click of the button beside it, a binding that a template's users would replace.
    bool playsOnClick = false;
};

struct AnimationEventToSoundMappingElement {
    static void describe(Type<AnimationEventToSoundMappingElement>& type);

    bool Mute = false;
    std::string AnimationEventName;
    SoundIds SoundIdToPlay = SoundIds::SOUND_NONE;
    /// When set, this is played, or stopped, in place of the id.
    Ref<SoundSource> AudioSourceToPlay;
    bool StopInsteadOfPlaying = false;
};

class AnimationEventToSoundMapper : public Component {
public:
    static void describe(Type<AnimationEventToSoundMapper>& type);

    /// Animation events call this. Every entry of that name acts.
    void SoundAnimationEvent(const std::string& param);

private:
    std::vector<AnimationEventToSoundMappingElement> SoundEvents;
};

}  // namespace corvane
