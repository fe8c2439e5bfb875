/*
 * Plays effects and music and keeps a list of the running sources of each. An effect asked for by
 * id goes from its table row to a randomly picked clip, then to a source, which receives its loop
 * flag, volume and pitch before it starts. Both kinds end in playTracked, and the lists it fills
 * let other methods mute sources, stop effects and drop stale entries. The volume sliders act on
 * the mixer instead, in decibels.
 */
#include "shell/audio/audio_manager.h"

#include <algorithm>
#include <fstream>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/data/binary.h"
#include "engine/data/data_folder.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "shell/audio/hearing.h"
#include "shell/audio/sound_config.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kCleanUpInterval = 5;
constexpr float kMusicDecibelRange = 30;
constexpr float kEffectsDecibelRange = 20;
constexpr float kSilentSlider = 0.01f;

constexpr float kNearRangeMin = 2;
constexpr float kNearRangeMax = 20;
constexpr float kWideRangeMin = 5;
constexpr float kWideRangeMax = 32;

constexpr const char* kUsedSoundsFile = "/SoundsUsed.dat";
constexpr const char* kUsedSoundsList = "/SoundsUsedList.txt";

float volumeFrom(Ref<SceneObject> target, float rangeMin, float rangeMax) {
    const std::optional<Vec3> hero = hearing::heroPosition();
    // With no target or no hero there is no distance to measure, so the sound plays at 1, a little
    // below the 1.3 it would have right beside the hero.
    if (!target || !hero) return 1;
    const Vec3 offset = target->position() - *hero;
    return hearing::volumeAt(dot(offset, offset), rangeMin, rangeMax);
}

void playTracked(SoundSource& source, bool isHeard, std::vector<Ref<SoundSource>>& tracked) {
    if (!source.group) Log::warning("Playing " + source.object().name() + " which doesn't use AudioMixer");
    // With the switch off the source is muted but still played and tracked, so settingsChanged can
    // make it audible partway through.
    source.mute = !isHeard;
    // A source played again while still listed is not added twice.
    if (!contains(tracked, Ref(source))) tracked.emplace_back(source);
    source.play();
}

void setMuted(const std::vector<Ref<SoundSource>>& sources, bool muted) {
    for (const Ref<SoundSource>& source : sources) {
        if (source) source->mute = muted;
    }
}

}  // namespace

void AudioManager::describe(Type<AudioManager>& type) { DESCRIBE_FIELDS(type, AudioMixerRef, SoundLogging); }

void AudioManager::onCreate() {
    // A manager that fails to become the instance must not go on to register for scene loads.
    if (!claimInstance()) return;
    _cleanUpStamp = Time::now();
    Scenes::loaded().add(this, &AudioManager::stopAllEffects);
    if (SoundLogging) loadUsedSounds();
}

void AudioManager::onStart() {
    setMusicVolume(*AudioMixerRef, GameData::Instance()->GetMsxVolume());
    setEffectsVolume(*AudioMixerRef, GameData::Instance()->GetSfxVolume());
}

void AudioManager::onUpdate() {
    if (Time::now() - _cleanUpStamp <= kCleanUpInterval) return;
    _cleanUpStamp = Time::now();
    // Effects leave the list when they end or their source is gone. Music leaves only when its
    // source is gone, so a track that has stopped is still reached by settingsChanged.
    std::erase_if(_sounds, [](const Ref<SoundSource>& source) { return !source || !source->isPlaying(); });
    std::erase(_musics, nullptr);
}

void AudioManager::stopAllEffects() {
    // The list is emptied before the loop runs. Music is not touched, so it can carry on into the
    // new scene.
    for (const Ref<SoundSource>& source : std::exchange(_sounds, {})) {
        if (!source || !source->isPlaying()) continue;
        source->stop();
        // Whoever started a loop goes with the old scene, and can no longer end it.
        source->loop = false;
    }
}

void AudioManager::playSound(SoundIds id) { playAndLog(id, 1); }

void AudioManager::playSoundAttenuated(SoundIds id, Ref<SceneObject> target, float attenuation) {
    // An attenuation of 0.5 gives 0.5 * 1.3 = 0.65. Without a target the given attenuation is
    // ignored and the volume is 1.
    const bool isFixed = target && attenuation != 0;
    playAndLog(id, isFixed ? attenuation * hearing::kCloseVolume : volumeFrom(target, kNearRangeMin, kNearRangeMax));
}

void AudioManager::playSoundAttenuatedForMulti(SoundIds id, Ref<SceneObject> target, float overrideBaseRangeMin,
                                               float overrideBaseRangeMax) {
    // Each range falls back on its own: overrides of 8 and -1 give 8 and 32.
    playAndLog(id, volumeFrom(target, overrideBaseRangeMin > 0 ? overrideBaseRangeMin : kWideRangeMin,
                              overrideBaseRangeMax > 0 ? overrideBaseRangeMax : kWideRangeMax));
}

void AudioManager::playAndLog(SoundIds id, float volume) {
    SoundSpecs* row = SoundConfig::rowToPlay(id);
    if (!row) return;
    playSound(*row, false, volume);
    if (SoundLogging) logUsedSound(id);
}

void AudioManager::playSoundLoop(SoundIds id) {
    if (SoundSpecs* row = SoundConfig::rowToPlay(id)) playSound(*row, true);
}

