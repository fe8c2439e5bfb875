/*
 * Runs one current clip and, during a fade, the clip before it. `play` swaps them, and `animate`
 * advances both, raises the current clip's events and adds their weighted poses to the rig as one
 * layer. Progress is counted in cycles, that is, lengths of the clip. Speeds sit in a list
 * parallel to the clips of the set.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>

#include "engine/scene/describe.h"

namespace corvane {

void ClipPlayer::describe(Type<ClipPlayer>& type) {
    DESCRIBE_FIELDS(type, clips, defaultClip, autoPlay, fadeSeconds, realTime);
    DESCRIBE_METHODS(type, stop);
    type.method<&ClipPlayer::playFromContent>("play");
}

bool ClipPlayer::play(std::string_view name) {
    // A clip that has ended does not count as playing, so asking for it again restarts it, fading
    // from its held pose.
    if (isPlaying(name)) return true;
    const AnimationClip* clip = clips ? clips->find(name) : nullptr;
    if (!clip) return false;
    // A clip that was never shown is nothing to fade from.
    if (current.cycles > 0) fadingOut = current;
    current = {clip, 0};
    fadedSeconds = 0;
    hasEnded = false;
    return true;
}

void ClipPlayer::stop() { current = fadingOut = {}; }

float ClipPlayer::length(std::string_view name) const { return hasClip(name) ? clips->find(name)->length : 0; }

void ClipPlayer::setTime(float seconds) {
    // Half a second into a clip of 2 seconds is 0.25 cycles. Clearing `hasEnded` lets an ended
    // clip run on from there.
    if (current.clip) current.cycles = seconds / current.clip->length;
    hasEnded = false;
}

float ClipPlayer::speed(std::string_view name) const { return hasClip(name) ? speedOf(*clips->find(name)) : 1; }

void ClipPlayer::setSpeed(std::string_view name, float speed) {
    if (hasClip(name)) allSpeeds()[indexOf(*clips->find(name))] = speed;
}

void ClipPlayer::setAllSpeeds(float speed) { std::ranges::fill(allSpeeds(), speed); }

void ClipPlayer::scaleAllSpeeds(float factor) {
    for (float& speed : allSpeeds()) speed *= factor;
}

void ClipPlayer::onEnable() {
    AnimationPlayer::onEnable();
    if (autoPlay && !isPlaying()) play();
}

void ClipPlayer::onDisable() {
    // Switching off the component alone is a pause.
    if (!object().isActive()) stop();
}

bool ClipPlayer::animate(float seconds) {
    if (!isPlaying()) return false;
    const AnimationClip& clip = *current.clip;
    const float before = current.cycles;
    current.cycles += seconds * speedOf(clip) / clip.length;
    passEvents(clip, before, current.cycles);
    // Below 0 is the end for a clip played at a negative speed.
    hasEnded = !clip.loop && (current.cycles >= 1 || current.cycles < 0);

    fadedSeconds += seconds;
    // Must come before the division: with `fadeSeconds` at 0 the old clip is dropped here, and the
    // weight is 1. At 0.03 of 0.12 seconds the new clip weighs 0.25 and the old one 0.75.
    if (hasEnded || fadedSeconds >= fadeSeconds) fadingOut = {};
    const float weight = fadingOut.clip ? fadedSeconds / fadeSeconds : 1;
    if (fadingOut.clip) {
        fadingOut.cycles += seconds * speedOf(*fadingOut.clip) / fadingOut.clip->length;
        rig().add(*fadingOut.clip, fadingOut.cycles, 1 - weight);
    }
    rig().add(clip, current.cycles, weight);
    rig().closeLayer();
    return true;
}

Rig::Boundary ClipPlayer::boundary() const {
    return [](SceneObject& below) { return static_cast<bool>(below.find<AnimationPlayer>()); };
}

// The list stays empty until a speed is first changed; until then every clip runs at 1.
float ClipPlayer::speedOf(const AnimationClip& clip) const { return speeds.empty() ? 1 : speeds[indexOf(clip)]; }

// Works by the clip's position in memory, so the clip must be an element of this very set.
std::size_t ClipPlayer::indexOf(const AnimationClip& clip) const {
    return static_cast<std::size_t>(&clip - clips->clips().data());
}

std::vector<float>& ClipPlayer::allSpeeds() {
    // Resizing keeps the speeds already set and fills new entries with 1.
    speeds.resize(clips ? clips->clips().size() : 0, 1);
    return speeds;
}

}  // namespace corvane
