/*
 * Starts the calm and combat tracks together and from then on only moves their volumes, so neither
 * restarts when the fighting does. Each frame adds a small step to each volume, up or down,
 * depending on whether the game runs and whether there is combat.
 */
#include "level/session/level_music.h"

#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/core/maths.h"
#include "engine/scene/describe.h"
#include "level/map/level_config.h"
#include "level/session/level_controller.h"
#include "level/session/level_info.h"
#include "shell/audio/audio_manager.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

// Volume per second.
constexpr float kCombatFadeIn = 1;
// From full volume this takes 1 / 0.2 = 5 seconds, against one second to fade in, so a short lull
// does not silence the combat track.
constexpr float kCombatFadeOut = 0.2f;
constexpr float kCalmFadeIn = 2;
constexpr float kPauseFadeOut = 2;

Ref<SoundSource> startTrack(SceneObject& host, const AssetRef<MixerGroup>& group, const AssetRef<SoundClip>& clip,
                            bool isHeard) {
    // Without a clip there is no track, which changeVolume accepts.
    if (!clip) return {};
    const Ref<SoundSource> track = Utils::add2DAudioSource(host, group, clip, true);
    track->volume = isHeard ? 1 : 0;
    AudioManager::Instance()->playMusic(*track);
    return track;
}

void changeVolume(Ref<SoundSource> track, float change) {
    if (track) track->volume = clamp01(track->volume + change);
}

}  // namespace

void LevelMusic::describe(Type<LevelMusic>& type) { DESCRIBE_FIELDS(type, explorationGroup, combatGroup); }

void LevelMusic::onStart() {
    const Ref<GameData> hub = GameData::Instance();
    _controller = find<LevelController>();
    // Has to be known before the tracks start, as it decides which of them begins at full volume.
    IsBossLevel = hub->isBossLevel(hub->getSessionLevel());
    if (const LevelSpecs* planet = LevelConfig::getSpecs(hub->getSessionPlanet())) {
        _calmAudio = startTrack(object(), explorationGroup, planet->calmMusic, !IsBossLevel);
        combatAudio = startTrack(object(), combatGroup, planet->combatMusic, IsBossLevel);
    }
}

void LevelMusic::onUpdate() {
    if (!_controller->gameRunning) {
        // Unscaled time keeps the fade going even if game time stands still; from full volume it
        // lasts half a second.
        changeVolume(combatAudio, -kPauseFadeOut * Time::unscaledDelta());
        changeVolume(_calmAudio, -kPauseFadeOut * Time::unscaledDelta());
        return;
    }
    const bool isFighting = IsBossLevel || (LevelInfo::Instance() && LevelInfo::Instance()->isInCombat());
    changeVolume(combatAudio, (isFighting ? kCombatFadeIn : -kCombatFadeOut) * Time::delta());
    changeVolume(_calmAudio, kCalmFadeIn * Time::delta());
}

}  // namespace corvane
