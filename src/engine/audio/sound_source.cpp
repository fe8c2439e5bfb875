/*
 * Hands its calls on to the `SoundSystem`, which keeps the playing state; the component holds only
 * settings, which are read there each frame.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/sound_system.h"
#include "engine/core/run_state.h"
#include "engine/scene/describe.h"

namespace corvane {

void SoundSource::describe(Type<SoundSource>& type) {
    DESCRIBE_FIELDS(type, clip, group, volume, pitch, loop, mute, playOnEnable);
    DESCRIBE_METHODS(type, play, stop);
}

void SoundSource::play() { runState<SoundSystem>().play(*this); }

void SoundSource::playOneShot(AssetRef<SoundClip> other, float volumeScale) {
    runState<SoundSystem>().playOneShot(*this, std::move(other), volumeScale);
}

void SoundSource::stop() { runState<SoundSystem>().stop(*this); }

bool SoundSource::isPlaying() const { return runState<SoundSystem>().isPlaying(*this); }

void SoundSource::onEnable() {
    if (playOnEnable) play();
}

// The system checks that a source is active only when a sound starts, so without this its voices
// would play on.
void SoundSource::onDisable() { stop(); }

}  // namespace corvane
