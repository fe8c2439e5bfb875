/*
 * Turns a map of named clips into tracks of evenly spaced samples and sorted events. `readClips`
 * first lays each clip over the one it is like, then `readClip` builds its tracks and events. For
 * a track, each channel becomes a sum of terms, which `sampleTrack` evaluates step by step over
 * the clip. Times within a clip are shares of its length, from 0 to 1.
 */
#include "engine/animation/clip_reader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/curve.h"
#include "engine/core/suggestion.h"
#include "engine/data/codec.h"

namespace corvane {
namespace {

constexpr float kSamplesPerSecond = 60;
/// Sample counts are multiples of this, so that keys at tenths, quarters and eighths are met exactly.
constexpr int kSampleBlock = 40;
// Caps a track at 4000 steps, which is about 67 seconds at the full rate. Longer clips get samples
// that lie further apart.
constexpr int kMostSampleBlocks = 100;
// Stands among the clips in the same map, so no clip can have this name.
constexpr std::string_view kMoveScaleKey = "moveScale";

/// A vector, or one value for all three.
Vec3 readValue(const DataNode& node) {
    if (node.isList()) return fromData<Vec3>(node);
    return Vec3::one() * (node.isNumber() ? node.asFloat() : static_cast<float>(node.asBool()));
}

/// One summand of a channel: a held value, plus keys, a sine wave and a steady spin.
struct Term {
    // `wave` is the height of the swing, `cycles` the number of swings over the clip and `phase` a
    // share of one swing; `spin` is the amount reached at the clip's end. At share 0.25, a wave of
    // 10 with one cycle and no phase adds 10, and a spin of 360 adds 90.
    Vec3 hold;
    Curve keys[3];
    Vec3 wave;
    float cycles = 1;
    float phase = 0;
    Vec3 spin;

    Vec3 at(float share) const {
        return hold + Vec3{keys[0].evaluate(share), keys[1].evaluate(share), keys[2].evaluate(share)} +
               wave * std::sin((share * cycles + phase) * 2 * kPi) + spin * share;
    }
};

Curve::Interpolation readEase(const DataNode& node) {
    const std::string name = node.asText();
    if (name == "smooth") return Curve::Interpolation::Smooth;
    if (name == "linear") return Curve::Interpolation::Linear;
    if (name == "step") return Curve::Interpolation::Stepped;
    node.failExpecting("smooth, linear or step");
}

// Failures are reported at `where`, because `node` may be made from a map key, as in `readTerm`,
// and so lack a location of its own.
float readShare(const DataNode& node, const DataNode& where) {
    if (node.asFloat() < 0 || node.asFloat() > 1) where.fail("times are shares of the clip's length, from 0 to 1");
    return node.asFloat();
}

Term readTerm(const DataNode& node, Curve::Interpolation ease) {
    if (!node.isMap()) return {.hold = readValue(node)};
    Term term;
    std::vector<Curve::Key> keys[3];
    for (const auto& [key, value] : node.entries()) {
        if (DataNode(key).isNumber()) {
            // One value feeds all three axes, so their curves share the same key times.
            for (const int axis : {0, 1, 2}) keys[axis].push_back({readShare(key, value), readValue(value)[axis]});
        } else if (key == "hold" || key == "wave" || key == "spin") {
            (key == "hold" ? term.hold : key == "wave" ? term.wave : term.spin) = readValue(value);
        } else if (key == "cycles" || key == "phase") {
            (key == "cycles" ? term.cycles : term.phase) = value.asFloat();
        } else if (key == "ease") {
            // The curves are built after the loop, so `ease` covers all keys of the term wherever
            // it is written.
            ease = readEase(value);
        } else {
            value.fail(unknownName("key", key, {"hold", "wave", "cycles", "phase", "spin", "ease"}));
        }
    }
    for (const int axis : {0, 1, 2}) term.keys[axis] = Curve(std::move(keys[axis]), ease);
    return term;
}

/// What one of `move`, `turn`, `scale`, `alpha` and `shown` does over a clip.
class Channel {
public:
    Channel(const DataNode* node, float atRest, Curve::Interpolation ease = Curve::Interpolation::Smooth) {
        // A list that begins with a map is a list of terms to be summed. Any other list is a
        // single vector.
        if (node && node->isList() && !node->items().empty() && node->items().front().isMap()) {
            for (const DataNode& item : node->items()) terms.push_back(readTerm(item, ease));
        } else if (node) {
            terms.push_back(readTerm(*node, ease));
        }
        // Waves and spins swing around the rest value, unless keys or a held value give another centre.
        if (!node || (node->isMap() && !node->find("hold") && terms.front().keys[0].empty())) {
            // A missing channel gets this too and so rests at 0 for `move` and `turn` and at 1 for
            // the others. A scale with only a wave of 0.1 swings between 0.9 and 1.1. A list of
            // terms gets no rest value: its sum is the whole channel.
            terms.push_back({.hold = Vec3::one() * atRest});
        }
    }

