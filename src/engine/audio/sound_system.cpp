/*
 * Keeps a list of voices and moves them along once a frame by unscaled time. With a device open, a
 * new voice also gets a channel, to which its settings are pushed; no position ever comes back
 * from it. A voice begun before the device was opened has no channel and stays unheard to its end.
 */
#include "engine/audio/sound_system.h"

#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/scene/engine.h"

namespace corvane {
namespace {

// At a pitch of 0 or below, a voice would never reach its end.
constexpr float kLowestPitch = 0.01f;

}  // namespace

SoundSystem::SoundSystem() { Engine::onPhase(Phase::Sound, {this, &SoundSystem::update}); }

bool SoundSystem::openDevice() {
    if (!output) output = SoundDevice::open();
    // A pause set before there was a device has only been noted in `paused`, so it is passed on
    // now.
    if (output && paused) output->setPaused(true);
    return output != nullptr;
}

template <class Predicate>
void SoundSystem::cutIf(Predicate isToGo) {
    std::erase_if(voices, [&](const Voice& voice) {
        if (!isToGo(voice)) return false;
        // The device holds its own reference to the channel and would play it to the end if the
        // voice were merely dropped.
        if (voice.channel) SoundDevice::cut(*voice.channel);
        return true;
    });
}

void SoundSystem::play(SoundSource& source) {
    cutIf([&](const Voice& voice) { return voice.source.get() == &source && !voice.isOneShot; });
    add({.source = source, .clip = source.clip});
}

void SoundSystem::playOneShot(SoundSource& source, AssetRef<SoundClip> clip, float volumeScale) {
    add({.source = source, .clip = std::move(clip), .isOneShot = true, .volumeScale = volumeScale});
}

void SoundSystem::add(Voice voice) {
    // A clip made in memory has length 0 and no recipe for the device to read. The length check
    // also keeps `advance` from taking a remainder by zero.
    if (!voice.clip || voice.clip->length() <= 0 || !voice.source->isActiveAndEnabled()) return;
    voice.firstFrame = Time::frame();
    if (output) voice.channel = output->start(voice.clip->recipe());
    voices.push_back(std::move(voice));
}

void SoundSystem::stop(const SoundSource& source) {
    cutIf([&](const Voice& voice) { return voice.source.get() == &source; });
}

bool SoundSystem::isPlaying(const SoundSource& source) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source.get() == &source; });
}

void SoundSystem::setPaused(bool on) {
    if (output && on != paused) output->setPaused(on);
    paused = on;
}

void SoundSystem::update() {
    // This goes first, because `settings` and `advance` use the source without testing it.
    cutIf([](const Voice& voice) { return !voice.source; });
    for (const Voice& voice : voices) {
        if (voice.channel) SoundDevice::adjust(*voice.channel, voice.settings());
    }
    // Finished voices are dropped without a cut, so a channel that began late, while its samples
    // were being made, still plays out.
    if (!paused) std::erase_if(voices, [](Voice& voice) { return !voice.advance(); });
    // This goes last, so a channel started since the last update begins with the settings just
    // pushed and not with the defaults.
    if (output) output->update();
}

SoundDevice::Settings SoundSystem::Voice::settings() const {
    const float groupGain = (source->group ? source->group->gain() : 1) * runState<SoundSystem>().masterVolume;
    return {.gain = source->mute ? 0 : std::max(source->volume * volumeScale, 0.0f) * groupGain,
            .pitch = std::max(source->pitch, kLowestPitch),
            .loop = source->loop && !isOneShot};
}

bool SoundSystem::Voice::advance() {
    // The delta of the starting frame covers time before the sound began, so counting starts one
    // frame later.
    if (Time::frame() > firstFrame) position += Time::unscaledDelta() * std::max(source->pitch, kLowestPitch);
    // In a clip of 2 seconds, 2.3 becomes 0.3, so a looping voice stays below the length and never
    // ends.
    if (source->loop && !isOneShot) position = std::fmod(position, clip->length());
    return position < clip->length();
}

}  // namespace corvane
