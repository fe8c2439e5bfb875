/*
 * Poses a tree of objects from weighted clip samples, as offsets from the rest pose recorded by
 * `bind`. `add` collects the clips of one layer in each joint's mix, `closeLayer` lays that mix
 * over the layers below, and `apply` writes the result to the objects and clears it for the next
 * round. `joints` and `names` run in parallel, and `linkedJoints` holds the indices of those that
 * some clip has driven.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_targets.h"

namespace corvane {
namespace {

constexpr std::string_view kOwnObject = ".";

Vec4 toVec4(Quat turn) { return {turn.x, turn.y, turn.z, turn.w}; }

/// Adds a turn to a sum of turns, the short way round.
void addTurn(Vec4& sum, Vec4 turn, float weight) { sum += turn * (dot(sum, turn) < 0 ? -weight : weight); }

// A looping clip at 2.25 cycles is at 0.25, and at -0.25 it is at 0.75. Other clips hold their
// first or last pose outside the range.
float shareOf(const AnimationClip& clip, float cycles) {
    return clip.loop ? cycles - std::floor(cycles) : clamp01(cycles);
}

}  // namespace

void Rig::bind(SceneObject& root, Boundary hasOwnPlayer) {
    // With nothing added since the last `apply`, this returns moved, turned and scaled joints to
    // rest. Otherwise `addJoints` could record an animated pose as the new rest.
    apply();
    *this = {};
    addJoints(root, hasOwnPlayer);
    // Tracks reach the root as ".", whatever the object is called.
    names.front() = {.whole = std::string(kOwnObject)};
}

void Rig::addJoints(SceneObject& object, Boundary hasOwnPlayer) {
    const bool isRoot = joints.empty();
    Joint joint{.object = object, .anchored = object.find<Anchored>(), .tintable = object.find<Tintable>()};
    // An anchored object rests at its anchored position, the same value that `write` sets.
    joint.rest = {joint.anchored ? Vec3::fromXY(joint.anchored->anchoredPosition()) : object.localPosition(),
                  object.localRotation(), object.localScale()};
    joints.push_back(joint);
    names.push_back(parseName(object.name()));
    // An object with a player of its own is still a joint here, but what lies below it is left to
    // that player. The root is exempt, or nothing below it would be found.
    if (!isRoot && hasOwnPlayer(object)) return;
    for (SceneObject* child : object.childrenInPlace()) addJoints(*child, hasOwnPlayer);
}

// "rig:Leg2_L" gives the whole name "Leg2_L", the stem "Leg", copy 1 and the left side. Copies
// count from 0, and a name without a number is copy 0. Where a search finds nothing, adding 1 to
// its result wraps to 0, so a name without a colon stays whole.
Rig::BoneName Rig::parseName(std::string_view name) {
    name.remove_prefix(name.rfind(':') + 1);
    BoneName parsed{.whole = std::string(name), .isLeft = name.ends_with("_L")};
    if (parsed.isLeft || name.ends_with("_R")) name.remove_suffix(2);
    const std::size_t digits = name.find_last_not_of("0123456789") + 1;
    parsed.copy = parseInt(name.substr(digits)).value_or(1) - 1;
    parsed.stem = name.substr(0, digits);
    return parsed;
}

const std::vector<Rig::Link>& Rig::linksOf(const AnimationClip& clip) {
    // Links are kept per clip address and point at its tracks, so a clip must stay in place while
    // the rig is bound to it.
    const auto found = std::ranges::find(bindings, &clip, &Binding::clip);
    if (found != bindings.end()) return found->links;

    std::vector<Link> links;
    for (std::size_t joint = 0; joint < joints.size(); ++joint) link(clip, joint, links);
    return bindings.emplace_back(&clip, std::move(links)).links;
}

/// The most exact track wins: "Leg2_L" as it is written, then "Leg2" or "Leg", which are written for the right side.
void Rig::link(const AnimationClip& clip, std::size_t joint, std::vector<Link>& links) {
    const BoneName& name = names[joint];
    for (const std::string& wanted : {name.whole, name.stem + std::to_string(name.copy + 1), name.stem}) {
        const auto track = std::ranges::find(clip.tracks, wanted, &ClipTrack::bone);
        if (track == clip.tracks.end()) continue;

        const bool isMirrored = name.isLeft && wanted != name.whole;
        // With a stagger of 0.1 and an alternate of 0.5, "Leg3_L" driven by the track "Leg" runs 2
        // * 0.1 + 0.5 = 0.7 cycles ahead.
        links.push_back({&*track, joint, track->stagger * name.copy + (isMirrored ? track->alternate : 0), isMirrored});
        // A joint must be listed once: `apply` would write a second entry with the pose already
        // cleared, putting the joint back at rest.
        if (std::ranges::find(linkedJoints, joint) == linkedJoints.end()) linkedJoints.push_back(joint);
        return;
    }
}

void Rig::add(const AnimationClip& clip, float cycles, float weight) {
    if (weight <= 0) return;
    for (const auto& [track, index, phase, isMirrored] : linksOf(clip)) {
        PoseOffset sample = track->sample(shareOf(clip, cycles + phase));
        if (isMirrored) {
            // Mirrors left to right: sideways movement and the turns about the other two axes
            // change sign.
            sample.move.x = -sample.move.x;
            sample.turn = {sample.turn.x, -sample.turn.y, -sample.turn.z, sample.turn.w};
        }
        Joint& joint = joints[index];
        joint.driven |= track->channels;
        if (track->channels & kMove) {
            joint.mix.move += sample.move * weight;
            joint.mix.moveWeight += weight;
        }
        if (track->channels & kTurn) {
            addTurn(joint.mix.turn, toVec4(sample.turn), weight);
            joint.mix.turnWeight += weight;
        }
        if (track->channels & kScale) {
            joint.mix.scale += sample.scale * weight;
            joint.mix.scaleWeight += weight;
        }
        // Alpha and visibility are not mixed. The last clip added decides, however small its
        // weight.
        if (track->channels & kAlpha) joint.pose.alpha = sample.alpha;
        if (track->channels & kShown) joint.pose.shown = sample.shown;
    }
}

void Rig::closeLayer() {
    for (const std::size_t index : linkedJoints) {
        PoseOffset& pose = joints[index].pose;
        Mix& mix = joints[index].mix;
        // The mix is already weighted, so the layers below fill what is left: a move of 4 at
        // weight 0.25 over 2 gives 1 + 2 * 0.75 = 2.5.
        pose.move = mix.move + pose.move * (1 - mix.moveWeight);
        pose.scale = mix.scale + pose.scale * (1 - mix.scaleWeight);
        if (mix.turnWeight > 0) {
            addTurn(mix.turn, toVec4(pose.turn), 1 - mix.turnWeight);
            // A weighted sum of differing unit quaternions is shorter than 1 and has to be
            // stretched back to be a turn.
            const Vec4 unit = mix.turn * (1 / mix.turn.length());
            pose.turn = {unit.x, unit.y, unit.z, unit.w};
        }
        mix = {};
    }
}

void Rig::apply() {
    for (const std::size_t index : linkedJoints) {
        Joint& joint = joints[index];
        if (joint.object) write(joint);
        // Remembered so that a channel no longer driven is written once more, with the cleared
        // pose.
        joint.drivenBefore = joint.driven;
        joint.driven = 0;
        joint.pose = {};
    }
}

void Rig::write(Joint& joint) {
    SceneObject& object = *joint.object;
    const PoseOffset &rest = joint.rest, &pose = joint.pose;
    // Includes the channels of the round before: a joint that has just lost its track goes back to
    // rest, and after that is left alone.
    const unsigned channels = joint.driven | joint.drivenBefore;
    if ((channels & kMove) && joint.anchored) {
        joint.anchored->setAnchoredPosition((rest.move + pose.move).xy());
    } else if (channels & kMove) {
        object.setLocalPosition(rest.move + pose.move);
    }
    if (channels & kTurn) object.setLocalRotation(pose.turn * rest.turn);
    if (channels & kScale) object.setLocalScale(rest.scale * pose.scale);
    // Alpha and visibility have no recorded rest value, so they are written only while driven and
    // then keep their last state.
    if ((joint.driven & kAlpha) && joint.tintable)
        joint.tintable->setTint(joint.tintable->tint().withAlpha(pose.alpha));
    if (joint.driven & kShown) object.setActive(pose.shown);
}

}  // namespace corvane
