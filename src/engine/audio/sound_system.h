#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound_device.h"
#include "engine/audio/sound_source.h"

namespace corvane {

/// Everything that is playing. What the game can observe is counted here on the frame clock; the device, if there is
/// one, only follows. For the audio module's own use: the game sees `Audio` and `SoundSource`.
class SoundSystem : public Tracked {
public:
    SoundSystem();

    bool openDevice();
    const SoundDevice* device() const { return output.get(); }

    /// Takes the place of the source's previous clip, but not of its one-shots.
    void play(SoundSource& source);
    void playOneShot(SoundSource& source, AssetRef<SoundClip> clip, float volumeScale);
    void stop(const SoundSource& source);
    bool isPlaying(const SoundSource& source) const;

    void setPaused(bool on);
    bool isPaused() const { return paused; }

    float masterVolume = 1;

private:
    struct Voice {
        Ref<SoundSource> source;
        AssetRef<SoundClip> clip;
        bool isOneShot = false;
        float volumeScale = 1;
        int firstFrame = 0;
        /// Seconds into the clip.
        double position = 0;
        std::shared_ptr<SoundDevice::Channel> channel;

        SoundDevice::Settings settings() const;
        /// False when it has reached its end.
        bool advance();
    };

    void add(Voice voice);
    template <class Predicate>
    void cutIf(Predicate isToGo);
    void update();

    std::unique_ptr<SoundDevice> output;
    std::vector<Voice> voices;
    bool paused = false;
};

}  // namespace corvane
