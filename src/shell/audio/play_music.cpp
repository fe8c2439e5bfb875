/*
 * Creates a looping 2D source on an object of its own, then a routine waits out the delay, sets up
 * any fade and hands the source to the audio manager.
 */
#include "shell/audio/play_music.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "shell/audio/audio_manager.h"
#include "state/utils.h"

namespace corvane {

void PlayMusic::describe(Type<PlayMusic>& type) { DESCRIBE_FIELDS(type, music, group, delay, fadeIn); }

void PlayMusic::onStart() {
    if (!music) return;
    // By way of this object it joins this scene, whichever is the active one.
    const Ref<SceneObject> player = SceneObject::create("Music", object());
    player->setParent({});
    _source = Utils::add2DAudioSource(*player, group, music, true);
    start(playAfterDelay());
}

Routine PlayMusic::playAfterDelay() {
    if (delay > 0) co_await realSeconds(delay);
    if (fadeIn) {
        // Silenced before the hand-over, so that the music does not open at full volume.
        _source->volume = 0;
        tween(this).value(0, 1, {this, &PlayMusic::volumeChanged}).timing(_volumeArgs);
    }
    AudioManager::Instance()->playMusic(*_source);
}

void PlayMusic::volumeChanged(float volume) {
    // The source sits on another object and may go before the tween ends.
    if (_source) _source->volume = volume;
}

}  // namespace corvane
