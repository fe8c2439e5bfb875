#pragma once

#include "engine/audio/sound_source.h"
#include "engine/tween/track.h"

namespace corvane {

/// Starts a scene's music, which then loops until the scene goes.
class PlayMusic : public Component {
public:
    static void describe(Type<PlayMusic>& type);

private:
    void onStart() override;
    Routine playAfterDelay();
    void volumeChanged(float volume);

    AssetRef<SoundClip> music;
    AssetRef<MixerGroup> group;
    /// Real seconds.
    float delay = 0;
    bool fadeIn = false;

    Ref<SoundSource> _source;
    TweenTiming _volumeArgs{.ease = Ease::Linear};
};

}  // namespace corvane
