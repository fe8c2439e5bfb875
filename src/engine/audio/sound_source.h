#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace corvane {

/// Plays clips, without any position in space. Its fields may be changed while it plays. It plays in real time,
/// whatever the time scale, and stops when it is disabled.
class SoundSource : public Component {
public:
    static void describe(Type<SoundSource>& type);

    /// Starts `clip` from its beginning. Does nothing without a clip, or on a source that is switched off.
    void play();
    /// Plays another clip once, on top of whatever is sounding.
    void playOneShot(AssetRef<SoundClip> other, float volumeScale = 1);
    /// Stops the one-shots too.
    void stop();
    /// Follows the frame clock and not the device, so a run is the same with and without sound.
    bool isPlaying() const;

    AssetRef<SoundClip> clip;
    AssetRef<MixerGroup> group;
    float volume = 1;
    /// The speed of playing: 2 is an octave up and half as long.
    float pitch = 1;
    bool loop = false;
    /// A muted source plays on unheard.
    bool mute = false;
    bool playOnEnable = false;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace corvane
