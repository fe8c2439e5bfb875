/*
 * Samples the tracks of animation clips and looks clips up by name. A set owns its clips in one
 * list, which loading or copying replaces as a whole, so pointers to clips hold only until then.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/animation/clip_reader.h"
#include "engine/core/suggestion.h"

namespace corvane {

// Needs at least two samples and a share from 0 to 1. With five samples, a share of 0.6 lies at
// place 2.4, which is 0.4 of the way from sample 2 to 3.
PoseOffset ClipTrack::sample(float share) const {
    const int last = static_cast<int>(samples.size()) - 1;
    const float place = share * last;
    // A share of 1 would otherwise read past the end; it becomes the last pair with t at 1.
    const int index = std::min(static_cast<int>(place), last - 1);
    const float t = place - index;
    const PoseOffset &a = samples[index], &b = samples[index + 1];
    // Neighbouring turns are close and on the same side; the rig normalises once, after blending.
    return {lerpUnclamped(a.move, b.move, t),
            {lerpUnclamped(a.turn.x, b.turn.x, t), lerpUnclamped(a.turn.y, b.turn.y, t),
             lerpUnclamped(a.turn.z, b.turn.z, t), lerpUnclamped(a.turn.w, b.turn.w, t)},
            lerpUnclamped(a.scale, b.scale, t),
            lerpUnclamped(a.alpha, b.alpha, t),
            t < 1 ? a.shown : b.shown};
}

const AnimationClip* ClipSet::find(std::string_view clipName) const {
    // Of several clips with one name, the first is found.
    const auto found = std::ranges::find(all, clipName, &AnimationClip::name);
    return found == all.end() ? nullptr : &*found;
}

const AnimationClip& ClipSet::namedBy(const DataNode& clipName) const {
    if (const AnimationClip* clip = find(clipName.asText())) return *clip;
    std::vector<std::string> names;
    for (const AnimationClip& clip : all) names.push_back(clip.name);
    clipName.fail(unknownName("clip", clipName.asText(), names));
}

void ClipSet::read(const DataNode& node) { all = readClips(node); }

void ClipSet::copyFrom(const Asset& original) { all = static_cast<const ClipSet&>(original).all; }

}  // namespace corvane
