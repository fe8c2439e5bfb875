/*
 * Moves one value from its start to its goal and hands it to an object's property or to a
 * callback. Values travel as a `Vec4`; for a rotation, `start` holds a quaternion but `amount`
 * holds Euler angles. `findTarget` comes first, and `readStart` must follow `jumpToStart`, which
 * moves the object.
 */
#include "engine/tween/track.h"

#include "engine/scene/component.h"

namespace corvane {
namespace {

constexpr float kPunchSwings = 3.5f;
/// A punch loses half its size this many times.
constexpr float kPunchHalvings = 10;

Vec4 pack(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat asQuat(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

// Zero at both ends, as 3.5 swings finish on a zero of the sine. At t = 0.1 the size has halved
// once: 0.5 * sin(0.7 pi), about 0.4.
float punch(float t) { return std::exp2(-kPunchHalvings * t) * std::sin(2 * kPi * kPunchSwings * t); }

}  // namespace

bool TweenTrack::findTarget() {
    if (property == Property::Color) tintable = object->find<Tintable>();
    if (space == Space::Anchored) anchored = object->find<Anchored>();
    return hasTarget();
}

bool TweenTrack::hasTarget() const {
    return object && (property != Property::Color || tintable) && (space != Space::Anchored || anchored);
}

bool TweenTrack::competesWith(const TweenTrack& other) const {
    // `space` is not compared, so a local and a world position tween on one object compete.
    return object == other.object && kind == other.kind && property == other.property && receiver == other.receiver;
}

void TweenTrack::jumpToStart() {
    // Swaps the two ends: an object at 2 with an amount of 5 jumps to 5, and the amount becomes 2,
    // now a goal to reach.
    const Vec4 present = read();
    write(property == Property::Rotation ? pack(Quat::euler(amount.xyz())) : amount);
    amount = property == Property::Rotation ? Vec4::fromXYZ(asQuat(present).eulerAngles(), 0) : present;
    goal = Goal::To;
}

void TweenTrack::readStart() {
    // Without a property there is nothing to read, and `start` keeps the value it has.
    if (property != Property::None) start = read();
}

void TweenTrack::show(float progress, RandomGenerator& jitter) const {
    const Vec4 value = valueAt(progress, jitter);
    if (property != Property::None) {
        write(value);
    } else if (const auto* takesNumber = std::get_if<Callback<float>>(&receiver)) {
        (*takesNumber)(value.x);
    } else {
        std::get<Callback<Vec2>>(receiver)(value.xy());
    }
}

Vec4 TweenTrack::valueAt(float progress, RandomGenerator& jitter) const {
    if (returnsToStart()) {
        // Returns the start itself, free of the rounding that the sine would leave.
        if (progress >= 1) return start;
        if (kind == TweenKind::Punch) return start + amount * punch(progress);
        const Vec4 noise{jitter.range(-1.0f, 1.0f), jitter.range(-1.0f, 1.0f), jitter.range(-1.0f, 1.0f), 0};
        // The noise fades evenly: at progress 0.75 a quarter of the amount is left.
        return start + amount * noise * (1 - progress);
    }

    const float share = eased(timing.ease, progress);
    if (property == Property::Rotation) {
        // Scales the angles and does not blend quaternions, so full turns survive: 720 degrees at
        // a share of 0.5 is one whole turn.
        if (goal == Goal::By) return pack(asQuat(start) * Quat::euler(amount.xyz() * share));
        return pack(slerpUnclamped(asQuat(start), Quat::euler(amount.xyz()), share));
    }
    // A relative scale multiplies and the rest add: from 2 by 1.5 gives 3 for a scale but 3.5 for
    // a position.
    const Vec4 end = goal != Goal::By ? amount : property == Property::Scale ? start * amount : start + amount;
    return progress >= 1 ? end : lerpUnclamped(start, end, share);
}

Vec4 TweenTrack::read() const {
    const bool isLocal = space == Space::Local;
    switch (property) {
        case Property::Position:
            if (anchored) return Vec4::fromXYZ(Vec3::fromXY(anchored->anchoredPosition()), 0);
            return Vec4::fromXYZ(isLocal ? object->localPosition() : object->position(), 0);
        case Property::Rotation: return pack(isLocal ? object->localRotation() : object->rotation());
        case Property::Scale: return Vec4::fromXYZ(object->localScale(), 0);
        case Property::Color: return tintable->tint().toVec4();
        case Property::None: break;
    }
    return {};
}

void TweenTrack::write(Vec4 value) const {
    // An axis with 0 keeps its present value, read anew at each write, so something else may move
    // it meanwhile.
    if (axes != Vec4::one()) value = value * axes + read() * (Vec4::one() - axes);
    const bool isLocal = space == Space::Local;
    switch (property) {
        case Property::Position:
            if (anchored) return anchored->setAnchoredPosition(value.xy());
            return isLocal ? object->setLocalPosition(value.xyz()) : object->setPosition(value.xyz());
        case Property::Rotation:
            return isLocal ? object->setLocalRotation(asQuat(value)) : object->setRotation(asQuat(value));
        case Property::Scale: return object->setLocalScale(value.xyz());
        case Property::Color: return tintable->setTint({value.x, value.y, value.z, value.w});
        case Property::None: break;
    }
}

}  // namespace corvane
