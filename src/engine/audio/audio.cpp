/*
 * Passes the static calls of `Audio` on to the `SoundSystem` in the run state, so nothing is
 * stored here. Only `writeWav` goes another way: it synthesises straight from a clip's recipe and
 * needs no sound device.
 */
#include "engine/audio/audio.h"

#include "engine/audio/sound_system.h"
#include "engine/audio/synth/synthesiser.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/run_state.h"
#include "engine/data/resources.h"

namespace corvane {

bool Audio::openDevice() {
    const bool opened = runState<SoundSystem>().openDevice();
    if (!opened) Log::warning("No sound device was found, so the game plays in silence.");
    return opened;
}

void Audio::setPaused(bool paused) { runState<SoundSystem>().setPaused(paused); }

bool Audio::isPaused() { return runState<SoundSystem>().isPaused(); }

void Audio::setVolume(float volume) { runState<SoundSystem>().masterVolume = clamp01(volume); }

float Audio::volume() { return runState<SoundSystem>().masterVolume; }

void Audio::writeWav(std::string_view clipPath, const std::string& file) {
    const AssetRef<SoundClip> clip = Resources::load<SoundClip>(clipPath);
    if (!clip) throw std::runtime_error("There is no sound at '" + std::string(clipPath) + "'");
    corvane::writeWav(synthesise(*clip->recipe()), file);
}

void registerAudioTypes() { registerTypes<Mixer, MixerGroup, SoundClip, SoundSource>(); }

}  // namespace corvane
