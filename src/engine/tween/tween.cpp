/*
 * Builds tweens and hands them to the player. Each factory on an object only fills in a track:
 * what it drives, whether the amount is a goal, a start or a difference, and which of the four
 * numbers count. The setters of the returned Tween then adjust that track, and its destructor
 * passes it on to the TweenPlayer of the run state. Stopping, finishing and asking go straight to
 * the tracks which that player already holds.
 */
#include "engine/tween/tween.h"

#include "engine/core/run_state.h"
#include "engine/tween/tween_player.h"

namespace corvane {
namespace {

using Goal = TweenTrack::Goal;
using Kind = TweenKind;
using Property = TweenTrack::Property;

// Alpha is the fourth number. This serves both as the unit for the amount and as the mask that
// keeps a fade off red, green and blue.
constexpr Vec4 kAlphaOnly{0, 0, 0, 1};

TweenPlayer& player() { return runState<TweenPlayer>(); }
Vec4 pack(Vec3 v) { return Vec4::fromXYZ(v, 0); }

// Only marks the tracks. The player erases them after its next walk, so a callback may stop
// tweens, its own included, while that walk is under way. `onDone` is not called.
template <class Matches>
void stopWhere(Ref<SceneObject> object, Matches matches) {
    player().forEachOn(object, [&](TweenTrack& track) {
        if (matches(track)) track.state = TweenTrack::State::Over;
    });
}

}  // namespace

// A temporary dies at the end of its full statement, so all chained setters have run by then. A
// Tween kept in a named variable would not start before its scope ends.
Tween::~Tween() { player().play(std::move(track)); }

Tween ObjectTweens::make(Kind kind, Property property, Goal goal, Vec4 amount, Vec4 axes) const {
    return Tween({.object = *object, .kind = kind, .property = property, .goal = goal, .amount = amount, .axes = axes});
}

// The start is known here, unlike in the tweens that go through `make`. The type of the receiver
// picks the alternative of the variant.
Tween ObjectTweens::value(float from, float to, Callback<float> receiver) const {
    return Tween({.object = *object, .amount = {to}, .start = {from}, .receiver = std::move(receiver)});
}

Tween ObjectTweens::value(Vec2 from, Vec2 to, Callback<Vec2> receiver) const {
    return Tween(
        {.object = *object, .amount = {to.x, to.y}, .start = {from.x, from.y}, .receiver = std::move(receiver)});
}

Tween ObjectTweens::moveTo(Vec3 position) const {
    return make(Kind::Move, Property::Position, Goal::To, pack(position));
}
Tween ObjectTweens::moveFrom(Vec3 position) const {
    return make(Kind::Move, Property::Position, Goal::From, pack(position));
}
Tween ObjectTweens::moveBy(Vec3 offset) const { return make(Kind::Move, Property::Position, Goal::By, pack(offset)); }
Tween ObjectTweens::rotateTo(Vec3 angles) const {
    return make(Kind::Rotate, Property::Rotation, Goal::To, pack(angles));
}
Tween ObjectTweens::rotateFrom(Vec3 angles) const {
    return make(Kind::Rotate, Property::Rotation, Goal::From, pack(angles));
}
Tween ObjectTweens::rotateBy(Vec3 angles) const {
    return make(Kind::Rotate, Property::Rotation, Goal::By, pack(angles));
}
Tween ObjectTweens::scaleTo(Vec3 scale) const { return make(Kind::Scale, Property::Scale, Goal::To, pack(scale)); }
Tween ObjectTweens::scaleFrom(Vec3 scale) const { return make(Kind::Scale, Property::Scale, Goal::From, pack(scale)); }
Tween ObjectTweens::scaleBy(Vec3 factors) const { return make(Kind::Scale, Property::Scale, Goal::By, pack(factors)); }
// Punches and shakes pass the size of the swing as the amount. Their kind, not their goal, is what
// makes `returnsToStart` true.
Tween ObjectTweens::punchPosition(Vec3 amount) const {
    return make(Kind::Punch, Property::Position, Goal::By, pack(amount));
}
Tween ObjectTweens::punchScale(Vec3 amount) const { return make(Kind::Punch, Property::Scale, Goal::By, pack(amount)); }
Tween ObjectTweens::shakePosition(Vec3 amount) const {
    return make(Kind::Shake, Property::Position, Goal::By, pack(amount));
}
Tween ObjectTweens::shakeScale(Vec3 amount) const { return make(Kind::Shake, Property::Scale, Goal::By, pack(amount)); }

Tween ObjectTweens::colorTo(Color color) const { return make(Kind::Color, Property::Color, Goal::To, color.toVec4()); }
Tween ObjectTweens::colorFrom(Color color) const {
    return make(Kind::Color, Property::Color, Goal::From, color.toVec4());
}
// An alpha of 0.5 gives the amount (0, 0, 0, 0.5) with the axes (0, 0, 0, 1).
Tween ObjectTweens::fadeTo(float alpha) const {
    return make(Kind::Color, Property::Color, Goal::To, kAlphaOnly * alpha, kAlphaOnly);
}
Tween ObjectTweens::fadeFrom(float alpha) const {
    return make(Kind::Color, Property::Color, Goal::From, kAlphaOnly * alpha, kAlphaOnly);
}

void ObjectTweens::stop() const {
    stopWhere(object, [](const TweenTrack&) { return true; });
}

void ObjectTweens::stop(TweenKind kind) const {
    stopWhere(object, [kind](const TweenTrack& track) { return track.kind == kind; });
}

void ObjectTweens::stop(std::string_view name) const {
    stopWhere(object, [name](const TweenTrack& track) { return track.name == name; });
}

// The walk fixes its count beforehand, so a tween that a `then` starts here is not finished along
// with the others.
void ObjectTweens::finish() const {
    player().forEachOn(object, [](TweenTrack& track) { player().finish(track); });
}

bool ObjectTweens::isRunning() const {
    bool isAny = false;
    // Tracks that are over but not yet erased are passed over, so this is false right after
    // `stop`.
    player().forEachOn(object, [&](const TweenTrack&) { isAny = true; });
    return isAny;
}

}  // namespace corvane
