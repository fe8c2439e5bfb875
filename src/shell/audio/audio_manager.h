#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/data/asset.h"
#include "shell/audio/sound_ids.h"
#include "state/persistent.h"

namespace corvane {

class Mixer;
class SoundSource;
struct SoundSpecs;

/// Plays every sound effect by its id and all music, and keeps them in line with the player's settings.
/// `SOUND_NONE`, and an id that the sound table has no row, clip or source for, play nothing.
class AudioManager : public Persistent<AudioManager> {
public:
    static void describe(Type<AudioManager>& type);

    void playSound(SoundIds id);
    /// An `attenuation` of 0 takes the volume from the distance between `target` and the hero; any other value is
    /// used in its place.
    void playSoundAttenuated(SoundIds id, Ref<SceneObject> target, float attenuation = 0);
    /// The volume falls with the distance between `target` and the hero. Ranges of 0 or less stand for 5 and 32.
    void playSoundAttenuatedForMulti(SoundIds id, Ref<SceneObject> target, float overrideBaseRangeMin = -1,
                                     float overrideBaseRangeMax = -1);
    void playSoundLoop(SoundIds id);
    void stopSound(SoundIds id);
    void stopSoundLoop(SoundIds id);

    /// Plays a row of the sound table.
    void playSound(SoundSpecs& spec, bool loop = false, float volume = 1);
    /// Plays a prepared source as an effect, at `pitch` times a random factor from the range.
    void playSound(SoundSource& sound, float pitch = 1, float pitchShiftRangeFrom = 1, float pitchShiftRangeTo = 1);

    void playMusic(SoundIds id);
    void playMusic(SoundSource& music);

    /// Applies the sound and music switches to what is playing.
    void settingsChanged();

    /// Maps a slider's 0..1 to decibels, with silence at its very bottom.
    static float FloatToDb(float value, float maxDbRange);
    static void setMusicVolume(Mixer& mixer, float sliderValue);
    static void setEffectsVolume(Mixer& mixer, float sliderValue);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void stopAllEffects();

    void playAndLog(SoundIds id, float volume);
    /// None for a row without clips or sources.
    Ref<SoundSource> nextSource(SoundSpecs& spec);
    void stopRow(SoundIds id, bool endLoop);

    void loadUsedSounds();
    void logUsedSound(SoundIds id);

    AssetRef<Mixer> AudioMixerRef;
    /// Keeps a list of the ids played in the data folder, to find sounds that the game never uses.
    bool SoundLogging = false;
    std::vector<std::string> UsedSoundIds;

    std::vector<Ref<SoundSource>> _sounds;
    std::vector<Ref<SoundSource>> _musics;
    float _cleanUpStamp = 0;
    RandomGenerator random;
};

/// What game code calls. Both do nothing without a manager, or while the game quits and the sound table may be gone.
void playSound(SoundIds id);
/// Quieter the further `source` is from the hero.
void playSoundAt(SoundIds id, Ref<SceneObject> source);

}  // namespace corvane