void AudioManager::playSound(SoundSpecs& spec, bool loop, float volume) {
    const Ref<SoundSource> source = nextSource(spec);
    if (!source) return;
    // The flag is only ever switched on here; stopSoundLoop and a scene change are what clear it.
    if (loop) source->loop = true;
    source->volume = volume;
    playSound(*source, spec.Pitch, spec.PitchShiftRangeFrom, spec.PitchShiftRangeTo);
}

void AudioManager::playSound(SoundSource& sound, float pitch, float pitchShiftRangeFrom, float pitchShiftRangeTo) {
    // Pitch 2 with a range of 0.9 to 1.1 ends between 1.8 and 2.2. A range of 1 to 1 draws no
    // random number.
    if (pitchShiftRangeFrom != 1 || pitchShiftRangeTo != 1)
        pitch *= random.range(pitchShiftRangeFrom, pitchShiftRangeTo);
    // A result of 1 leaves the source at the pitch it already has.
    if (pitch != 1) sound.pitch = pitch;
    playTracked(sound, hearing::areEffectsOn(), _sounds);
}

Ref<SoundSource> AudioManager::nextSource(SoundSpecs& spec) {
    // A row without a clip or a source plays nothing.
    return spec.sounds.empty() ? nullptr : spec.getSource(random.pick(spec.sounds));
}

void AudioManager::stopSound(SoundIds id) { stopRow(id, false); }

void AudioManager::stopSoundLoop(SoundIds id) { stopRow(id, true); }

void AudioManager::stopRow(SoundIds id, bool endLoop) {
    SoundSpecs* row = SoundConfig::rowToPlay(id);
    // A stop takes a turn of the row's sources, as a play does.
    if (!row || !nextSource(*row)) return;
    // All sources of the row are visited, since several may be sounding at once. Those not listed
    // as effects are passed over, so a source played as music keeps going.
    for (const Ref<SoundSource>& source : row->sources) {
        if (!contains(_sounds, source)) continue;
        source->stop();
        if (endLoop) source->loop = false;
    }
}

void AudioManager::playMusic(SoundIds id) {
    SoundSpecs* row = SoundConfig::rowToPlay(id);
    if (const Ref<SoundSource> source = row ? nextSource(*row) : nullptr) playMusic(*source);
}

void AudioManager::playMusic(SoundSource& music) { playTracked(music, hearing::isMusicOn(), _musics); }

void AudioManager::settingsChanged() {
    // Muting rather than stopping keeps the sources running, so switching back on picks them up
    // where they have got to.
    setMuted(_sounds, !hearing::areEffectsOn());
    setMuted(_musics, !hearing::isMusicOn());
}

// The result is range * (value - 1), so a full slider gives 0 dB. With a range of 30, a value of
// 0.5 gives -15. At 0.01 and below the range is swapped for the mixer's silence level, which a
// value of 0 then reaches exactly; otherwise the bottom of the slider would still be audible at
// -30.
float AudioManager::FloatToDb(float value, float maxDbRange) {
    const float range = value <= kSilentSlider ? -Mixer::kSilence : maxDbRange;
    return range * value - range;
}

void AudioManager::setMusicVolume(Mixer& mixer, float sliderValue) {
    mixer.setLevel("MsxVolume", FloatToDb(sliderValue, kMusicDecibelRange));
}

void AudioManager::setEffectsVolume(Mixer& mixer, float sliderValue) {
    mixer.setLevel("SfxVolume", FloatToDb(sliderValue, kEffectsDecibelRange));
}

void AudioManager::loadUsedSounds() {
    if (Engine::options().dataFolder.empty() || !makeWayForFile(Engine::options().dataFolder + kUsedSoundsFile)) return;
    std::ifstream file(Engine::options().dataFolder + kUsedSoundsFile, std::ios::binary);
    if (!file) return;
    try {
        const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
        // The list is assigned only after the whole file has been parsed, so unreadable data
        // leaves it empty.
        UsedSoundIds = fromData<std::vector<std::string>>(parseBinary(bytes));
    } catch (const DataError& error) {
        Log::warning(std::string("The list of used sounds starts afresh: ") + error.what());
    }
}

void AudioManager::logUsedSound(SoundIds id) {
    // An id already listed returns before any file is touched, so writing happens once for each
    // new id and not on every play.
    if (contains(UsedSoundIds, enumName(id))) return;
    UsedSoundIds.push_back(enumName(id));

    const std::string& folder = Engine::options().dataFolder;
    if (folder.empty() || !makeWayForFile(folder + kUsedSoundsFile) || !makeWayForFile(folder + kUsedSoundsList))
        return;
    // Both files are rewritten in full: the binary one is read back by loadUsedSounds, the text
    // one has an id on each line.
    std::ofstream stored(folder + kUsedSoundsFile, std::ios::binary);
    std::ranges::copy(toBinary(toData(UsedSoundIds)), std::ostreambuf_iterator(stored));
    std::ofstream(folder + kUsedSoundsList) << join(UsedSoundIds, "\n") << '\n';
}

void playSound(SoundIds id) {
    if (AudioManager::Instance() && !Engine::isQuitting()) AudioManager::Instance()->playSound(id);
}

void playSoundAt(SoundIds id, Ref<SceneObject> source) {
    if (AudioManager::Instance() && !Engine::isQuitting())
        AudioManager::Instance()->playSoundAttenuatedForMulti(id, source);
}

}  // namespace corvane