    Vec3 at(float share) const {
        Vec3 sum;
        for (const Term& term : terms) sum += term.at(share);
        return sum;
    }

private:
    std::vector<Term> terms;
};

std::vector<PoseOffset> sampleTrack(const DataNode& node, float length, float moveScale) {
    const Channel move(node.find("move"), 0), turn(node.find("turn"), 0), scale(node.find("scale"), 1);
    // `shown` steps by default, so it switches at its keys instead of sliding between them.
    const Channel alpha(node.find("alpha"), 1), shown(node.find("shown"), 1, Curve::Interpolation::Stepped);
    // A clip of 1 second needs 1.5 blocks, rounded up to 2: 80 steps and, with both ends included,
    // 81 samples. Even the shortest clip gets one block.
    const int steps = kSampleBlock * clamp(ceilToInt(length * kSamplesPerSecond / kSampleBlock), 1, kMostSampleBlocks);

    std::vector<PoseOffset> samples;
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / steps;
        Quat rotation = Quat::euler(turn.at(share));
        // A quaternion and its negative are the same turn. Choosing the sign nearer to the
        // previous sample keeps a blend between neighbours on the short way round.
        if (step > 0 && dot(rotation, samples.back().turn) < 0)
            rotation = {-rotation.x, -rotation.y, -rotation.z, -rotation.w};
        // `moveScale` touches positions alone. Alpha and visibility are single values, taken from
        // the first axis.
        samples.push_back(
            {move.at(share) * moveScale, rotation, scale.at(share), alpha.at(share).x, shown.at(share).x > 0});
    }
    return samples;
}

ClipTrack readTrack(const std::string& bone, const DataNode& node, float length, float moveScale) {
    node.allowOnly({"move", "turn", "scale", "alpha", "shown", "alternate", "stagger"});
    ClipTrack track{.bone = bone, .samples = sampleTrack(node, length, moveScale)};
    for (const auto& [key, channel] :
         {std::pair{"move", kMove}, {"turn", kTurn}, {"scale", kScale}, {"alpha", kAlpha}, {"shown", kShown}}) {
        // Samples hold a value for every channel, so this mask is what tells the rig which of them
        // the data really gave.
        if (node.find(key)) track.channels |= channel;
    }
    readIfGiven(node, "alternate", track.alternate);
    readIfGiven(node, "stagger", track.stagger);
    return track;
}

/// Whether anything near the clip listens is known only in play, but a name that no type has is a slip of the pen.
std::string readMethodName(const DataNode& node) {
    std::vector<std::string> known;
    // The types must be registered before clips with events are read, or their methods count as
    // unknown.
    for (const TypeInfo* type : Types::all()) {
        for (const MethodInfo& method : type->methods) {
            if (method.name == node.asText()) return node.asText();
            known.emplace_back(method.name);
        }
    }
    node.fail(unknownName("method", node.asText(), known));
}

ClipEvent readEvent(const DataNode& node) {
    node.allowOnly({"at", "call", "with"});
    const DataNode* argument = node.find("with");
    return {readShare(node.at("at"), node), readMethodName(node.at("call")), argument ? *argument : DataNode()};
}

AnimationClip readClip(const std::string& name, const DataNode& node, float moveScale) {
    node.allowOnly({"like", "length", "loop", "bones", "events"});
    AnimationClip clip{.name = name};
    // Read before the bones, because the number of samples depends on it.
    readIfGiven(node, "length", clip.length);
    readIfGiven(node, "loop", clip.loop);
    // Players divide by the length to count cycles.
    if (clip.length <= 0) node.at("length").failExpecting("a length above 0");

    if (const DataNode* bones = node.find("bones")) {
        for (const auto& [bone, track] : bones->entries()) {
            // A null bone gives no track, which lets a clip drop one that it gets through `like`.
            if (!track.isNull()) clip.tracks.push_back(readTrack(bone, track, clip.length, moveScale));
        }
    }
    if (const DataNode* events = node.find("events")) {
        for (const DataNode& event : events->items()) clip.events.push_back(readEvent(event));
    }
    // Events at the same time keep the order in which they were written.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::at);
    return clip;
}

/// A clip laid over the one of its set that it is `like`.
DataNode withLikeness(const DataNode& clip, const DataNode& set, std::size_t depth = 0) {
    const DataNode* like = clip.find("like");
    if (!like) return clip;
    const DataNode* original = set.find(like->asText());
    // A chain of likenesses cannot be longer than the set, so a greater depth means that it runs
    // in a circle, such as two clips that are like each other.
    if (!original || depth > set.entries().size()) like->failExpecting("the name of another clip of this set");
    // The original is resolved first and the clip laid on top, so the nearest clip in a chain has
    // the last word.
    DataNode merged = withLikeness(*original, set, depth + 1);
    merged.merge(clip);
    return merged;
}

}  // namespace

std::vector<AnimationClip> readClips(const DataNode& node) {
    float moveScale = 1;
    readIfGiven(node, kMoveScaleKey, moveScale);
    std::vector<AnimationClip> clips;
    for (const auto& [name, clip] : node.entries()) {
        // Originals are looked up in the data, not among the finished clips, so the order of the
        // clips does not matter.
        if (name != kMoveScaleKey && !clip.isNull())
            clips.push_back(readClip(name, withLikeness(clip, node), moveScale));
    }
    return clips;
}

}  // namespace corvane
